#pragma once
// The ultraviolet lamp's tip (on a child of "Ultraviolettool"). While it touches a stained
// spot "DirtForWhite" in the MAKE_TEETH_WHITE phase and the level has made it usable, every
// physics step restarts the period sound, reports WHITING and fades the spot by 0.01 (the
// latest spot reported in contact is the one worked on); the step that makes it transparent
// celebrates, switches it off, reports WHITING again, hides its hint outline and stops the
// period sound. Leaving the spot stops the period sound; the lamp keeps the spot it last
// touched but works only while a spot is in contact. The beam itself is shown by the lamp's
// drag component while the lamp is held, so this component never counts it down.
//
// On start it switches the beam off and records the tool's local position as the lamp's
// rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class UltravioletComponent : public TriggerWorkComponent {
  public:
    static constexpr const char* BEAM = "UltravioletBeen";

    UltravioletComponent();
    void Start() override;

  protected:
    void WorkOn(engine::GameObject& spot) override;
    engine::GameObject* WorkingEffect() const override { return _beam.get(); }

  private:
    engine::Ref<engine::GameObject> _beam;
};

}  // namespace game::tools
