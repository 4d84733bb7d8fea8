#pragma once
// The stone cleaner's tip (on a child of "StoneTool"). While it touches a "Stone" in the
// CLEANING_STONES phase and the level has made it usable, every physics step shows the stone
// dust, restarts the period sound, reports STONES and fades the stone by 0.01 (the latest
// stone reported in contact is the one worked on); the step that makes it transparent
// celebrates, reports STONES again, hides the stone's hint outline, switches it off and stops
// the period sound (102 reports for a stone at full opacity). Leaving a stone stops the dust
// and the period sound at once; otherwise the dust goes 1 s after the last step.
//
// On start it records the tool's local position as the stone tool's rest place.

#include "engine/core/Object.h"
#include "game/tools/TriggerWorkComponent.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class StoneCleanerComponent : public TriggerWorkComponent {
  public:
    static constexpr const char* STONE_EFFECT = "StoneEffect";

    StoneCleanerComponent();
    void Start() override;

  protected:
    void WorkOn(engine::GameObject& stone) override;
    engine::GameObject* WorkingEffect() const override { return _effect.get(); }

  private:
    engine::Ref<engine::GameObject> _effect;
};

}  // namespace game::tools
