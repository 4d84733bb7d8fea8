#include "game/levels/lion/LionProgressManager.h"

#include "game/core/ClassFactory.h"

namespace game::levels::lion {

using treatment::ProgressData;

void LionProgressManager::ActivateGameStates() {
    SetBarSpeed(3.0f);
    SetCoolDownTimer(8.0f);
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Pincet", 3));
    stateData.push_back(ProgressData("Toothbrush_Lion", 306));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("Syringe", 64));
    stateData.push_back(ProgressData("DentClip", 8));
    stateData.push_back(ProgressData("", 1));
    stateData.push_back(ProgressData("NewTooth", 4));
    stateData.push_back(ProgressData("GelBottle", 2));
    stateData.push_back(ProgressData("PolishingMachine", 502));
    stateData.push_back(ProgressData("", 1));
}

GAME_REGISTER_MANAGER(LionProgressManager);

}  // namespace game::levels::lion
