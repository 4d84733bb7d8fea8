/*
 * Gives the common treatment page its lion controller and hands each accepted part end on to that
 * controller's exit methods.
 */
#include "game/levels/lion/LionGamepage.h"

#include "game/core/ClassFactory.h"
#include "game/levels/lion/LionGameplayController.h"

namespace game::levels::lion {

LionGamepage::LionGamepage() : BaseGamepage(AnimalTypes::LION) {}

std::unique_ptr<treatment::BaseGameplayController> LionGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<LionGameplayController>(root);
}

LionGameplayController* LionGamepage::lionController() const {
    // The cast holds because CreateController makes a LionGameplayController.
    return static_cast<LionGameplayController*>(controller());
}

void LionGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    // The methods are listed in part order, so a new order here would play the wrong exit.
    EndPart(lionController(), phaseNum,
            {&LionGameplayController::FirstPartPassed, &LionGameplayController::SecondPartPassed,
             &LionGameplayController::ThirdPartPassed, &LionGameplayController::FourthPartPassed},
            false);
}

GAME_REGISTER_PAGE(LionGamepage);

}  // namespace game::levels::lion
