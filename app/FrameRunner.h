#pragma once
// The game's one frame loop. Every kind of run goes through it: a plain headless run, the
// autoplay, the driver (one frame per request) and the window. Each frame runs
//   the before-frame hooks, in the order added (the input script's due actions, the
//   autoplay's pointer, ...), with the frame time about to pass;
//   World::Frame;
//   the after-frame hooks, in the order added (pictures, showing the window); one that
//   answers false ends the run as failed.
// Run repeats that until the game quits, a limit of frames or game seconds is reached, or the
// stop condition holds (all checked before each frame). The frame time is fixed, or what a
// real clock says since the last frame (the window). At the start of each turn the poll hook
// runs (the window's events); while the hold hook answers true no frame runs (a paused
// window) and the clock starts again afterwards.

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class World;
class FrameClock;
}  // namespace engine

namespace app {

class FrameRunner {
  public:
    using BeforeFrame = std::function<void(double dt)>;
    using AfterFrame = std::function<bool()>;
    enum class End { Quit, Limit, Done, Failed };

    FrameRunner(engine::World& world, double dt);

    void AddBeforeFrame(BeforeFrame hook) { before_.push_back(std::move(hook)); }
    void AddAfterFrame(AfterFrame hook) { after_.push_back(std::move(hook)); }
    void SetPoll(std::function<void()> poll) { poll_ = std::move(poll); }
    void SetHold(std::function<bool()> hold) { hold_ = std::move(hold); }
    void StopWhen(std::function<bool()> done) { done_ = std::move(done); }
    void LimitFrames(long frames) { frameLimit_ = frames; }
    void LimitSeconds(double seconds) { secondsLimit_ = seconds; }
    // Frames last what this clock says since the last one (null: the fixed frame time).
    void UseClock(engine::FrameClock* clock) { clock_ = clock; }

    // One frame at the fixed frame time; false when an after-frame hook failed.
    bool Step() { return Step(dt_); }
    bool Step(double dt);
    End Run();

    long frames() const { return frames_; }
    double dt() const { return dt_; }

  private:
    bool Due() const;

    engine::World& world_;
    double dt_;
    std::vector<BeforeFrame> before_;
    std::vector<AfterFrame> after_;
    std::function<void()> poll_;
    std::function<bool()> hold_;
    std::function<bool()> done_;
    std::optional<long> frameLimit_;
    std::optional<double> secondsLimit_;
    engine::FrameClock* clock_ = nullptr;
    long frames_ = 0;
};

}  // namespace app
