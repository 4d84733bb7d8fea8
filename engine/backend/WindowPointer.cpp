/*
 * Turns window mouse events into queued pointer actions, scaling window positions to drawable
 * pixels before mapping them to the viewport.
 */
#include "engine/backend/WindowPointer.h"

namespace engine {

Vector2 WindowPointer::ToScreen(float windowX, float windowY) const {
    Vector2 s = viewport_.TargetToScreen({windowX * scale_, windowY * scale_});
    return {Mathf::Clamp(s.x, 0, float(viewport_.w)), Mathf::Clamp(s.y, 0, float(viewport_.h))};
}

bool WindowPointer::Inside(float windowX, float windowY) const {
    // Tested on the unclamped point, since ToScreen would bring any position inside.
    Vector2 s = viewport_.TargetToScreen({windowX * scale_, windowY * scale_});
    return s.x >= 0 && s.y >= 0 && s.x <= float(viewport_.w) && s.y <= float(viewport_.h);
}

void WindowPointer::Press(float windowX, float windowY) {
    // A second press while one is held is dropped too, so queued presses and releases stay paired.
    if (held_ || !Inside(windowX, windowY)) return;
    held_ = true;
    out_.Push(PointerAction::Press(ToScreen(windowX, windowY)));
}

void WindowPointer::Move(float windowX, float windowY) {
    out_.Push(PointerAction::Move(ToScreen(windowX, windowY)));
}

void WindowPointer::Release(float windowX, float windowY) {
    if (!held_) return;
    held_ = false;
    out_.Push(PointerAction::Release(ToScreen(windowX, windowY)));
}

}  // namespace engine
