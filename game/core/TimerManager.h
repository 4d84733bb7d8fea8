#pragma once
// The game's one timer list, driven once per frame by the registry with the frame time. It
// lives for the whole run: timers survive scene loads until someone stops them.
//
// The pass walks the list from the back: finished timers are removed, the others take a
// step. Handlers may add timers (they join at the end and first count down next frame) and
// stop their own, other or all timers; when the list has shrunk below the next index the
// pass ends for this frame. A failing handler ends the pass and its failure reaches the
// caller; the failing timer fires again on the next frame.

#include <memory>
#include <vector>

#include "game/core/IManager.h"
#include "game/core/ITimerManager.h"
#include "game/core/Timer.h"

namespace game::core {

class TimerManager : public IManager, public ITimerManager {
  public:
    // --- ITimerManager ---
    void AddTimer(OnTimerHandler handler, TimerParameters parameters, float time,
                  bool loop) override;
    void AddTimerCount(OnTimerHandler handler, TimerParameters parameters, float time,
                       int count) override;
    void StopTimer(const OnTimerHandler& handler) override;
    void StopTimersOf(const void* owner) override;
    void StopAllTimers() override;

    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    void Init() override { _isInited = true; }
    // One pass with the engine's frame time.
    void Update() override;
    void Deactivate() override {}

    // One pass with the given frame time.
    void Update(float deltaTime);
    size_t TimerCount() const { return _timers.size(); }

  private:
    // Removes every timer whose handler matches.
    template <class Match>
    void StopWhere(const Match& match);
    // A timer from the spare ones when there is one (levels stop and add a ticking timer at
    // every unit of work), else a new one.
    std::shared_ptr<Timer> Make(OnTimerHandler handler, TimerParameters parameters, float time,
                                bool loop, int count);
    // Keeps a removed timer for the next one, unless something else still holds it.
    void Retire(std::shared_ptr<Timer> timer);

    static constexpr size_t kSpareTimers = 32;
    // Shared so a timer a handler removes stays alive until its own step has returned.
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _spare;
    bool _isInited = false;
};

}  // namespace game::core
