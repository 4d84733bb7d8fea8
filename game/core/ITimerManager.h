#pragma once
// Frame-driven timers. A handler "ticks" when it is added with a repeating 0.01 s timer and
// stops itself at its goal; "after N s" is a one-shot timer of N seconds.

#include "game/core/OnTimerHandler.h"

namespace game::core {

class ITimerManager {
  public:
    virtual ~ITimerManager() = default;
    // A timer firing after `time` seconds, and every `time` seconds after that when loop.
    virtual void AddTimer(OnTimerHandler handler, TimerParameters parameters, float time,
                          bool loop) = 0;
    // A timer firing count + 1 times, `time` seconds apart.
    virtual void AddTimerCount(OnTimerHandler handler, TimerParameters parameters, float time,
                               int count) = 0;
    // Removes every timer whose handler equals handler (same owner and method).
    virtual void StopTimer(const OnTimerHandler& handler) = 0;
    // Removes every timer whose handler belongs to owner (an object that goes away).
    virtual void StopTimersOf(const void* owner) = 0;
    virtual void StopAllTimers() = 0;
};

}  // namespace game::core
