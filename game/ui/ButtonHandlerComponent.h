#pragma once
// Turns a tap on this object's 2D collider (pressed and released on it) into a call of the
// current page's ExecuteButton(this object, no data). The page is the UI manager's current
// page when the component starts; a page that is not a button handler leaves it without a
// target. Taps after the UI manager that owned the page was replaced reach nobody.

#include "engine/core/Component.h"

namespace game::core {
class IButtonHandler;
class IUIManager;
}  // namespace game::core

namespace game::ui {

class ButtonHandlerComponent : public engine::Component {
  public:
    void Start() override;
    void OnMouseUpAsButton() override;

    // The page taps go to; null when there is none.
    core::IButtonHandler* buttonHandler() const { return _buttonHandler; }

  private:
    core::IButtonHandler* _buttonHandler = nullptr;
    const core::IUIManager* _owner = nullptr;  // the UI manager that owned the page
};

}  // namespace game::ui
