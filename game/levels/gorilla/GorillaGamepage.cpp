/*
 * Builds the gorilla's controller, passes accepted part ends on to it and forwards placed
 * brackets, which do not go through the acceptance test that part ends need.
 */
#include "game/levels/gorilla/GorillaGamepage.h"

#include "game/core/ClassFactory.h"
#include "game/levels/gorilla/GorillaGameplayController.h"

namespace game::levels::gorilla {

GorillaGamepage::GorillaGamepage() : BaseGamepage(AnimalTypes::GORILLA) {}

std::unique_ptr<treatment::BaseGameplayController> GorillaGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<GorillaGameplayController>(root);
}

// The unchecked cast holds because CreateController makes no other class; a null controller stays
// null, which SetBrecket tests for.
GorillaGameplayController* GorillaGamepage::gorillaController() const {
    return static_cast<GorillaGameplayController*>(controller());
}

void GorillaGamepage::SetBrecket(int num, bool side) {
    if (GorillaGameplayController* c = gorillaController()) c->SetBrecket(num, side);
}

void GorillaGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    // Entry order is part order: 3 picks the last.
    EndPart(
        gorillaController(), phaseNum,
        {&GorillaGameplayController::FirstPartPassed, &GorillaGameplayController::SecondPartPassed,
         &GorillaGameplayController::ThirdPartPassed});
}

GAME_REGISTER_PAGE(GorillaGamepage);

}  // namespace game::levels::gorilla
