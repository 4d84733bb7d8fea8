/*
 * Fits the game's rectangle into a target and converts points between the two, flipping y about
 * the rectangle's bottom edge.
 */
#include "engine/backend/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::Letterbox(int targetWidth, int targetHeight) {
    int tw = std::max(1, targetWidth), th = std::max(1, targetHeight);
    Viewport v;
    v.w = tw;
    v.h = th;
    // Compared in integers, so that a target of exactly 4:3 or 21:9 is filled.
    const long long w = tw, h = th;
    if (w * kMaxAspectH > h * kMaxAspectW) {
        v.w = std::max(1, int(std::lround(double(th) * kMaxAspectW / kMaxAspectH)));
    } else if (w * kMinAspectH < h * kMinAspectW) {
        // 1000 x 1000 is narrower than 4:3 (3000 < 4000), so the height becomes 750 and y below
        // becomes 125.
        v.h = std::max(1, int(std::lround(double(tw) * kMinAspectH / kMinAspectW)));
    }
    // An odd remainder leaves the extra pixel on the right or bottom.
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
