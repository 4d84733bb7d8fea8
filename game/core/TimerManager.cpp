/*
 * Keeps the running timers in one vector and steps them from the back on each pass. Adding goes
 * through Make, which refills a spare timer when it can; stopping and expiry go through Retire,
 * which puts a timer back among the spares. The reference count ties the two together: a timer is
 * reused only when neither the list nor a running step still holds it.
 */
#include "game/core/TimerManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game::core {

void TimerManager::AddTimer(OnTimerHandler handler, TimerParameters parameters, float time,
                            bool loop) {
    _timers.push_back(Make(std::move(handler), std::move(parameters), time, loop, 0));
}

void TimerManager::AddTimerCount(OnTimerHandler handler, TimerParameters parameters, float time,
                                 int count) {
    _timers.push_back(Make(std::move(handler), std::move(parameters), time, false, count));
}

void TimerManager::StopTimer(const OnTimerHandler& handler) {
    StopWhere([&](const OnTimerHandler& h) { return h == handler; });
}

void TimerManager::StopTimersOf(const void* owner) {
    StopWhere([&](const OnTimerHandler& h) { return h.owner() == owner; });
}

template <class Match>
void TimerManager::StopWhere(const Match& match) {
    // Compacts in place and keeps the order: when the middle one of three timers matches, the
    // third moves to slot 1, kept ends at 2 and the tail is cut off.
    size_t kept = 0;
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (match(_timers[i]->handler()))
            Retire(std::move(_timers[i]));
        else if (kept++ != i)
            _timers[kept - 1] = std::move(_timers[i]);
    }
    _timers.resize(kept);
}

void TimerManager::StopAllTimers() {
    for (auto& t : _timers) Retire(std::move(t));
    _timers.clear();
}

std::shared_ptr<Timer> TimerManager::Make(OnTimerHandler handler, TimerParameters parameters,
                                          float time, bool loop, int count) {
    if (_spare.empty())
        return std::make_shared<Timer>(std::move(handler), std::move(parameters), time, loop,
                                       count);
    // Takes the last spare and overwrites all of it, so no count, elapsed time or finished flag of
    // its former use remains.
    std::shared_ptr<Timer> t = std::move(_spare.back());
    _spare.pop_back();
    *t = Timer(std::move(handler), std::move(parameters), time, loop, count);
    return t;
}

void TimerManager::Retire(std::shared_ptr<Timer> timer) {
    // One still stepping (a handler stopped its own timer) stays with its step.
    if (timer && timer.use_count() == 1 && _spare.size() < kSpareTimers) {
        *timer = Timer({}, {}, 0, false, 0);
        _spare.push_back(std::move(timer));
    }
}

void TimerManager::Update() {
    Update(engine::Time::deltaTime());
}

void TimerManager::Update(float deltaTime) {
    for (size_t i = _timers.size(); i-- > 0;) {
        // A timer that finishes during a pass stays listed until the next one, when this branch
        // removes it without another step.
        if (_timers[i]->finished) {
            Retire(std::move(_timers[i]));
            _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            std::shared_ptr<Timer> timer = _timers[i];
            timer->Update(deltaTime);
            // Its handler stopped it (a ticking timer at its goal): now it can be kept.
            Retire(std::move(timer));
        }
        // Handlers may have shortened the list below the next index.
        if (i == 0 || i - 1 >= _timers.size()) break;
    }
}

}  // namespace game::core
