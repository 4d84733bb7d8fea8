#pragma once
// Real time for a run that follows the wall clock, as a window does: a steady count of
// seconds, and a wait that a window's news (a key, a click, focus coming back) ends early.
// The window backend gives one to the app, so the app needs no windowing library of its own.

namespace engine {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Seconds since a fixed moment; never goes back.
    virtual double Seconds() const = 0;
    // Waits up to `milliseconds`, or until the window has something to tell.
    virtual void WaitForEvents(int milliseconds) = 0;
};

}  // namespace engine
