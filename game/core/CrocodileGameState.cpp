/*
 * Puts the level's three managers into the registry, each initialised by ChangeManager before the
 * next one is made.
 */
#include "game/core/CrocodileGameState.h"

#include <memory>

#include "game/core/ClassFactory.h"
#include "game/core/CrocodileUIManager.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/fwd.h"

namespace game::core {

void CrocodileGameState::SetState() {
    Game& game = Game::Instance();
    // Create runs before ChangeManager is entered, so its MissingObject for an unregistered name
    // is not swallowed there and leaves SetState.
    game.ChangeManager<treatment::IPlayerProgressManager>(
        ClassFactory<IManager>::Create("CrocodileProgressManager"));
    game.ChangeManager<IUIManager>(std::make_unique<CrocodileUIManager>());
    game.ChangeManager<treatment::IGameplayManager>(
        ClassFactory<IManager>::Create("CrocodileGameplayManager"));
}

}  // namespace game::core
