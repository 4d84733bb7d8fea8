/*
 * Fits the game's 16:9 rectangle into a target and converts points between the two, measuring
 * screen y up from the rectangle's bottom edge.
 */
#include "engine/backend/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::Letterbox(int targetWidth, int targetHeight) {
    int tw = std::max(1, targetWidth), th = std::max(1, targetHeight);
    Viewport v;
    // A target wider than 16:9 is limited by its height; 1920 x 1200 is not, so it gets 1920 x
    // 1080 with y = 60.
    if (float(tw) / float(th) > kAspect) {
        v.h = th;
        v.w = std::max(1, int(std::lround(th * kAspect)));
    } else {
        v.w = tw;
        v.h = std::max(1, int(std::lround(tw / kAspect)));
    }
    v.x = (tw - v.w) / 2;
    v.y = (th - v.h) / 2;
    return v;
}

Vector2 Viewport::TargetToScreen(Vector2 target) const {
    return {target.x - float(x), float(y + h) - target.y};
}

Vector2 Viewport::ScreenToTarget(Vector2 screen) const {
    return {screen.x + float(x), float(y + h) - screen.y};
}

}  // namespace engine
