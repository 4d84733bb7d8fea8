/*
 * Keeps the enabled canvases and turns their object trees into two views: a back-to-front draw
 * list, and a front-to-back search for what lies under the pointer. Both use the same canvas order
 * and opposite tree orders, so what is drawn last is tested first. The system registers itself
 * with the pointer input for its whole lifetime, and a hit is then passed up to the nearest object
 * that handles pointer events.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/input/PointerInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/PointerVisibility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

bool HasPointerHandler(const Component* c) {
    return dynamic_cast<const IPointerDownHandler*>(c) ||
           dynamic_cast<const IPointerUpHandler*>(c) ||
           dynamic_cast<const IPointerClickHandler*>(c) ||
           dynamic_cast<const IBeginDragHandler*>(c) || dynamic_cast<const IDragHandler*>(c) ||
           dynamic_cast<const IEndDragHandler*>(c);
}

// Calls f on go's subtree front to back: children last to first, each before its parent.
// f returns true to stop.
template <class F>
bool FrontToBack(GameObject* go, F&& f) {
    // An inactive object ends the descent, so its whole subtree is skipped. For a parent P with
    // children A and B the order is B, A, P.
    if (!go->activeInHierarchy()) return false;
    const auto& kids = go->transform()->children();
    for (size_t i = kids.size(); i-- > 0;)
        if (FrontToBack(kids[i]->gameObject(), f)) return true;
    return f(go);
}

// Parents come before their children and earlier siblings before later ones: P, A, B. This must
// stay the reverse of FrontToBack, or clicks would land on something other than what is seen on
// top.
template <class F>
void BackToFront(GameObject* go, F&& f) {
    if (!go->activeInHierarchy()) return;
    f(go);
    for (Transform* k : go->transform()->children()) BackToFront(k->gameObject(), f);
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
    world_.Service<PointerInput>().AddProvider(this);
}

CanvasSystem::~CanvasSystem() {
    world_.Service<PointerInput>().RemoveProvider(this);
}

void CanvasSystem::Add(Canvas* c) {
    // Adding a canvas twice keeps a single entry, so it is not drawn or tested twice.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void CanvasSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
}

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && !c->gameObject()->destroyRequested()) out.push_back(c);
    // The stable sort keeps canvases of equal sortingOrder in the order they were added, so their
    // overlap does not change from frame to frame.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

// Climbs from the hit graphic so that, for example, a label inside a button reaches the button.
// Disabled handlers are passed over.
GameObject* CanvasSystem::HandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && HasPointerHandler(c.get())) return o;
        // The canvas object's own components have been checked by now; the climb stops here so
        // that objects outside the canvas do not receive its clicks.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool CanvasSystem::CoversCanvas(const UiRect& rect, Vector2 canvasSize) {
    // Lets rounding in the layout leave an edge up to half a unit short: on a width of 1920, a
    // right edge at 1919.5 still covers.
    constexpr float kSlack = 0.5f;  // canvas units
    return rect.min.x <= kSlack && rect.min.y <= kSlack && rect.max.x >= canvasSize.x - kSlack &&
           rect.max.y >= canvasSize.y - kSlack;
}

Graphic* CanvasSystem::Raycast(Vector2 screenPosition, bool* cover) const {
    *cover = false;
    std::vector<Canvas*> list = canvases();
    // The list is sorted back to front, so it is walked from its end to test the front canvas
    // first.
    for (size_t i = list.size(); i-- > 0;) {
        Canvas* canvas = list[i];
        Vector2 p = canvas->ScreenToCanvas(screenPosition);
        Vector2 size = canvas->canvasSize();
        Graphic* hit = nullptr;
        FrontToBack(canvas->gameObject(), [&](GameObject* go) {
            for (Graphic* g : go->GetComponents<Graphic>()) {
                if (!g->enabled()) continue;
                const float alpha = g->drawnAlpha();
                if (alpha <= PointerVisibility::kClearAlpha) continue;  // not seen
                RectTransform::Layout l = RectTransform::LayoutOf(go);
                UiRect rect = l.ToCanvas(l.rect);
                // The graphic catches the pointer only if its own flag and every enabled group
                // above it agree. Otherwise it may still count as a cover below.
                if (g->raycastTarget() && CanvasGroup::BlocksRaycastsAbove(go) &&
                    rect.Contains(p)) {
                    hit = g;
                    return true;
                }
                // A graphic that lets the pointer through but is opaque enough and fills the
                // canvas hides all that is behind it, so the search ends here, and canvases
                // further back are not tried either.
                if (alpha >= PointerVisibility::kCoverAlpha && CoversCanvas(rect, size)) {
                    hit = g;
                    *cover = true;
                    return true;
                }
            }
            return false;
        });
        if (hit) return hit;
    }
    return nullptr;
}

Graphic* CanvasSystem::RaycastGraphic(Vector2 screenPosition) const {
    bool cover = false;
    return Raycast(screenPosition, &cover);
}

GameObject* CanvasSystem::HitTest(Vector2 screenPosition) {
    bool cover = false;
    Graphic* g = Raycast(screenPosition, &cover);
    if (!g) return nullptr;
    // A cover that does not catch the pointer stops the press without passing it on.
    if (cover) return g->gameObject();
    // A graphic with no handler above it is still returned, so it takes the press instead of what
    // lies behind it.
    GameObject* handler = HandlerObject(g->gameObject());
    return handler ? handler : g->gameObject();
}

std::vector<CanvasSystem::DrawItem> CanvasSystem::DrawList() const {
    std::vector<DrawItem> out;
    for (Canvas* canvas : canvases()) {
        BackToFront(canvas->gameObject(), [&](GameObject* go) {
            for (Graphic* g : go->GetComponents<Graphic>()) {
                // Only disabled graphics are left out; faded ones stay in the list with their
                // alpha, unlike in Raycast.
                if (!g->enabled()) continue;
                RectTransform::Layout l = RectTransform::LayoutOf(go);
                out.push_back({canvas, g, l.ToCanvas(l.rect), g->drawnAlpha()});
            }
        });
    }
    return out;
}

}  // namespace engine
