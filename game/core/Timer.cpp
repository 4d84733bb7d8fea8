#include "game/core/Timer.h"

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"

namespace game::core {

namespace {

// While a handler runs, the current world's frame time reads `seconds`; restored after.
class FrameTimeOverride {
  public:
    explicit FrameTimeOverride(float seconds) : _world(engine::World::Current()) {
        if (!_world) return;
        engine::TimeState& t = _world->mutableTime();
        _saved = t.deltaUs;
        t.deltaUs = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
    }
    ~FrameTimeOverride() {
        if (_world) _world->mutableTime().deltaUs = _saved;
    }
    FrameTimeOverride(const FrameTimeOverride&) = delete;
    FrameTimeOverride& operator=(const FrameTimeOverride&) = delete;

  private:
    engine::World* _world;
    int64_t _saved = 0;
};

}  // namespace

Timer::Timer(OnTimerHandler handler, TimerParameters parameters, float time, bool loop, int count)
    : _time(time),
      _currentTime(time),
      _loop(loop),
      _count(count),
      _handler(std::move(handler)),
      _parameters(std::move(parameters)) {}

void Timer::Update(float deltaTime) {
    _currentTime -= deltaTime;
    _sinceLastFiring += deltaTime;
    if (!(_currentTime < 0)) return;
    const float since = _sinceLastFiring;
    if (_loop && deltaTime < _time && since > deltaTime) {
        // Frames shorter than the period: this repeating timer skipped frames, so its
        // handler's step measures the time since its previous firing, not one frame's.
        FrameTimeOverride frame(since);
        _handler(_parameters);
    } else {
        _handler(_parameters);
    }
    _sinceLastFiring = 0;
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
