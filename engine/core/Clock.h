#pragma once
// The clocks that do not stop with the game (world.Service<Clock>(), or Clock::Get() for the
// current world). Game time (Time::) holds while the game is paused; these do not.
//
//   frame clock  headless and driver runs: the sum of every frame's time, paused or not, so
//                --seconds and --frames count it; the window: the system's monotonic clock.
//   wall clock   seconds since 1970-01-01 UTC. Headless and driver runs: a fixed start date
//                plus the frame clock plus every MoveWall; the window: the system clock plus
//                every MoveWall. Ad cool-downs and dates read it.
//
// Nothing else in the game reads the system clock, so every headless run is reproducible.
// World::Frame advances the frame clock with the raw (unclamped) frame time before anything
// else happens in the frame.

#include <cstdint>

namespace engine {

class World;

class Clock {
  public:
    // 2026-01-01 00:00:00 UTC, the wall clock of a headless run at its first frame.
    static constexpr int64_t kStartDateUs = 1767225600LL * 1000000LL;

    explicit Clock(World& world);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The current world's clock; throws MissingObject when no world runs.
    static Clock& Get();

    // The window switches to the system's clocks; headless runs keep the simulated ones.
    void UseSystemClock(bool on);
    bool usesSystemClock() const { return system_; }

    int64_t frameUs() const;
    double frameSeconds() const { return static_cast<double>(frameUs()) / 1e6; }
    int64_t wallUs() const;
    double wallSeconds() const { return static_cast<double>(wallUs()) / 1e6; }

    // One frame of this length went by (World::Frame); negative lengths count as none.
    void AdvanceFrame(int64_t us);
    // Moves the wall clock by this many seconds (either way); the frame clock stays. The
    // moves add up to at most kMaxWallMoveSeconds either way (further is held there), so the
    // wall clock stays a date and never overflows.
    void MoveWall(double seconds);
    static constexpr double kMaxWallMoveSeconds = 1e10;  // about 317 years

  private:
    int64_t simulatedFrameUs_ = 0;
    int64_t wallOffsetUs_ = 0;
    int64_t systemStartUs_ = 0;  // the monotonic clock when the system clock was switched on
    bool system_ = false;
};

}  // namespace engine
