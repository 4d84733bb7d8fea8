#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle: anchors (as shares of the
// parent's size; equal anchors pin a point, different ones stretch), the pivot (as a share of
// the own size), the anchored position (pivot relative to the anchor point) and the size
// (added to the anchors' span, so with equal anchors it is the size). The object's local
// scale (x, y) scales the element and its children around the pivot; rotation is not used by
// the UI. Units are those of the canvas's 1920 x 1080 reference.
//
// Scene files: "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
// "position": [0, 40], "size": [0, 120] } or "anchor": [0.5, 0.5] for both anchors.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

struct UiRect {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class RectTransform : public Component {
  public:
    // Where an element sits: its rectangle in its own layout units and the map from those
    // units to canvas units (canvas = offset + p * scale, per axis).
    struct Layout {
        UiRect rect;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        UiRect ToCanvas(const UiRect& r) const;
    };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // The laid-out size (anchors' span plus sizeDelta), before scaling.
    Vector2 rectSize() const { return LayoutOf(gameObject()).rect.size(); }
    // The element's rectangle in canvas units, after every scale on the way up.
    UiRect canvasRect() const;
    // The canvas this element is drawn on (null when it is under none).
    Canvas* canvas() const;

    // The layout of any object under a canvas: an object without a RectTransform takes its
    // parent's; the canvas object is the whole canvas.
    static Layout LayoutOf(const GameObject* go);

    void Read(const Settings& s) override;

  private:
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
};

}  // namespace engine
