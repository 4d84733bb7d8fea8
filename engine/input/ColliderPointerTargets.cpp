/*
 * Finds which object a pointer position hits among the 2D colliders. Collect turns the screen
 * point into a scene point through the main camera, queries physics, drops unseen colliders and
 * sorts the rest front to back. HitTest then looks for an object that handles pointer events,
 * while FrontMostCollider takes the first hit whether it handles any or not. Both refill the
 * shared hits_, so its content is valid only for the latest position.
 */
#include "engine/input/ColliderPointerTargets.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/input/DrawOrder.h"
#include "engine/input/PointerVisibility.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

bool ColliderPointerTargets::HasPointerHandler(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        Component* p = c.get();
        if (dynamic_cast<IPointerDownHandler*>(p) || dynamic_cast<IPointerUpHandler*>(p) ||
            dynamic_cast<IPointerClickHandler*>(p) || dynamic_cast<IBeginDragHandler*>(p) ||
            dynamic_cast<IDragHandler*>(p) || dynamic_cast<IEndDragHandler*>(p))
            return true;
    }
    return false;
}

int ColliderPointerTargets::DrawOrderOf(const GameObject* go) {
    bool any = false;
    int best = 0;
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* d = dynamic_cast<const IDrawOrder*>(c.get())) {
            // The first order found replaces the initial 0, so orders -5 and -3 give -3 rather
            // than 0. An object that draws nothing counts as 0.
            best = any ? std::max(best, d->drawOrder()) : d->drawOrder();
            any = true;
        }
    }
    return best;
}

void ColliderPointerTargets::Collect(Vector2 screenPosition) {
    hits_.clear();
    Camera* cam = Camera::MainOf(world_);
    // hits_ is already cleared, so without a main camera both callers return null.
    if (!cam) return;
    Vector3 p = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    world_.Service<Physics2D>().PointQueryAll(p.xy(), hits_);
    // What cannot be seen is not there for the pointer: it neither takes nor stops a press.
    std::erase_if(hits_,
                  [](Collider2D* c) { return !PointerVisibility::ColliderSeen(c->gameObject()); });
    if (hits_.size() < 2) return;
    // Tree order of the objects involved (presses are rare; one walk is fine).
    order_.clear();
    world_.Walk(
        [&](GameObject* go) {
            order_.push_back(go);
            return true;
        },
        false);
    auto treeIndex = [&](const GameObject* go) {
        return std::find(order_.begin(), order_.end(), go) - order_.begin();
    };
    // Higher draw order comes first, and on a tie the object later in the tree. Two colliders on
    // one object compare equal and keep the query's order.
    std::stable_sort(hits_.begin(), hits_.end(), [&](Collider2D* a, Collider2D* b) {
        int da = DrawOrderOf(a->gameObject()), db = DrawOrderOf(b->gameObject());
        if (da != db) return da > db;
        return treeIndex(a->gameObject()) > treeIndex(b->gameObject());
    });
}

GameObject* ColliderPointerTargets::HitTest(Vector2 screenPosition) {
    Collect(screenPosition);
    // Each collider's parents are searched before the next collider behind it, so a child's
    // collider can serve a handler on its parent. A collider with no handler up its chain lets the
    // search go on to the one behind.
    for (Collider2D* c : hits_)
        for (Transform* t = c->transform(); t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (go->activeInHierarchy() && !go->destroyRequested() && HasPointerHandler(go))
                return go;
        }
    return nullptr;
}

GameObject* ColliderPointerTargets::FrontMostCollider(Vector2 screenPosition) {
    Collect(screenPosition);
    return hits_.empty() ? nullptr : hits_.front()->gameObject();
}

}  // namespace engine
