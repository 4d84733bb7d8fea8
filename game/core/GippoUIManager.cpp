/*
 * Names the page by a string, which the compiler cannot check against the class.
 */
#include "game/core/GippoUIManager.h"

namespace game::core {

void GippoUIManager::AddPages() {
    AddPage("GippoGamepage");
}

}  // namespace game::core
