/*
 * Names the page class that the inherited Init creates through ClassFactory.
 */
#include "game/core/CrocodileUIManager.h"

namespace game::core {

void CrocodileUIManager::AddPages() {
    AddPage("CrocodileGamepage");
}

}  // namespace game::core
