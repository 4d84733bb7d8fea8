#pragma once
// What the driver's "state" answer tells of the game itself: the gameplay manager's phase,
// the progress bar's step and tool, and the level countdown (null outside a level).

#include <nlohmann/json.hpp>

namespace app {

void AddGameState(nlohmann::json& out);

}  // namespace app
