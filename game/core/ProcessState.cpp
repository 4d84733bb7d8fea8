#include "game/core/ProcessState.h"

#include <algorithm>
#include <vector>

#include "game/ads/GoogleAdmobMediation.h"
#include "game/core/Game.h"
#include "game/publisher/PelSDK.h"
#include "game/publisher/PelSupport.h"
#include "game/treatment/PositionHolder.h"

namespace game::core {

namespace {

std::vector<ProcessState::ResetFn>& Registered() {
    static std::vector<ProcessState::ResetFn> resets;
    return resets;
}

}  // namespace

bool ProcessState::Register(ResetFn reset) {
    auto& resets = Registered();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end())
        resets.push_back(reset);
    return true;
}

void ProcessState::Reset() {
    // The registry first: its managers may still ask for a singleton while they go, and must
    // find the old state (or none), never make a new instance in the next case's world.
    Game::ResetInstance();
    const std::vector<ResetFn> resets = Registered();  // a reset may touch another accessor
    for (ResetFn reset : resets) reset();
    treatment::PositionHolder::Reset();
    ads::GoogleAdmobMediation::ResetForNewRun();
    publisher::PelSDK::ResetForNewRun();
    publisher::PelSupport::ResetForNewRun();
}

}  // namespace game::core
