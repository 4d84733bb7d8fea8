#pragma once
// The drill's grinding head ("BorRotation", a child of "Bormachine"). While the head touches
// a "CariesPart2" spot in the BORMACHINE phase and the level has made the drill usable, every
// physics step restarts the period sound, shows the drill's spray ("BorEffect", a child of the
// drill), spins the head (its own animator), reports CARIES_PART_2 and fades the spot by 0.01;
// the step that makes the spot transparent celebrates, reports once more, hides the spot's hint
// outline, switches it off and stops the period sound (102 reports for a spot at full opacity).
//
// Leaving the spot stops the spray and the sound at once. The head keeps spinning for one
// second after the last step and then stops, whether the spray is still on or not (so a drill
// taken away mid-spot does not spin on its table for good).
//
// On start it records the drill's local position as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {

class BorMachineComponent : public engine::Component {
  public:
    bool IsUsable = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // --- read by the level's checks ---
    bool isInTrigger() const { return _isInTrigger; }
    bool headSpinning() const;

  private:
    // --- the spot in contact and the after-run of the head: one block of bookkeeping ---
    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;

    engine::Ref<engine::GameObject> _bormachineEffect;
    engine::Ref<engine::Animator> _rotatorAnim;
};

}  // namespace game::tools
