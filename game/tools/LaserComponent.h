#pragma once
// The laser's tip ("LaserPoint", a child of "LaserTool"). While it touches a "CariesPart4" spot
// in the LASER phase and the level has made the laser usable, every physics step restarts the
// period sound, reports CARIES_PART_4 and fades the spot by 0.01; the step that makes the spot
// transparent celebrates, reports once more, hides the spot's hint outline, switches it off and
// stops the period sound (102 reports for a spot at full opacity). The first spot touched stays
// the one worked on until it is done or left; touching it starts the period sound. Leaving the
// spot stops the sound at once and forgets the spot.
//
// The beam ("LaserBeen", a child of the laser) is switched off on start; the laser's drag
// handle shows it while the laser is held, so this component never counts it down. On start it
// records the laser's local position as its rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class LaserComponent : public TriggerWorkComponent {
  public:
    LaserComponent();
    void Start() override;

    bool isInTrigger() const { return _isInTrigger; }

  protected:
    void WorkOn(engine::GameObject& spot) override;
    engine::GameObject* WorkingEffect() const override { return _laserbeenEffect.get(); }
    void SpotCached(engine::GameObject& spot) override;

  private:
    engine::Ref<engine::GameObject> _laserbeenEffect;
};

}  // namespace game::tools
