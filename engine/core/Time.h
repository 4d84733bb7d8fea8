#pragma once
// Frame timing. Game time is kept in integer microseconds so the fixed 0.02 s steps come out
// exact: frames of 0.05 s give 2, 3, 2, 3 steps. Read through Time:: in game code (it reads
// the current World).

#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr int64_t kFixedStepUs = 20000;  // 0.02 s
    static constexpr int64_t kMaxDeltaUs = 333333;  // frame time is clamped to 1/3 s
    int64_t timeUs = 0;                             // game time at the start of this frame
    int64_t unscaledTimeUs = 0;
    int64_t fixedTimeUs = 0;  // time of the last fixed step
    int64_t deltaUs = 0;      // this frame's (clamped, scaled) time
    int64_t unscaledDeltaUs = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    float timeScale = 1.0f;
    bool inFixedStep = false;
};

class Time {
  public:
    // Seconds of this frame; inside FixedUpdate and physics callbacks, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return TimeState::kFixedStepUs / 1e6f; }
    // Game seconds at the start of this frame (the fixed time inside a fixed step).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float s);
};

}  // namespace engine
