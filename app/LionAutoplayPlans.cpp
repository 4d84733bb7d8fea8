// How the autoplay treats the lion: each tool of the level with its spots, its gesture and
// where its working end sits from the finger while it is held (tools are tilted 20 degrees in
// hand at scale 1, the syringe turned 165 degrees, a new tooth upright at scale 1.1).

#include "app/AutoplayPlans.h"

namespace app {
namespace {

const bool registered = [] {
    const std::string scene = "LION_SCENE";
    auto add = [&](ToolPlan plan) { AutoplayPlans::Add(scene, std::move(plan)); };

    // Each piece of rubbish is picked up and carried into the bin, which comes when a piece
    // is taken.
    ToolPlan pincet{"Pincet", {"Rabbish"}, Gesture::Hold};
    pincet.reach = {-0.29f, 0.8f};
    pincet.spentWhen = "Closed";
    pincet.dropOn = "Bin";
    add(pincet);

    ToolPlan brush{"Toothbrush_Lion", {"Dirt"}, Gesture::Stroke};
    brush.reach = {-0.34f, 0.53f};
    add(brush);

    // A full syringe numbs one spot; the way to each spot goes through the medicine bottle,
    // which refills an empty one.
    ToolPlan syringe{"Syringe", {"Target"}, Gesture::Hold};
    syringe.reach = {-0.23f, -0.87f};
    syringe.via = "MedicineBottle";
    syringe.workSeconds = 3.0f;
    add(syringe);

    // The clip rests on a bad tooth until it has pulled it, then carries it into the bin.
    ToolPlan clip{"DentClip", {"BadTeeth"}, Gesture::Hold};
    clip.reach = {-0.5f, 1.68f};
    clip.spentWhen = "HolderPoint/BadTeeth";
    clip.dropOn = "Bin";
    clip.workSeconds = 4.0f;
    add(clip);

    // The new teeth lie on their table in the order of the gaps they fit; a tooth stays in
    // its gap, and the next gap gets the next tooth from the table.
    ToolPlan tooth{"NewTooth", {"NewTeeth"}, Gesture::Hold};
    tooth.reach = {0.0f, -0.43f};
    tooth.workSeconds = 2.0f;
    tooth.oneSpotPerTrip = true;
    add(tooth);

    // The cream fills a crack in a second of contact; the crack is out of reach for a second
    // after, which sends the tube on to the next one.
    ToolPlan gel{"GelBottle", {"Crack"}, Gesture::Hold};
    gel.reach = {-0.19f, 0.52f};
    gel.workSeconds = 3.0f;
    add(gel);

    ToolPlan polisher{"PolishingMachine", {"Crack"}, Gesture::Hold};
    polisher.reach = {-0.23f, 0.93f};
    add(polisher);
    return true;
}();

}  // namespace
}  // namespace app
