/*
 * Replaces the progress, UI and gameplay managers with the lion level's, each under its interface
 * type, so code asking for the interface needs no knowledge of the level. ClassFactory makes two
 * of them by name.
 */
#include "game/core/LionGameState.h"

#include <memory>

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/core/LionUIManager.h"
#include "game/treatment/fwd.h"

namespace game::core {

void LionGameState::SetState() {
    Game& game = Game::Instance();
    game.ChangeManager<treatment::IPlayerProgressManager>(
        ClassFactory<IManager>::Create("LionProgressManager"));
    game.ChangeManager<IUIManager>(std::make_unique<LionUIManager>());
    game.ChangeManager<treatment::IGameplayManager>(
        ClassFactory<IManager>::Create("LionGameplayManager"));
}

}  // namespace game::core
