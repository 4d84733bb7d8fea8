#pragma once
// The part of a render target the game is drawn in. Every landscape shape from 4:3 to 21:9
// is drawn edge to edge; a shape outside that range keeps the nearest shape of the range,
// centred, and black bars fill the rest on its long side. The game's screen is this
// rectangle, so screen pixels (origin bottom-left) are viewport pixels.

#include "engine/core/Math.h"

namespace engine {

struct Viewport {
    // The narrowest and the widest shapes filled edge to edge (width : height).
    static constexpr int kMinAspectW = 4, kMinAspectH = 3;
    static constexpr int kMaxAspectW = 21, kMaxAspectH = 9;

    int x = 0, y = 0, w = 1920, h = 1080;  // in target pixels, origin top-left

    // The viewport of a target of this size (at least 1 x 1): the whole target inside the
    // range of shapes, otherwise the largest centred rectangle of the nearest shape.
    static Viewport Letterbox(int targetWidth, int targetHeight);
    // A target point (top-left origin, y down) in screen pixels (bottom-left origin).
    Vector2 TargetToScreen(Vector2 target) const;
    // A screen point back to target pixels.
    Vector2 ScreenToTarget(Vector2 screen) const;
    bool operator==(const Viewport&) const = default;
};

}  // namespace engine
