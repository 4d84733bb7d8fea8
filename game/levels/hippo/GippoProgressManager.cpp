#include "game/levels/hippo/GippoProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::hippo {

using treatment::ProgressData;

void GippoProgressManager::ActivateGameStates() {
    SetBarSpeed(3.0f);
    SetCoolDownTimer(8.0f);
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Toothbrush_Gippo", 306));
    stateData.push_back(ProgressData("Ultraviolettool", 306));
    stateData.push_back(ProgressData("StoneTool", 306));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("XrayScreen", 1));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Syringe", 19));
    stateData.push_back(ProgressData("Knife", 4));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Tampon", 160));
    stateData.push_back(ProgressData("Spray", 125));
    stateData.push_back(ProgressData("", 1));
}

GAME_REGISTER_MANAGER(GippoProgressManager);

}  // namespace game::levels::hippo
