/*
 * Keeps three process-wide tables: how a tool is worked in a scene, what to tap there, and which
 * object chooses an animal. Each sits in a function-local static, built on first use, since level
 * files add their rows during static initialisation, where the order between files is not fixed. A
 * tool with no row is still answered, with a tap plan made on the spot.
 */
#include "app/AutoplayPlans.h"

#include <map>
#include <utility>

namespace app {

namespace {
std::map<std::pair<std::string, std::string>, ToolPlan>& Table() {
    static std::map<std::pair<std::string, std::string>, ToolPlan> table;
    return table;
}
std::map<std::string, std::vector<std::string>>& TapTable() {
    static std::map<std::string, std::vector<std::string>> taps;
    return taps;
}
std::map<std::string, std::string>& ChoiceTable() {
    static std::map<std::string, std::string> choices;
    return choices;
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
    // Adding the same scene and tool again replaces the earlier plan.
    Table()[{scene, tool}] = std::move(plan);
}

const std::vector<std::string>& AutoplayPlans::Taps(const std::string& scene) {
    // An unknown scene gets an empty list stored here, so there is always something to refer to.
    return TapTable()[scene];
}

void AutoplayPlans::AddTap(const std::string& scene, const std::string& objectName) {
    TapTable()[scene].push_back(objectName);
}

std::string AutoplayPlans::AnimalChoice(const std::string& animalScene) {
    auto it = ChoiceTable().find(animalScene);
    return it == ChoiceTable().end() ? std::string() : it->second;
}

void AutoplayPlans::SetAnimalChoice(const std::string& animalScene, const std::string& objectName) {
    ChoiceTable()[animalScene] = objectName;
}

}  // namespace app
