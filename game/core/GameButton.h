#pragma once
// A clickable scene object paired with the page's action for it. Pages build their list of
// buttons in Init and pass clicks on with Dispatch.

#include <any>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::core {

class GameButton {
  public:
    using Action = std::function<void(const std::any&)>;

    GameButton(engine::GameObject* buttonObject, Action action);

    // Calls the action with data.
    void Execute(const std::any& data) const;
    // The scene object; null once it has been destroyed.
    engine::GameObject* GetObject() const { return _buttonObject.get(); }

    // Executes the first button in buttons whose scene object is `button`; returns whether
    // one was found. A null or destroyed object matches nothing.
    static bool Dispatch(const std::vector<GameButton>& buttons, engine::GameObject* button,
                         const std::any& data);

    Action ButtonHandlerAction;

  private:
    engine::Ref<engine::GameObject> _buttonObject;
};

}  // namespace game::core
