#pragma once
// The probe's tip (on child "ZondPointer" of "Zond"). Each time it starts touching a caries
// spot "CariesPart1" in the ZOND phase, with the level's leave, it pokes it: sound 20, the
// probe's effect shows for 1 s, and the spot's alpha drops by 0.15 (above 0.85), 0.25 (above
// 0.6) or 0.6 (otherwise), reporting CARIES_PART_1. A spot at full opacity goes 1.0, 0.85,
// 0.6, gone in three pokes; the last one celebrates, switches the spot off and hides its hint
// outline. Resting on a spot does nothing more; leaving it switches the effect off at once.
//
// On start it records the tool's local position as the probe's rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class ZondComponent : public engine::Component {
  public:
    bool IsUsable = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void React(engine::GameObject* spot);

    float _healRate = 0.34f;
    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _zondEffect;
};

}  // namespace game::tools
