#pragma once
// One step of the progress bar: the name of the step's tool (also its icon's name under
// "ToolsIcons/"; empty for a step without a tool) and the units of work that fill the bar
// (never 0).

#include <string>

namespace game::treatment {

struct ProgressData {
    ProgressData(std::string path, int goal) : IconPath(std::move(path)), Goal(goal) {}
    std::string IconPath;
    int Goal;
};

}  // namespace game::treatment
