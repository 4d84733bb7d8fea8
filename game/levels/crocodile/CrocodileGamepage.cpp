#include "game/levels/crocodile/CrocodileGamepage.h"

#include "engine/core/Log.h"
#include "game/core/ClassFactory.h"
#include "game/levels/crocodile/CrocodileGameplayController.h"

namespace game::levels::crocodile {

CrocodileGamepage::CrocodileGamepage() : BaseGamepage(AnimalTypes::CROCODILE) {}

std::unique_ptr<treatment::BaseGameplayController> CrocodileGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<CrocodileGameplayController>(root);
}

CrocodileGameplayController* CrocodileGamepage::crocodileController() const {
    return static_cast<CrocodileGameplayController*>(controller());
}

void CrocodileGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    engine::Log::Info(engine::Str(">>>>>>>>>>PhaseEnded:", phaseNum));
    CrocodileGameplayController* c = crocodileController();
    if (!c) return;
    switch (phaseNum) {
        case 3:
            c->ThirdPartPassed();
            break;
        case 2:
            c->SecondPartPassed();
            break;
        default:
            c->FirstPartPassed();
            break;
    }
}

GAME_REGISTER_PAGE(CrocodileGamepage);

}  // namespace game::levels::crocodile
