/*
 * Gives the gorilla's progress bar its steps; the goals 3, 306, 306, 306 and 12 equal those
 * GorillaGameplayManager counts to, so both reach them together.
 */
#include "game/levels/gorilla/GorillaProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::gorilla {

void GorillaProgressManager::ActivateGameStates() {
    AddSteps(3.0f, 8.0f,
             {{"", 1},
              {"Pincet", 3},
              {"Toothbrush_Gorilla", 306},
              {"", 1},
              {"Ultraviolettool", 306},
              {"StoneTool", 306},
              {"", 1},
              {"Breckets", 12},
              {"", 1}});
}

GAME_REGISTER_MANAGER(GorillaProgressManager);

}  // namespace game::levels::gorilla
