#pragma once
// The stone cleaner's tip (on a child of "StoneTool"). While it touches a "Stone" in the
// CLEANING_STONES phase and the level has made it usable, every physics step shows the stone
// dust, restarts the period sound, reports STONES and fades the stone by 0.01; the step that
// makes it transparent celebrates, reports STONES again, hides the stone's hint outline,
// switches it off and stops the period sound (102 reports for a stone at full opacity).
// Leaving a stone stops the dust and the period sound at once.
//
// On start it records the tool's local position as the stone tool's rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class StoneCleanerComponent : public engine::Component {
  public:
    bool IsUsable = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;
};

}  // namespace game::tools
