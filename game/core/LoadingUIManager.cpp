/*
 * Leaves the loading scene's page manager without pages.
 */
#include "game/core/LoadingUIManager.h"

namespace game::core {

// A page added here would look for its objects in the loading scene.
void LoadingUIManager::AddPages() {}

}  // namespace game::core
