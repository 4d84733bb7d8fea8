/*
 * Hands the registry a new MainMenuUIManager under IUIManager, the slot the level states fill too.
 */
#include "game/core/MainMenuState.h"

#include <memory>

#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/core/MainMenuUIManager.h"

namespace game::core {

void MainMenuState::SetState() {
    Game::Instance().ChangeManager<IUIManager>(std::make_unique<MainMenuUIManager>());
}

}  // namespace game::core
