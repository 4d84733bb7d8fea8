/*
 * Connects the hippo's page to its own controller: button clicks, stage ends and the scalpel's pus
 * call are passed on to it, and nothing happens on a click or pus call while there is no
 * controller.
 */
#include "game/levels/hippo/GippoGamepage.h"

#include "game/core/ClassFactory.h"
#include "game/levels/hippo/GippoGameplayController.h"

namespace game::levels::hippo {

GippoGamepage::GippoGamepage() : BaseGamepage(AnimalTypes::GIPPO) {}

std::unique_ptr<treatment::BaseGameplayController> GippoGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<GippoGameplayController>(root);
}

GippoGameplayController* GippoGamepage::gippoController() const {
    // The cast is valid because CreateController makes no other type; a null controller stays
    // null.
    return static_cast<GippoGameplayController*>(controller());
}

void GippoGamepage::AddButtons() {
    AddButton("Xray", [this](const std::any&) {
        if (GippoGameplayController* c = gippoController()) c->OnXrayclickedhandler();
    });
}

void GippoGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    // The order is the stage order: number 2 picks SecondPartPassed, number 5 FifthPartPassed.
    EndPart(gippoController(), phaseNum,
            {&GippoGameplayController::FirstPartPassed, &GippoGameplayController::SecondPartPassed,
             &GippoGameplayController::ThirdPartPassed, &GippoGameplayController::FourthPartPassed,
             &GippoGameplayController::FifthPartPassed});
}

void GippoGamepage::ActivatePus() {
    if (GippoGameplayController* c = gippoController()) c->ActivatePus();
}

GAME_REGISTER_PAGE(GippoGamepage);

}  // namespace game::levels::hippo
