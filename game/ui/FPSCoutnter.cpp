/*
 * Averages the frame rate over an interval and writes it, coloured, to a text; Update gathers the
 * sums and resets them together after each display.
 */
#include "game/ui/FPSCoutnter.h"

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(FPSCoutnter);

namespace {
constexpr float LOW_FPS = 10.0f;
constexpr float FAIR_FPS = 30.0f;
}  // namespace

// The bounds are exclusive: exactly 10 is yellow and exactly 30 is green.
engine::Color FPSCoutnter::ColorFor(float fps) {
    if (fps < LOW_FPS) return RED;
    if (fps < FAIR_FPS) return YELLOW;
    return GREEN;
}

void FPSCoutnter::Read(const engine::Settings& s) {
    s.Get("updateInterval", updateInterval);
}

void FPSCoutnter::Awake() {
    if (!label) label = GetComponent<engine::Text>();
}

void FPSCoutnter::Update() {
    const float dt = engine::Time::deltaTime();
    // A paused frame has no rate; counting it would divide by zero.
    if (dt <= 0) return;
    timeleft -= dt;
    // With time scale 0.5 and a frame time of 0.01, this adds 0.5 / 0.01 = 50.
    accum += engine::Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0) return;
    // frames is at least 1 here, since it was raised just above.
    const float fps = accum / static_cast<float>(frames);
    char text[48];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps));
    label->SetText(text);
    label->SetColor(ColorFor(fps));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

}  // namespace game::ui
