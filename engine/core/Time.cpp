/*
 * Reads the current world's frame clock and turns its integer microseconds into seconds, so these
 * calls need a running world. Inside a fixed step, deltaTime and time switch to the fixed values,
 * while the unscaled ones do not.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

static const TimeState& T() {
    return World::Get().time();
}

float Time::deltaTime() {
    const TimeState& t = T();
    return t.inFixedStep ? fixedDeltaTime() : static_cast<float>(t.deltaUs / 1e6);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaUs / 1e6);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    const TimeState& t = T();
    return (t.inFixedStep ? t.fixedTimeUs : t.timeUs) / 1e6;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTimeUs / 1e6);
}
uint64_t Time::frameCount() {
    return T().frameCount;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float s) {
    World::Get().mutableTime().timeScale = s < 0 ? 0 : s;
}

}  // namespace engine
