#pragma once
// The laser's tip ("LaserPoint", a child of "LaserTool"). While it touches a "CariesPart4" spot
// in the LASER phase and the level has made the laser usable, every physics step restarts the
// period sound, reports CARIES_PART_4 and fades the spot by 0.01; the step that makes the spot
// transparent celebrates, reports once more, hides the spot's hint outline, switches it off and
// stops the period sound (102 reports for a spot at full opacity). Leaving the spot stops the
// sound at once and forgets the spot.
//
// The beam ("LaserBeen", a child of the laser) is switched off on start; the laser's drag
// handle shows it while the laser is held. On start it records the laser's local position as
// its rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class LaserComponent : public engine::Component {
  public:
    bool IsUsable = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool isInTrigger() const { return _isInTrigger; }

  private:
    // --- the spot in contact: one block of bookkeeping ---
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;

    engine::Ref<engine::GameObject> _laserbeenEffect;
};

}  // namespace game::tools
