/*
 * Derives a frame clock and a wall clock on each read, from the system's clocks or from summed
 * frame times; the wall offset applies in both modes.
 */
#include "engine/core/Clock.h"
#include <algorithm>

#include <chrono>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {

int64_t MonotonicUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemWallUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(World&) {}

Clock& Clock::Get() {
    return World::Get().Service<Clock>();
}

void Clock::UseSystemClock(bool on) {
    // Only a switch from off to on takes a new start; a repeated call leaves the frame clock
    // running.
    if (on && !system_) systemStartUs_ = MonotonicUs();
    system_ = on;
}

int64_t Clock::frameUs() const {
    return system_ ? MonotonicUs() - systemStartUs_ : simulatedFrameUs_;
}

int64_t Clock::wallUs() const {
    return (system_ ? SystemWallUs() : kStartDateUs + simulatedFrameUs_) + wallOffsetUs_;
}

void Clock::AdvanceFrame(int64_t us) {
    if (us > 0) simulatedFrameUs_ += us;
}

void Clock::MoveWall(double seconds) {
    // A NaN would pass through the clamp below into llround.
    if (!std::isfinite(seconds)) return;
    // In seconds as doubles, then clamped: no sum of moves overflows the microseconds.
    double offset = static_cast<double>(wallOffsetUs_) / 1e6 + seconds;
    // The excess is dropped: from 9e9, a move of 2e9 stops at 1e10, and moving back 2e9 gives 8e9.
    offset = std::clamp(offset, -kMaxWallMoveSeconds, kMaxWallMoveSeconds);
    wallOffsetUs_ = static_cast<int64_t>(std::llround(offset * 1e6));
}

}  // namespace engine
