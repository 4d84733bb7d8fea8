/*
 * Notes the current page and its UI manager in Start, then hands each press to ButtonTarget, which
 * drops it if that manager was replaced.
 */
#include "game/ui/ButtonClickDownHandlerComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/ButtonTarget.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(ButtonClickDownHandlerComponent);

void ButtonClickDownHandlerComponent::Start() {
    ButtonTarget::Take(_buttonHandler, _owner);
}

void ButtonClickDownHandlerComponent::OnMouseDown() {
    ButtonTarget::Send(_buttonHandler, _owner, gameObject());
}

}  // namespace game::ui
