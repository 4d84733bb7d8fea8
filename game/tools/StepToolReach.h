#pragma once
// Whether the player can act with the current step's tool in this frame. The step's tools are
// every drag handler named after the step's tool (the swabs, the new teeth and the brackets
// come several alike); the player can act while one of them
//   - is switched on, in an active hierarchy, with its collider (if any) on;
//   - is not gliding home (a tool can't be taken while it glides);
//   - when held, still follows the finger (a tool frozen by its own action does not);
//   - has no part at work on its own (IToolAtWork: the spoon pressing its filling in, the
//     clip pulling a tooth or the tooth flying into the bin, the x-ray screen scanning).
// A tool that a press on another object brings (the hippo's x-ray screen comes down when
// its machine is tapped) counts as in reach while it is not in the scene yet and that object
// can be pressed (switched on, its collider on).
// Once the step's work is done (StepDone) the only move left with its tools is to let go of
// one still in the hand (the level waits for it at the end of a part): in reach exactly
// while one is held.
// The level countdown counts only such frames; a tool lying at rest on its table counts, so a
// child who idles loses time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game::tools {

class DragHandler;

class StepToolReach {
  public:
    // The step's tool by object name ("" for a step without a tool: never in reach).
    void SetStepTool(std::string_view tool);
    const std::string& stepTool() const { return _tool; }
    // The step's work is done: from now on in reach only while one of its tools is held.
    void StepDone() { _done = true; }
    // From SetStepTool with a tool until StepDone.
    bool inPlay() const { return !_tool.empty() && !_done; }
    bool InReach() const;

    struct Tool {
        engine::Ref<DragHandler> drag;
        // The tool's parts that can be at work on their own (IToolAtWork components).
        std::vector<engine::Ref<engine::Component>> parts;
    };
    // The step's tools, in scene order.
    const std::vector<Tool>& tools() const { return _tools; }

  private:
    static bool Usable(const Tool& tool);

    std::string _tool;
    std::vector<Tool> _tools;
    engine::Ref<engine::GameObject> _bringer;
    bool _done = false;
};

}  // namespace game::tools
