/*
 * Lays out UI elements by walking up to the canvas and back down. LayoutOf recurses to the nearest
 * canvas, or to a default reference rectangle when there is none, then each level places its
 * rectangle in the parent's and composes its scale into the map to canvas units. Nothing is
 * cached, so each query sees the current anchors and scales.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);
ENGINE_REGISTER_COMPONENT_KEY("rect", RectTransform);

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

UiRect RectTransform::Layout::ToCanvas(const UiRect& r) const {
    Vector2 a = offset + Mul(r.min, scale);
    Vector2 b = offset + Mul(r.max, scale);
    // A negative scale swaps the corners, so they are sorted again to keep min below max for
    // Contains and size.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

RectTransform::Layout RectTransform::LayoutOf(const GameObject* go) {
    Layout out;
    if (!go) {
        out.rect = {{0, 0}, Canvas::kReference};
        return out;
    }
    if (const Canvas* c = go->GetComponent<Canvas>()) {
        out.rect = {{0, 0}, c->canvasSize()};
        return out;
    }
    const Transform* parent = go->transform()->parent();
    Layout p = LayoutOf(parent ? parent->gameObject() : nullptr);
    const RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) return p;

    Vector2 psize = p.rect.size();
    Vector2 amin = p.rect.min + Mul(rt->anchorMin_, psize);
    Vector2 amax = p.rect.min + Mul(rt->anchorMax_, psize);
    Vector2 size = (amax - amin) + rt->sizeDelta_;
    Vector2 pivotPoint = amin + Mul(amax - amin, rt->pivot_) + rt->anchoredPosition_;
    // With a 1920 x 1080 parent, anchors (0, 0) and (1, 0), pivot (0.5, 0), position (0, 40) and
    // size (0, 120), pivotPoint is (960, 40) and the rectangle runs from (0, 40) to (1920, 160).
    out.rect.min = pivotPoint - Mul(size, rt->pivot_);
    out.rect.max = out.rect.min + size;

    Vector3 ls = go->transform()->localScale();
    Vector2 s{ls.x, ls.y};
    // canvas(q) = parent(pivot + (q - pivot) * s)
    out.scale = Mul(p.scale, s);
    // The offset keeps the pivot fixed: at scale 0.5 a pivot at 100 gives offset 50, and 50 + 100
    // * 0.5 is 100 again.
    out.offset = p.offset + Mul(p.scale, pivotPoint - Mul(pivotPoint, s));
    return out;
}

UiRect RectTransform::canvasRect() const {
    Layout l = LayoutOf(gameObject());
    return l.ToCanvas(l.rect);
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

void RectTransform::Read(const Settings& s) {
    Vector2 anchor;
    // Read first so that a specific anchorMin or anchorMax can still override the common one.
    if (s.Get("anchor", anchor)) anchorMin_ = anchorMax_ = anchor;
    s.Get("anchorMin", anchorMin_);
    s.Get("anchorMax", anchorMax_);
    s.Get("pivot", pivot_);
    s.Get("position", anchoredPosition_);
    s.Get("size", sizeDelta_);
}

}  // namespace engine
