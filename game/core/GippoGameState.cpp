/*
 * Puts the hippo level's three managers in the registry: player progress, then pages, then
 * gameplay. The first and last are made from class-name strings through ClassFactory, so their
 * headers are not needed here; the names must match the registered ones.
 */
#include "game/core/GippoGameState.h"

#include <memory>

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/GippoUIManager.h"
#include "game/core/IUIManager.h"
#include "game/treatment/fwd.h"

namespace game::core {

void GippoGameState::SetState() {
    Game& game = Game::Instance();
    game.ChangeManager<treatment::IPlayerProgressManager>(
        ClassFactory<IManager>::Create("GippoProgressManager"));
    game.ChangeManager<IUIManager>(std::make_unique<GippoUIManager>());
    game.ChangeManager<treatment::IGameplayManager>(
        ClassFactory<IManager>::Create("GippoGameplayManager"));
}

}  // namespace game::core
