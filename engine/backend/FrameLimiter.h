#pragma once
// Keeps a window's frames at the display's pace: a frame starts at most once per refresh
// interval. It keeps the cadence (each start is one interval after the last one's slot, so
// waking a little late does not slow the rate), and after a long frame it starts afresh
// instead of running a burst of frames to catch up. Times are seconds on any steady clock.

namespace engine {

class FrameLimiter {
  public:
    // Frames per second of the display (at least 1; unknown: 60).
    explicit FrameLimiter(double refreshHz = 60);

    // How long to wait at `now` before the next frame may start (0: it may start now).
    double Wait(double now) const;
    // A frame starts at `now` (after Wait answered 0).
    void FrameStarts(double now);
    double interval() const { return interval_; }

  private:
    double interval_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace engine
