#pragma once
// The toothbrush's head (on child "ToothbrashPointer" of a toothbrush tool, whose trigger
// collider covers the bristles as drawn). While the player holds the brush (isInHand, set by
// the drag handler), the level has made it usable and the phase is TOOTH_BRUSH, every physics
// step works on the "Dirt" spot the bristles touch (the first one touched while several do):
// it restarts the period sound, reports DIRT, shows the bubbles and fades the spot by 0.01.
// The step
// that makes the spot transparent switches it off with a celebration, reports DIRT a second
// time and hides its hint outline: 102 reports for a spot at full opacity. The bubbles go off
// 1 s after the last scrub.
//
// On start it records the tool's local position as the toothbrush rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/tools/IHandHeldPart.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class BrushComponent : public engine::Component, public IHandHeldPart {
  public:
    bool IsUsable = false;
    bool isInHand = false;

    void SetInHand(bool inHand) override { isInHand = inHand; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void React(engine::GameObject* dirt);
    void Touch(engine::Collider2D* other);

    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _bubbles;
    // The dirt under the bristles.
    engine::Ref<engine::GameObject> _cacheCollision;
};

}  // namespace game::tools
