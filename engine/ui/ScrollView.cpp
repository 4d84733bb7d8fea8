#include "engine/ui/ScrollView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollView);

namespace {
// How far (canvas units) the content must move along one axis so it covers the view, or,
// when it is smaller, sits at the view's start edge (left, or top for the vertical axis).
float Correction(float cmin, float cmax, float vmin, float vmax, bool startAtMax) {
    if (cmax - cmin <= vmax - vmin) return startAtMax ? vmax - cmax : vmin - cmin;
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0;
}
}  // namespace

RectTransform* ScrollView::content() const {
    Transform* t = contentPath_.empty() ? nullptr : transform()->Find(contentPath_);
    return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void ScrollView::ScrollBy(Vector2 screenDelta) {
    RectTransform* c = content();
    if (!c || !scrolling_ || !isActiveAndEnabled()) return;
    Canvas* canvas = c->canvas();
    float factor = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels to the content's own layout units (the scales above it).
    RectTransform::Layout l = RectTransform::LayoutOf(c->gameObject());
    Vector3 ls = c->transform()->localScale();
    Vector2 parentScale{ls.x != 0 ? l.scale.x / ls.x : 1, ls.y != 0 ? l.scale.y / ls.y : 1};
    Vector2 d = screenDelta / factor;
    Vector2 pos = c->anchoredPosition();
    if (horizontal_ && parentScale.x != 0) pos.x += d.x / parentScale.x;
    if (vertical_ && parentScale.y != 0) pos.y += d.y / parentScale.y;
    c->SetAnchoredPosition(pos);

    UiRect cr = c->canvasRect();
    UiRect vr =
        RectTransform::LayoutOf(gameObject()).ToCanvas(RectTransform::LayoutOf(gameObject()).rect);
    Vector2 fix{0, 0};
    if (horizontal_) fix.x = Correction(cr.min.x, cr.max.x, vr.min.x, vr.max.x, false);
    if (vertical_) fix.y = Correction(cr.min.y, cr.max.y, vr.min.y, vr.max.y, true);
    if (parentScale.x != 0) pos.x += fix.x / parentScale.x;
    if (parentScale.y != 0) pos.y += fix.y / parentScale.y;
    c->SetAnchoredPosition(pos);
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging_ = scrolling_;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!scrolling_) return;
    ScrollBy(e.delta);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollView::Read(const Settings& s) {
    s.Get("content", contentPath_);
    s.Get("horizontal", horizontal_);
    s.Get("vertical", vertical_);
    s.Get("scrolling", scrolling_);
}

}  // namespace engine
