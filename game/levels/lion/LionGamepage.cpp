#include "game/levels/lion/LionGamepage.h"

#include "engine/core/Log.h"
#include "game/core/ClassFactory.h"
#include "game/levels/lion/LionGameplayController.h"

namespace game::levels::lion {

LionGamepage::LionGamepage() : BaseGamepage(AnimalTypes::LION) {}

std::unique_ptr<treatment::BaseGameplayController> LionGamepage::CreateController(
    engine::Transform* root) {
    return std::make_unique<LionGameplayController>(root);
}

LionGameplayController* LionGamepage::lionController() const {
    return static_cast<LionGameplayController*>(controller());
}

void LionGamepage::PhaseEnded(int phaseNum) {
    if (!AcceptPhaseEnded(phaseNum)) return;
    engine::Log::Info(engine::Str(">>>>>>>>>>PhaseEnded:", phaseNum));
    LionGameplayController* c = lionController();
    if (!c) return;
    switch (phaseNum) {
        case 4:
            c->FourthPartPassed();
            break;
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

GAME_REGISTER_PAGE(LionGamepage);

}  // namespace game::levels::lion
