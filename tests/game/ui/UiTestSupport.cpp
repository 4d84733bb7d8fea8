/*
 * Supplies the world content and timing for the UI tests: the fixture writes a build list and
 * scene files into its assets on construction, and resets the Game singleton on destruction.
 */
#include "UiTestSupport.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Game.h"

namespace ui_test {

// One layout serves all three levels, so tests can tell levels apart only by their objects'
// identity and state. Component paths with a leading slash start at the scene root, the others at
// the component's own object.
std::string LevelSceneJson() {
    return R"({ "objects": [
  { "name": "Canvas", "children": [
    { "name": "TimerPanel", "children": [
      { "name": "Text", "components": [ { "type": "Text" } ] } ] },
    { "name": "EndPanel",
      "components": [ { "type": "EndPanel", "panel": "Panel", "timeText": "Panel/Time",
                        "timePanel": "/Canvas/TimerPanel", "timeSlider": "Panel/Slider",
                        "stars": ["Panel/Star1", "Panel/Star2", "Panel/Star3"],
                        "button": "Panel/Button" } ],
      "children": [
        { "name": "Panel", "children": [
          { "name": "Time", "components": [ { "type": "Text" } ] },
          { "name": "Slider", "components": [ { "type": "Slider", "min": 0, "max": 200 } ] },
          { "name": "Star1" }, { "name": "Star2" }, { "name": "Star3" },
          { "name": "Button", "components": [ { "type": "Button" } ] } ] } ] } ] },
  { "name": "Countdown",
    "components": [ { "type": "Timer", "TimerPanel": "/Canvas/TimerPanel",
                      "timeText": "/Canvas/TimerPanel/Text" } ] }
] })";
}

UiTest::UiTest() {
    // A fixed seed keeps random choices the same from run to run.
    engine::Random::Shared().Seed(11);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    assets.Write("scenes/build.json",
                 R"(["_1_CHOOSE_LEVEL", "CROCODILE_SCENE", "HIPPO_SCENE", "LION_SCENE"])");
    assets.Write("scenes/_1_CHOOSE_LEVEL.json", R"({ "objects": [ { "name": "Animals" } ] })");
    for (const char* level : {"CROCODILE_SCENE", "HIPPO_SCENE", "LION_SCENE"})
        assets.Write(std::string("scenes/") + level + ".json", LevelSceneJson());
}

UiTest::~UiTest() {
    game::core::Game::ResetInstance();
}

// Rounds up to whole frames. At a dt of 0.02, 0.03 s gives 1.5 and so 2 steps; the 1e-9 keeps a
// quotient a hair above 50 from becoming 51.
void UiTest::StepSeconds(double s) {
    world.Step(static_cast<int>(std::ceil(s / world.dt() - 1e-9)));
}

}  // namespace ui_test
