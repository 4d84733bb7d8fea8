#pragma once
// Shows a child which tool the current step needs, at the tool itself: the tool wiggles on
// its table (a short rotation back and forth about its rest angle; its rest place does not
// change and no drag starts) while the place where it lies glows once. The progress manager
// owns it, tells it when the step changes and calls Show when its 8 s reminder plays.
//
// - The step's tools are those of the progress manager's StepToolReach (every drag handler
//   named after the step's tool), while its step is in play. The first of them lying at rest
//   (active, not held, not gliding home) is the one that wiggles. StepChanged stops a wiggle.
// - Taking up any tool stops a wiggle (TookUp): the wiggling tool goes back to its rest
//   angle unless it is the one now in hand, whose pose its drag handler has set.
// - A press on another tool while the step's tool is in play (WrongTool) plays the soft
//   "not yet" sound (NOT_YET_SOUND) and shows the right tool, at most once a second.
// Nothing here reports work or touches the bar, the phases or the reminder's clock.
//
// The glow is one sprite ("shared/tool_glow", GLOW_ORDER) made on first use beside the
// tool, under the tool's table, so it slides with the table.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class DragHandler;
class StepToolReach;

class ToolHint {
  public:
    static constexpr float WIGGLE_SECONDS = 0.6f;
    static constexpr float WIGGLE_DEGREES = 14.0f;
    static constexpr float GLOW_SECONDS = 0.8f;
    static constexpr float NOT_YET_GAP = 1.0f;  // seconds between two "not yet"
    static constexpr int NOT_YET_SOUND = 45;
    static constexpr int GLOW_ORDER = -24;  // over the tables, under the tools
    static constexpr const char* GLOW_SPRITE = "shared/tool_glow";

    explicit ToolHint(const StepToolReach& reach);
    ~ToolHint();
    ToolHint(const ToolHint&) = delete;
    ToolHint& operator=(const ToolHint&) = delete;

    // A step began or ended: a running wiggle stops.
    void StepChanged();
    // The step's tool wiggles and its place glows (nothing when none of them is at rest).
    // True when a wiggle started.
    bool Show();
    // The player took up `held`: a running wiggle stops.
    void TookUp(engine::GameObject* held);
    // The player pressed `pressed`; when it is not the step's tool: "not yet" and Show, once
    // a second at most. True when it played.
    bool WrongTool(engine::GameObject* pressed);
    // Advances the wiggle and the glow by dt seconds.
    void Update(float dt);

    bool wiggling() const { return _wiggler.get() != nullptr; }
    engine::GameObject* wiggler() const;
    engine::GameObject* glow() const;

  private:
    DragHandler* ToolAtRest() const;
    void StopWiggle(bool restore);
    void StartGlow(engine::GameObject* tool);

    const StepToolReach& _reach;
    engine::Ref<engine::GameObject> _wiggler;
    engine::Vector3 _restAngles{};
    float _wiggleTime = 0;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<engine::SpriteRenderer> _glowSprite;
    float _glowTime = GLOW_SECONDS;
    float _sinceNotYet = NOT_YET_GAP;
};

}  // namespace game::tools
