#pragma once
// One pending or running timer of the timer manager (not the level countdown). Each step
// takes the frame time off the time left; when that falls strictly below zero the handler
// runs, and the timer reloads (repeating, or count firings left) or finishes. The overshoot
// is dropped on reload, so a timer fires at most once per step.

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
    bool _loop;
    int _count;
    OnTimerHandler _handler;
    TimerParameters _parameters;
};

}  // namespace game::core
