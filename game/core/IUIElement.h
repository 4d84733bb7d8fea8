#pragma once
// A page: a plain object (not a scene object) that finds its scene objects by name in Init
// and carries its scene's logic. Its UI manager owns it and gives it a per-frame Update while
// it is the current page.

namespace game::core {

class IUIElement {
  public:
    virtual ~IUIElement() = default;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game::core
