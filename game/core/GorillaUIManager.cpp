/*
 * Adds the page by class name, so no page header is needed.
 */
#include "game/core/GorillaUIManager.h"

namespace game::core {

void GorillaUIManager::AddPages() {
    AddPage("GorillaGamepage");
}

}  // namespace game::core
