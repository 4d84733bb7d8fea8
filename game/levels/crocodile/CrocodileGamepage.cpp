/*
 * Builds the crocodile's controller for the page and passes each accepted part end on to it.
 */
#include "game/levels/crocodile/CrocodileGamepage.h"

#include "game/core/ClassFactory.h"
#include "game/levels/crocodile/CrocodileGameplayController.h"

namespace game::levels::crocodile {

CrocodileGamepage::CrocodileGamepage() : BaseGamepage(AnimalTypes::CROCODILE) {}

std::unique_ptr<treatment::BaseGameplayController> CrocodileGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<CrocodileGameplayController>(root);
}

// The cast is unchecked and holds because CreateController makes no other class.
CrocodileGameplayController* CrocodileGamepage::crocodileController() const {
    return static_cast<CrocodileGameplayController*>(controller());
}

void CrocodileGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    // The list is in part order, since the number picks the entry: 2 ends the second part, while 7
    // would end the first.
    EndPart(crocodileController(), phaseNum,
            {&CrocodileGameplayController::FirstPartPassed,
             &CrocodileGameplayController::SecondPartPassed,
             &CrocodileGameplayController::ThirdPartPassed});
}

GAME_REGISTER_PAGE(CrocodileGamepage);

}  // namespace game::levels::crocodile
