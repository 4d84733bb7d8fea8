/*
 * Computes the canvas scale from the current screen size on each call, so nothing needs updating
 * after a resize, and lists the canvas with the canvas system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFactorFor(Vector2 screen, float match) {
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    // For 3840 x 1080 and match 0.5, w is 1 and h is 0, so the scale is 2^0.5, about 1.41;
    // averaging the ratios directly would give 1.5.
    float w = std::log2(screen.x / kReference.x);
    float h = std::log2(screen.y / kReference.y);
    return std::exp2(w + (h - w) * Mathf::Clamp01(match));
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(world().Service<CanvasSystem>().screenSize(), match_);
}

Vector2 Canvas::canvasSize() const {
    return world().Service<CanvasSystem>().screenSize() / scaleFactor();
}

void Canvas::OnEnable() {
    world().Service<CanvasSystem>().Add(this);
}

void Canvas::OnDisable() {
    world().Service<CanvasSystem>().Remove(this);
}

void Canvas::Read(const Settings& s) {
    s.Get("sortingOrder", sortingOrder_);
    s.Get("match", match_);
}

}  // namespace engine
