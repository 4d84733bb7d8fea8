// How the autoplay treats the gorilla: each tool of the level with its spots, its gesture and
// where its working end (the art's mark) sits from the finger while it is held (tools are
// tilted 20 degrees in hand, the lamp and stone cleaner at 0.8 of their size). A bracket is
// held by its middle, rested on a holder until it snaps on (it lands 0.45 below its holder,
// on the middle of the tooth), and the next bracket is taken from the table for the next
// holder.

#include "app/AutoplayPlans.h"

namespace app {
namespace {

const bool registered = [] {
    const std::string scene = "GORILLA_SCENE";
    auto add = [&](ToolPlan plan) { AutoplayPlans::Add(scene, std::move(plan)); };

    // Each piece of rubbish is picked up and carried into the bin, which comes when a piece
    // is taken.
    ToolPlan pincet{"Pincet", {"Rabbish"}, Gesture::Hold};
    pincet.reach = {-0.29f, 0.8f};
    pincet.spentWhen = "Closed";
    pincet.dropOn = "Bin";
    add(pincet);

    ToolPlan brush{"Toothbrush_Gorilla", {"Dirt"}, Gesture::Stroke};
    brush.reach = {-0.34f, 0.54f};
    add(brush);

    ToolPlan lamp{"Ultraviolettool", {"DirtForWhite"}, Gesture::Hold};
    lamp.reach = {-0.06f, 0.76f};
    add(lamp);

    ToolPlan stones{"StoneTool", {"Stone"}, Gesture::Stroke};
    stones.reach = {-0.13f, 0.75f};
    add(stones);

    ToolPlan brecket{"Breckets", {"BracketHolder"}, Gesture::Hold};
    brecket.reach = {0.0f, 0.45f};
    brecket.oneSpotPerTrip = true;
    brecket.workSeconds = 4.0f;
    add(brecket);
    return true;
}();

}  // namespace
}  // namespace app
