#pragma once
// The ultraviolet lamp's tip (on a child of "Ultraviolettool"). While it touches a stained
// spot "DirtForWhite" in the MAKE_TEETH_WHITE phase and the level has made it usable, every
// physics step restarts the period sound, reports WHITING and fades the spot by 0.01; the
// step that makes it transparent celebrates, switches it off, reports WHITING again, hides its
// hint outline and stops the period sound. Leaving the spot stops the period sound; the lamp
// keeps the spot it last touched but works only while a spot is in contact. The beam itself
// is shown by the lamp's drag component while the lamp is held.
//
// On start it switches the beam off and records the tool's local position as the lamp's
// rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class UltravioletComponent : public engine::Component {
  public:
    bool IsUsable = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _beam;
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;
};

}  // namespace game::tools
