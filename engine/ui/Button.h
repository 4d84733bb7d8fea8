#pragma once
// A UI button: a click (press and release over it, the pointer system decides) raises
// onClick when the button is interactable, enabled, on an active object, under no canvas
// group that refuses clicks and not faded out by its groups (their combined alpha at or below
// PointerVisibility::kClearAlpha: a button that cannot be seen is not pressed). A button that
// is not interactable still catches the pointer through its graphic, so nothing behind it is
// clicked instead.
//
// Scene files: { "type": "Button", "interactable": true }.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Whether a click now would raise onClick.
    bool IsInteractable() const;

    // Handlers run inside the engine's error boundary.
    Event<> onClick{"onClick"};

    void OnPointerClick(const PointerEventData& e) override;
    // A click from code (the driver): the same rules as a pointer click. Returns whether
    // onClick was raised.
    bool Click();

    void Read(const Settings& s) override;

  private:
    bool interactable_ = true;
};

}  // namespace engine
