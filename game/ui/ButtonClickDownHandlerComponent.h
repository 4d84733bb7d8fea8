#pragma once
// Like ButtonHandlerComponent, but the page's ExecuteButton(this object, no data) is called
// the moment a press starts on this object's 2D collider.

#include "engine/core/Component.h"

namespace game::core {
class IButtonHandler;
class IUIManager;
}  // namespace game::core

namespace game::ui {

class ButtonClickDownHandlerComponent : public engine::Component {
  public:
    void Start() override;
    void OnMouseDown() override;

    core::IButtonHandler* buttonHandler() const { return _buttonHandler; }

  private:
    core::IButtonHandler* _buttonHandler = nullptr;
    const core::IUIManager* _owner = nullptr;
};

}  // namespace game::ui
