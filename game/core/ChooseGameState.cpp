/*
 * Installs a new ChooseLevelUIManager under IUIManager; ChangeManager runs its Init at once, which
 * builds and shows the page.
 */
#include "game/core/ChooseGameState.h"

#include <memory>

#include "game/core/ChooseLevelUIManager.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"

namespace game::core {

void ChooseGameState::SetState() {
    Game::Instance().ChangeManager<IUIManager>(std::make_unique<ChooseLevelUIManager>());
}

}  // namespace game::core
