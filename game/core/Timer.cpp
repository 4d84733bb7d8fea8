#include "game/core/Timer.h"

namespace game::core {

Timer::Timer(OnTimerHandler handler, TimerParameters parameters, float time, bool loop, int count)
    : _time(time),
      _currentTime(time),
      _loop(loop),
      _count(count),
      _handler(std::move(handler)),
      _parameters(std::move(parameters)) {}

void Timer::Update(float deltaTime) {
    _currentTime -= deltaTime;
    if (!(_currentTime < 0)) return;
    _handler(_parameters);
    if (_loop) {
        _currentTime = _time;
    } else if (_count <= 0) {
        finished = true;
    } else {
        --_count;
        _currentTime = _time;
    }
}

}  // namespace game::core
