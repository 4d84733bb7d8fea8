#pragma once
// The polishing machine's head (on a child of "PolishingMachine"). While it touches a "Crack"
// in the POLISHING phase and the level has made it usable, every physics step restarts the
// period sound, spins the rotor ("Rotator"'s animator on), shows the bubbles, reports
// POLISHING and fades the crack's "Cream", its "YellowTooth" and the crack itself by
// step length x 0.2; the step that makes the crack transparent celebrates, switches it off,
// reports POLISHING again and stops the period sound (251 reports for a crack at full
// opacity). The first crack touched stays the one worked on until it is done or left;
// leaving it stops the sound, the bubbles and the rotor at once. Bubbles and rotor also stop
// 1 s after the last step.
//
// On start it records the tool's local position as the polishing machine's rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {

class PolishingToolComponent : public TriggerWorkComponent {
  public:
    static constexpr const char* YELLOW_TOOTH = "YellowTooth";
    static constexpr const char* ROTATOR = "Rotator";

    PolishingToolComponent();
    void Start() override;

  protected:
    void WorkOn(engine::GameObject& crack) override;
    engine::GameObject* WorkingEffect() const override { return _bubbles.get(); }
    // The bubbles and the rotor together.
    void ShowWorkingEffect(bool on) override;

  private:
    void SetRotor(bool on);

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _bubbles;
};

}  // namespace game::tools
