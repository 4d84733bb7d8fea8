#pragma once
// Plays the patient's authored body-part animations at random: every 3 s (a repeating
// timer) one animator picked uniformly fires its "PlayAnim" trigger. The animators' objects
// belong to the level's scene; an animator that has gone is skipped. The level stops the
// clock (StopPlayAnim, or all timers) before it drops this controller.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/OnTimerHandler.h"
#include "game/treatment/IAnimationController.h"

namespace game::core {
class ITimerManager;
}

namespace game::treatment {

class BaseAnimationController : public IAnimationController {
  public:
    static constexpr float PERIOD = 3.0f;

    // Takes the registry's timer manager.
    BaseAnimationController();
    ~BaseAnimationController() override;

    void AddAnimators(const std::vector<engine::Animator*>& animators) override;
    void StartPlayAnim() override;
    void StopPlayAnim() override;

    size_t AnimatorCount() const { return animators.size(); }

  private:
    void StartPlayAnimationsRandomly(const core::TimerParameters&);

    std::vector<engine::Ref<engine::Animator>> animators;
    core::ITimerManager* _timer = nullptr;
    engine::Random& _random;
};

}  // namespace game::treatment
