/*
 * Takes the page and its owner once in Start; later taps go through ButtonTarget::Send, which
 * compares the owner before calling the page.
 */
#include "game/ui/ButtonHandlerComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/ButtonTarget.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(ButtonHandlerComponent);

void ButtonHandlerComponent::Start() {
    ButtonTarget::Take(_buttonHandler, _owner);
}

void ButtonHandlerComponent::OnMouseUpAsButton() {
    ButtonTarget::Send(_buttonHandler, _owner, gameObject());
}

}  // namespace game::ui
