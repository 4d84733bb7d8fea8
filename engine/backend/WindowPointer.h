#pragma once
// The window's mouse (and the first finger, which SDL reports as the mouse) as the engine's
// primary pointer: window positions become screen pixels of the letterboxed viewport (origin
// bottom-left), the same coordinates scripted input uses. A press outside the viewport (on
// the black bars) is ignored, and so is the rest of that gesture; moves and the release of a
// gesture are kept inside the viewport.

#include "engine/backend/QueuedPointerSource.h"
#include "engine/backend/Viewport.h"

namespace engine {

class WindowPointer {
  public:
    explicit WindowPointer(QueuedPointerSource& out) : out_(out) {}

    // Window pixels per drawable pixel differ on high-density screens: scale is drawable
    // pixels per window pixel.
    void SetViewport(const Viewport& v, float scale) {
        viewport_ = v;
        scale_ = scale;
    }
    void Press(float windowX, float windowY);
    void Move(float windowX, float windowY);
    void Release(float windowX, float windowY);
    bool held() const { return held_; }

    // The screen position of a window position, clamped to the viewport.
    Vector2 ToScreen(float windowX, float windowY) const;
    bool Inside(float windowX, float windowY) const;

  private:
    QueuedPointerSource& out_;
    Viewport viewport_;
    float scale_ = 1;
    bool held_ = false;
};

}  // namespace engine
