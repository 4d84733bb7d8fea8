#pragma once
// A frame-rate label on a UI text of the same object: every updateInterval seconds it shows
// the average of time scale / frame time over the frames since the last update as
// "<fps, two decimals> FPS", red below 10, yellow below 30, green otherwise. The first
// frame shows a value at once. Frames of zero time (a paused game) are left out.
//
// Scene files: { "type": "FPSCoutnter", "updateInterval": 0.5 }.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game::ui {

class FPSCoutnter : public engine::Component {
  public:
    static constexpr engine::Color RED{1, 0, 0, 1};
    static constexpr engine::Color YELLOW{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static constexpr engine::Color GREEN{0, 1, 0, 1};

    // The colour for a frame rate.
    static engine::Color ColorFor(float fps);

    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Text> label;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Update() override;
};

}  // namespace game::ui
