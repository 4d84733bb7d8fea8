/*
 * Raises onClick for pointer clicks and clicks from code through one path, after testing the
 * button's own state and the canvas groups around it at the moment of the click.
 */
#include "engine/ui/Button.h"
#include "engine/core/ErrorBoundary.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/PointerVisibility.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

bool Button::IsInteractable() const {
    // The button's own flags come first, so the two walks up the parents are skipped when it is
    // off. An alpha exactly at the limit counts as unseen.
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAbove(gameObject()) &&
           CanvasGroup::AlphaAbove(gameObject()) > PointerVisibility::kClearAlpha;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    ErrorBoundary::Guard(this, "onClick", [&] { onClick.Raise(); });
    return true;
}

void Button::Read(const Settings& s) {
    s.Get("interactable", interactable_);
}

}  // namespace engine
