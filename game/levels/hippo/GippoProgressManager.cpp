/*
 * Lays out the hippo's progress bar as an ordered list of steps and goals. The tool goals repeat
 * the constants in GippoGameplayManager, such as 19 for the syringe, so the two must change
 * together.
 */
#include "game/levels/hippo/GippoProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::hippo {

void GippoProgressManager::ActivateGameStates() {
    AddSteps(3.0f, 8.0f,
             {{"", 1},
              {"Toothbrush_Gippo", 306},
              {"Ultraviolettool", 306},
              {"StoneTool", 306},
              {"", 1},
              {"XrayScreen", 1},
              {"", 1},
              {"Syringe", 19},
              {"Knife", 4},
              {"", 1},
              {"Tampon", 160},
              {"Spray", 125},
              {"", 1}});
}

GAME_REGISTER_MANAGER(GippoProgressManager);

}  // namespace game::levels::hippo
