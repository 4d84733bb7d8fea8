#pragma once
// The healing spray's nozzle (on a child of "Spray"). While it touches the opened cut box
// ("CutBox") in the SCAR_CURE phase and the level has made it usable, every physics step
// restarts the period sound, reports SCAR and fades the box's "Cut" by 0.008, with the spray
// cloud ("SprayEffect") showing until 1 s after the last step. The step that makes the cut
// transparent (the 125th from full opacity) celebrates, switches the box off and reports SCAR
// once more. Leaving the box stops the spraying and the cloud at once (the period sound runs
// out by itself).
//
// On start it records the spray's local position as its rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class SprayComponent : public TriggerWorkComponent {
  public:
    static constexpr const char* CUT = "Cut";
    static constexpr const char* SPRAY_EFFECT = "SprayEffect";

    SprayComponent();
    void Start() override;

  protected:
    void WorkOn(engine::GameObject& box) override;
    engine::GameObject* WorkingEffect() const override { return _sprayEffect.get(); }

  private:
    engine::Ref<engine::GameObject> _sprayEffect;
};

}  // namespace game::tools
