#include "game/ui/ButtonTarget.h"

#include <any>

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IUIManager.h"

namespace game::ui {

void ButtonTarget::Take(core::IButtonHandler*& handler, const core::IUIManager*& owner) {
    handler = nullptr;
    owner = core::Game::Instance().GetManager<core::IUIManager>();
    if (owner) handler = dynamic_cast<core::IButtonHandler*>(owner->GetCurrentPage());
}

void ButtonTarget::Send(core::IButtonHandler* handler, const core::IUIManager* owner,
                        engine::GameObject* button) {
    if (!handler) return;
    // The page belongs to its UI manager: once the registry holds another one, the page may
    // be gone.
    if (core::Game::Instance().GetManager<core::IUIManager>() != owner) {
        engine::Log::Warning("tap on a button whose page has been replaced");
        return;
    }
    handler->ExecuteButton(button, std::any{});
}

}  // namespace game::ui
