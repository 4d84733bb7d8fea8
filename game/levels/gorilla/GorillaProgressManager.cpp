#include "game/levels/gorilla/GorillaProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::gorilla {

using treatment::ProgressData;

void GorillaProgressManager::ActivateGameStates() {
    SetBarSpeed(3.0f);
    SetCoolDownTimer(8.0f);
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Pincet", 3));
    stateData.push_back(ProgressData("Toothbrush_Gorilla", 306));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Ultraviolettool", 306));
    stateData.push_back(ProgressData("StoneTool", 306));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Breckets", 12));
    stateData.push_back(ProgressData("", 1));
}

GAME_REGISTER_MANAGER(GorillaProgressManager);

}  // namespace game::levels::gorilla
