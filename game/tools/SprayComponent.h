#pragma once
// The healing spray's nozzle (on a child of "Spray"). While it touches the opened cut box
// ("CutBox") in the SCAR_CURE phase and the level has made it usable, every physics step
// restarts the period sound, reports SCAR and fades the box's "Cut" by 0.008, with the spray
// cloud ("SprayEffect") showing until 1 s after the last step. The step that makes the cut
// transparent (the 125th from full opacity) celebrates, switches the box off and reports SCAR
// once more. Leaving the box stops the spraying and the cloud at once.
//
// On start it records the spray's local position as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class SprayComponent : public engine::Component {
  public:
    static constexpr const char* CUT = "Cut";
    static constexpr const char* SPRAY_EFFECT = "SprayEffect";

    bool IsUsable = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _sprayEffect;
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;
};

}  // namespace game::tools
