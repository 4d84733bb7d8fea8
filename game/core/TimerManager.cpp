#include "game/core/TimerManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game::core {

void TimerManager::AddTimer(OnTimerHandler handler, TimerParameters parameters, float time,
                            bool loop) {
    _timers.push_back(
        std::make_shared<Timer>(std::move(handler), std::move(parameters), time, loop, 0));
}

void TimerManager::AddTimerCount(OnTimerHandler handler, TimerParameters parameters, float time,
                                 int count) {
    _timers.push_back(
        std::make_shared<Timer>(std::move(handler), std::move(parameters), time, false, count));
}

void TimerManager::StopTimer(const OnTimerHandler& handler) {
    std::erase_if(_timers,
                  [&](const std::shared_ptr<Timer>& t) { return t->handler() == handler; });
}

void TimerManager::Update() {
    Update(engine::Time::deltaTime());
}

void TimerManager::Update(float deltaTime) {
    for (size_t i = _timers.size(); i-- > 0;) {
        if (_timers[i]->finished) {
            _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            std::shared_ptr<Timer> timer = _timers[i];
            timer->Update(deltaTime);
        }
        // Handlers may have shortened the list below the next index.
        if (i == 0 || i - 1 >= _timers.size()) break;
    }
}

}  // namespace game::core
