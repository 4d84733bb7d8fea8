#pragma once
// Random short animations of the patient's body parts.

#include <vector>

namespace engine {
class Animator;
}

namespace game::treatment {

class IAnimationController {
  public:
    virtual ~IAnimationController() = default;
    // Appends the animators in order.
    virtual void AddAnimators(const std::vector<engine::Animator*>& animators) = 0;
    // Every 3 s one animator picked at random plays its "PlayAnim" trigger.
    virtual void StartPlayAnim() = 0;
    virtual void StopPlayAnim() = 0;
};

}  // namespace game::treatment
