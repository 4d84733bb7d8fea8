#pragma once
// How the autoplay works each tool: which scene objects are the spots the tool treats, and
// the gesture a child would make on them. Each level adds the rows for its tools.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace app {

enum class Gesture {
    Stroke,  // rub back and forth over the spot until it is done
    Hold,    // keep the tool on the spot until it is done
    Touch,   // touch the spot, lift off a little, touch again, until it is done
    Tap,     // press the tool and let go without moving (it works by itself)
    DropOn,  // carry the tool (or what it picked up) onto the spot and let go there
    Slash,   // draw the tool down across the spot, come back up beside it, again
};

struct ToolPlan {
    std::string tool;                  // object name of the tool (the progress icon's name)
    std::vector<std::string> targets;  // object names of its spots, in the order to treat
    Gesture gesture = Gesture::Stroke;
    float workSeconds = 12.0f;  // give up a spot after this long and go on
    // Where the tool's working end is from the finger while it is held (a brush is held by
    // its middle and works with its head): the finger goes to the spot minus this.
    engine::Vector2 reach{};
    // A child of the tool that shows once the tool has done its share (a used swab), and
    // the object to let it go over then (the bin), after waiting a moment for it to come.
    std::string spentWhen{};
    std::string dropOn{};
    // An object the working end passes through on the way to a spot (the bottle the filling
    // spoon is loaded at).
    std::string via{};
    // The tool stays on its first spot (a bracket that snaps onto its holder): once the spot
    // is done the finger lets go, and the next spot gets the next tool of that name.
    bool oneSpotPerTrip = false;
};

class AutoplayPlans {
  public:
    // The plan for a tool in a scene; a tool without a plan is tapped.
    static ToolPlan For(const std::string& scene, const std::string& tool);
    static void Add(const std::string& scene, ToolPlan plan);

    // Objects to tap, in order of preference, when nothing else is to be done in a scene
    // (menu buttons, "next" on a panel); in a level, when the step's tool is not in view
    // (the x-ray machine that brings its screen).
    static const std::vector<std::string>& Taps(const std::string& scene);
    static void AddTap(const std::string& scene, const std::string& objectName);
    // The waiting-room object to tap to choose the animal of an animal scene.
    static std::string AnimalChoice(const std::string& animalScene);
    static void SetAnimalChoice(const std::string& animalScene, const std::string& objectName);
};

}  // namespace app
