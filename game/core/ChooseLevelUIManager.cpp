/*
 * Supplies the page that the inherited Init builds, initialises and shows.
 */
#include "game/core/ChooseLevelUIManager.h"

namespace game::core {

void ChooseLevelUIManager::AddPages() {
    AddPage("ChooseGamePage");
}

}  // namespace game::core
