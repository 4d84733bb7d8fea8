// How the autoplay treats the crocodile: each tool of the level with its spots, its gesture
// and where its working end sits from the finger while it is held (tools are tilted 20
// degrees in hand, the filling spoon turned 143 degrees at scale 0.8, the air nozzle hangs
// down from its handle).

#include "app/AutoplayPlans.h"

namespace app {
namespace {

const bool registered = [] {
    const std::string scene = "CROCODILE_SCENE";
    auto add = [&](ToolPlan plan) { AutoplayPlans::Add(scene, std::move(plan)); };

    ToolPlan brush{"Toothbrush", {"Dirt"}, Gesture::Stroke};
    brush.reach = {-0.36f, 0.58f};
    add(brush);

    // Each piece of rubbish is picked up and carried into the bin, which comes when a piece
    // is taken.
    ToolPlan pincet{"Pincet", {"Rabbish"}, Gesture::Hold};
    pincet.reach = {-0.29f, 0.8f};
    pincet.spentWhen = "Closed";
    pincet.dropOn = "Bin";
    add(pincet);

    ToolPlan zond{"Zond", {"CariesPart1"}, Gesture::Touch};
    zond.reach = {-0.11f, 0.89f};
    add(zond);

    // The nozzle is let go over the air point in the mouth, where it seats itself.
    ToolPlan air{"AirToolDragger", {"AirPoint"}, Gesture::DropOn};
    air.reach = {-0.04f, -0.73f};
    add(air);

    ToolPlan drill{"Bormachine", {"CariesPart2"}, Gesture::Hold};
    drill.reach = {-0.29f, 1.01f};
    add(drill);

    // One application per trip: through the bottle, a rest on the spot, and the spoon goes
    // home by itself.
    ToolPlan spoon{"PlombaTool", {"CariesPart3"}, Gesture::Hold};
    spoon.reach = {-0.41f, -0.54f};
    spoon.via = "PlombaBottle";
    spoon.workSeconds = 1.6f;
    add(spoon);

    ToolPlan laser{"LaserTool", {"CariesPart4"}, Gesture::Hold};
    laser.reach = {-0.36f, 0.99f};
    add(laser);
    return true;
}();

}  // namespace
}  // namespace app
