#pragma once
// The water nozzle. Touching a "WaterPoint" (in any phase) it moves onto the point for good:
// under it at local (0, 0, 0), its box collider and this component off, its water
// ("WaterEffect") on at drawing order -23, and WATER_TOOL is reported. No level counts that
// report today.
//
// On start it records its parent's local position as the water nozzle's rest place and
// switches the water off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class WaterToolComponent : public engine::Component {
  public:
    static constexpr const char* COLLISION_TRIGGER_NAME = "WaterPoint";

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::Ref<engine::GameObject> _waterEffect;
};

}  // namespace game::tools
