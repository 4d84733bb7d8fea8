/*
 * Lists the crocodile's progress steps in play order; the tool goals 306, 3 and 9 equal those in
 * CrocodileGameplayManager, so they must be changed together.
 */
#include "game/levels/crocodile/CrocodileProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::crocodile {

void CrocodileProgressManager::ActivateGameStates() {
    AddSteps(3.0f, 8.0f,
             {{"", 1},
              {"Toothbrush", 306},
              {"Pincet", 3},
              {"Zond", 9},
              {"", 1},
              {"AirToolDragger", 1},
              {"Bormachine", 306},
              {"PlombaTool", 9},
              {"LaserTool", 306},
              {"", 1}});
}

GAME_REGISTER_MANAGER(CrocodileProgressManager);

}  // namespace game::levels::crocodile
