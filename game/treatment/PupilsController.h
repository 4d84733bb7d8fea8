#pragma once
// A pupil of the close-up patient (on "Pupil" under "LeftEye" / "RightEye"). With a target
// the pupil stands _radius away from the eye's centre in the direction from the eye to the
// target; without one it sits at the centre. It jumps there every frame, unsmoothed.
//
// The direction mixes the target's scene position with the eye's local position (stored when
// the pupil starts); the authored eyes are placed so that this reads right. On the gorilla's
// page the radius is 0.1 and the pupil sits lower: 0.05 below its place while following,
// 0.09 below the centre at rest.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game::core {
class IUIManager;
}

namespace game::treatment {

class PupilsController : public engine::Component {
  public:
    void SetTarget(engine::GameObject* newTarget) { target = newTarget; }
    engine::GameObject* Target() const { return target.get(); }
    float radius() const { return _radius; }
    engine::Vector3 eyePosition() const { return _eyePosition; }

    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> target;

  private:
    float _radius = 0.2f;
    bool _isGorilla = false;
    engine::Vector3 _eyePosition{};
    core::IUIManager* _ui = nullptr;
};

}  // namespace game::treatment
