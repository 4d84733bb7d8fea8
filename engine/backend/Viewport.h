#pragma once
// The part of a render target the game is drawn in: the largest 16:9 rectangle centred in
// the target (black bars fill the rest). The game's screen is this rectangle, so screen
// pixels (origin bottom-left) are viewport pixels.

#include "engine/core/Math.h"

namespace engine {

struct Viewport {
    static constexpr float kAspect = 16.0f / 9.0f;

    int x = 0, y = 0, w = 1920, h = 1080;  // in target pixels, origin top-left

    // The letterboxed viewport of a target of this size (at least 1 x 1).
    static Viewport Letterbox(int targetWidth, int targetHeight);
    // A target point (top-left origin, y down) in screen pixels (bottom-left origin).
    Vector2 TargetToScreen(Vector2 target) const;
    // A screen point back to target pixels.
    Vector2 ScreenToTarget(Vector2 screen) const;
    bool operator==(const Viewport&) const = default;
};

}  // namespace engine
