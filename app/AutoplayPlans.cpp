#include "app/AutoplayPlans.h"

#include <map>
#include <utility>

namespace app {

namespace {
std::map<std::pair<std::string, std::string>, ToolPlan>& Table() {
    static std::map<std::pair<std::string, std::string>, ToolPlan> table;
    return table;
}
}  // namespace

ToolPlan AutoplayPlans::For(const std::string& scene, const std::string& tool) {
    auto it = Table().find({scene, tool});
    if (it != Table().end()) return it->second;
    auto any = Table().find({"", tool});
    if (any != Table().end()) return any->second;
    ToolPlan tap;
    tap.tool = tool;
    tap.gesture = Gesture::Tap;
    return tap;
}

void AutoplayPlans::Add(const std::string& scene, ToolPlan plan) {
    std::string tool = plan.tool;
    Table()[{scene, tool}] = std::move(plan);
}

}  // namespace app
