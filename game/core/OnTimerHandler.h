#pragma once
// The callback of a timer: a method of an owner object taking the timer's parameters.
// Two handlers are equal when they name the same method of the same owner, so a fresh
// handler stops the timers started with another handler for that method:
//
//   timers->AddTimer(OnTimerHandler::Of<&Mover::Tick>(this), {}, 0.01f, true);
//   timers->StopTimer(OnTimerHandler::Of<&Mover::Tick>(this));

#include <any>
#include <vector>

#include "engine/core/Event.h"

namespace game::core {

// A timer's parameters, handed to its handler unchanged (often none).
using TimerParameters = std::vector<std::any>;
using OnTimerHandler = engine::Handler<const TimerParameters&>;

}  // namespace game::core
