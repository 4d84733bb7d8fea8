/*
 * Ties a scene object to a callback and routes a click to the first list entry holding that
 * object.
 */
#include "game/core/GameButton.h"

namespace game::core {

GameButton::GameButton(engine::GameObject* buttonObject, Action action)
    : ButtonHandlerAction(std::move(action)), _buttonObject(buttonObject) {}

void GameButton::Execute(const std::any& data) const {
    if (ButtonHandlerAction) ButtonHandlerAction(data);
}

bool GameButton::Dispatch(const std::vector<GameButton>& buttons, engine::GameObject* button,
                          const std::any& data) {
    // Entries whose object was destroyed also return null from GetObject, so a null button would
    // match one of them.
    if (!button) return false;
    for (const GameButton& b : buttons) {
        if (b.GetObject() != button) continue;
        // Copy the action: it may rebuild the page's button list.
        Action action = b.ButtonHandlerAction;
        if (action) action(data);
        // A matching button counts as found even when its action is empty.
        return true;
    }
    return false;
}

}  // namespace game::core
