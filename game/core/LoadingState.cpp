#include "game/core/LoadingState.h"

#include <memory>

#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/core/LoadingUIManager.h"

namespace game::core {

void LoadingState::SetState() {
    // The UI key is installed here, as the first per-scene key of the run, so the managers of
    // the later scenes keep their update order: UI before the animal's progress and gameplay.
    Game::Instance().ChangeManager<IUIManager>(std::make_unique<LoadingUIManager>());
}

}  // namespace game::core
