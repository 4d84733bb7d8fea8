#pragma once
// Each time it is enabled: switches targetObject off, waits `delay` seconds, switches it on.
//
// Scene files: { "type": "AutoDeactivateThenReactivate", "targetObject": "Hand",
//   "delay": 3 } (path below this object, or from the scene root with "/").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::ui {

class AutoDeactivateThenReactivate : public engine::Component {
  public:
    engine::Ref<engine::GameObject> targetObject;
    float delay = 3.0f;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine DeactivateThenReactivate();

    std::string _targetPath;
};

}  // namespace game::ui
