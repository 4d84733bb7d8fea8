/*
 * The string must stay equal to the page's registered class name.
 */
#include "game/core/LionUIManager.h"

namespace game::core {

void LionUIManager::AddPages() {
    AddPage("LionGamepage");
}

}  // namespace game::core
