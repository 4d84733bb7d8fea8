#include "game/levels/crocodile/CrocodileProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::crocodile {

using treatment::ProgressData;

void CrocodileProgressManager::ActivateGameStates() {
    SetBarSpeed(3.0f);
    SetCoolDownTimer(8.0f);
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Toothbrush", 306));
    stateData.push_back(ProgressData("Pincet", 3));
    stateData.push_back(ProgressData("Zond", 9));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("AirToolDragger", 1));
    stateData.push_back(ProgressData("Bormachine", 306));
    stateData.push_back(ProgressData("PlombaTool", 9));
    stateData.push_back(ProgressData("LaserTool", 306));
    stateData.push_back(ProgressData("", 1));
}

GAME_REGISTER_MANAGER(CrocodileProgressManager);

}  // namespace game::levels::crocodile
