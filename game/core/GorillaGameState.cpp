/*
 * Fills the same three registry slots as the other level states, with the gorilla level's
 * managers. Only the UI manager is built by type; renaming either of the other two classes means
 * changing its string here too.
 */
#include "game/core/GorillaGameState.h"

#include <memory>

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/GorillaUIManager.h"
#include "game/core/IUIManager.h"
#include "game/treatment/fwd.h"

namespace game::core {

void GorillaGameState::SetState() {
    Game& game = Game::Instance();
    game.ChangeManager<treatment::IPlayerProgressManager>(
        ClassFactory<IManager>::Create("GorillaProgressManager"));
    game.ChangeManager<IUIManager>(std::make_unique<GorillaUIManager>());
    game.ChangeManager<treatment::IGameplayManager>(
        ClassFactory<IManager>::Create("GorillaGameplayManager"));
}

}  // namespace game::core
