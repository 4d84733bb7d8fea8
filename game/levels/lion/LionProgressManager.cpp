/*
 * Lays out the progress bar as an ordered list of names and goals, with an unnamed one-count step
 * before, between and after the three groups of tools.
 */
#include "game/levels/lion/LionProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::lion {

void LionProgressManager::ActivateGameStates() {
    AddSteps(3.0f, 8.0f,
             {{"", 1},
              {"Pincet", 3},
              {"Toothbrush_Lion", 306},
              {"", 1},
              {"Syringe", 64},
              {"DentClip", 8},
              {"", 1},
              {"NewTooth", 4},
              {"GelBottle", 2},
              {"PolishingMachine", 502},
              {"", 1}});
}

GAME_REGISTER_MANAGER(LionProgressManager);

}  // namespace game::levels::lion
