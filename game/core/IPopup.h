#pragma once
// A page that can also open and close as a popup over the scene.

namespace game::core {

class IPopup {
  public:
    virtual ~IPopup() = default;
    virtual void EnablePopup() = 0;
    virtual void DisablePopup() = 0;
};

}  // namespace game::core
