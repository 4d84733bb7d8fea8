#pragma once
// The page a tap forwarder reports to: the UI manager's current page as a button handler,
// with the manager that owns it, so a forwarder can tell when that page has gone.

namespace game::core {
class IButtonHandler;
class IUIManager;
}  // namespace game::core

namespace engine {
class GameObject;
}

namespace game::ui {

class ButtonTarget {
  public:
    // The registry's UI manager's current page, when it is a button handler.
    static void Take(core::IButtonHandler*& handler, const core::IUIManager*& owner);
    // ExecuteButton(button, no data) on handler, if its owner is still the registry's UI
    // manager; otherwise nothing.
    static void Send(core::IButtonHandler* handler, const core::IUIManager* owner,
                     engine::GameObject* button);

    ButtonTarget() = delete;
};

}  // namespace game::ui
