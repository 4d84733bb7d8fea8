#pragma once
// One pending or running timer of the timer manager (not the level countdown). Each step
// takes the frame time off the time left; when that falls strictly below zero the handler
// runs, and the timer reloads (repeating, or count firings left) or finishes. The overshoot
// is dropped on reload, so a timer fires at most once per step.
//
// A repeating timer whose period is longer than the frame time (a 0.01 s tick above 100
// frames a second) does not fire on every frame; while its handler runs, the frame time
// (engine::Time::deltaTime) reads the time since the timer's previous firing, so motions
// stepped by the frame time keep their speed in game time at any frame rate. Up to 100
// frames a second such a timer fires on every frame and nothing changes.

#include "game/core/OnTimerHandler.h"

namespace game::core {

class Timer {
  public:
    Timer(OnTimerHandler handler, TimerParameters parameters, float time, bool loop, int count);

    // One step with this frame's time. A failing handler leaves the timer as it was after
    // the decrease (neither reloaded nor finished), so it fires again on the next step.
    void Update(float deltaTime);

    const OnTimerHandler& handler() const { return _handler; }
    // Set when a non-repeating timer has fired for the last time.
    bool finished = false;

  private:
    float _time;
    float _currentTime;
    // Frame time summed since the last firing (or since the timer was added).
    float _sinceLastFiring = 0;
    bool _loop;
    int _count;
    OnTimerHandler _handler;
    TimerParameters _parameters;
};

}  // namespace game::core
