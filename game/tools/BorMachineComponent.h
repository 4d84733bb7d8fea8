#pragma once
// The drill's grinding head ("BorRotation", a child of "Bormachine"). While the head touches
// a "CariesPart2" spot in the BORMACHINE phase and the level has made the drill usable, every
// physics step restarts the period sound, shows the drill's spray ("BorEffect", a child of the
// drill), spins the head (its own animator), reports CARIES_PART_2 and fades the spot by 0.01;
// the step that makes the spot transparent celebrates, reports once more, hides the spot's hint
// outline, switches it off and stops the period sound (102 reports for a spot at full opacity).
// The first spot touched stays the one worked on until it is done or left; touching it starts
// the period sound.
//
// Leaving the spot stops the spray and the sound at once. The head keeps spinning for one
// second after the last step and then stops, whether the spray is still on or not (so a drill
// taken away mid-spot does not spin on its table for good).
//
// On start it records the drill's local position as its rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {

class BorMachineComponent : public TriggerWorkComponent {
  public:
    BorMachineComponent();
    void Start() override;

    // --- read by the level's checks ---
    bool isInTrigger() const { return _isInTrigger; }
    bool headSpinning() const;

  protected:
    void WorkOn(engine::GameObject& spot) override;
    engine::GameObject* WorkingEffect() const override { return _bormachineEffect.get(); }
    void SpotCached(engine::GameObject& spot) override;
    // The spray goes off and the head stops.
    void CountdownRanOut() override;

  private:
    void SpinHead(bool on);

    engine::Ref<engine::GameObject> _bormachineEffect;
    engine::Ref<engine::Animator> _rotatorAnim;
};

}  // namespace game::tools
