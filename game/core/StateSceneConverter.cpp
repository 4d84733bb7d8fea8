/*
 * Turns a scene value into a newly made state object through one switch; the states hold no data,
 * so nothing is cached.
 */
#include "game/core/StateSceneConverter.h"

#include "game/core/ChooseGameState.h"
#include "game/core/CrocodileGameState.h"
#include "game/core/GippoGameState.h"
#include "game/core/GorillaGameState.h"
#include "game/core/LionGameState.h"
#include "game/core/MainMenuState.h"

namespace game::core {

std::shared_ptr<IAppState> StateSceneConverter::ConvertSceneToState(
    treatment::Enumerators::GameScene scene) {
    using S = treatment::Enumerators::GameScene;
    switch (scene) {
        case S::LOADING:
            // The loading scene installs no managers, so callers must check for null before
            // calling SetState.
            return nullptr;
        case S::_1_CHOOSE_LEVEL:
            return std::make_shared<ChooseGameState>();
        case S::CROCODILE_SCENE:
            return std::make_shared<CrocodileGameState>();
        case S::LION_SCENE:
            return std::make_shared<LionGameState>();
        case S::HIPPO_SCENE:
            return std::make_shared<GippoGameState>();
        case S::GORILLA_SCENE:
            return std::make_shared<GorillaGameState>();
        // A newly added scene value lands here and gets the menu's state until it has its own
        // case.
        default:
            return std::make_shared<MainMenuState>();
    }
}

}  // namespace game::core
