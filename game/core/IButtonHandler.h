#pragma once
// What a clickable scene object reports its clicks to: every page implements it. `data` is
// whatever the button passes along (usually nothing).

#include <any>

namespace engine {
class GameObject;
}

namespace game::core {

class IButtonHandler {
  public:
    virtual ~IButtonHandler() = default;
    virtual void ExecuteButton(engine::GameObject* button, const std::any& data) = 0;
};

}  // namespace game::core
