/*
 * Selects the menu's page by its class name, given as a string.
 */
#include "game/core/MainMenuUIManager.h"

namespace game::core {

void MainMenuUIManager::AddPages() {
    AddPage("MainMenuPage");
}

}  // namespace game::core
