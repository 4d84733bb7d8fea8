// How the autoplay treats the hippo: each tool of the level with its spots, its gesture and
// where its working end (the art's mark) sits from the finger while it is held (tools are
// tilted 20 degrees in hand, the lamp, stone cleaner and spray at 0.8 of their size, the
// syringe turned needle-down).

#include "app/AutoplayPlans.h"

namespace app {
namespace {

const bool registered = [] {
    const std::string scene = "HIPPO_SCENE";
    auto add = [&](ToolPlan plan) { AutoplayPlans::Add(scene, std::move(plan)); };

    ToolPlan brush{"Toothbrush_Gippo", {"Dirt"}, Gesture::Stroke};
    brush.reach = {-0.34f, 0.54f};
    add(brush);

    ToolPlan lamp{"Ultraviolettool", {"DirtForWhite"}, Gesture::Hold};
    lamp.reach = {-0.06f, 0.76f};
    add(lamp);

    ToolPlan stones{"StoneTool", {"Stone"}, Gesture::Stroke};
    stones.reach = {-0.13f, 0.75f};
    add(stones);

    // The screen is held over the patient's x-ray picture until the scan is done; the
    // machine is tapped first to bring the screen down.
    add(ToolPlan{"XrayScreen", {"XrayCharacter"}, Gesture::Hold});
    AutoplayPlans::AddTap(scene, "Xray");

    ToolPlan syringe{"Syringe", {"InjectionTarget"}, Gesture::Hold};
    syringe.reach = {-0.23f, -0.87f};
    add(syringe);

    ToolPlan knife{"Knife", {"CutLine"}, Gesture::Slash};
    knife.reach = {-0.23f, 0.76f};
    add(knife);

    // Each swab soaks the pus until it is used, then goes into the bin.
    ToolPlan swab{"Tampon", {"Pus"}, Gesture::Hold};
    swab.spentWhen = "Used";
    swab.dropOn = "Bin";
    add(swab);

    ToolPlan spray{"Spray", {"Cut"}, Gesture::Hold};
    spray.reach = {-0.25f, 0.69f};
    add(spray);
    return true;
}();

}  // namespace
}  // namespace app
