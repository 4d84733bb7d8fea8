/*
 * Answers whether a collider can be seen, judged by the pictures around it. ColliderSeen climbs
 * from the collider's object to the first one that draws or can be dragged, and ShowsInSubtree
 * then searches downwards from there. Nothing is stored, so each answer reflects the components as
 * they are at the call.
 */
#include "engine/input/PointerVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/DrawOrder.h"
#include "engine/input/PointerEvents.h"

namespace engine {

bool PointerVisibility::Draws(const GameObject* go) {
    // Switched-off drawing components count too, so an object with a hidden picture still ends the
    // climb in ColliderSeen instead of passing the question to its parent.
    for (const auto& c : go->components())
        if (dynamic_cast<const IDrawOrder*>(c.get())) return true;
    return false;
}

bool PointerVisibility::Shows(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* d = dynamic_cast<const IDrawOrder*>(c.get()); d && d->shownAlpha() > kClearAlpha)
            return true;
    return false;
}

bool PointerVisibility::ShowsInSubtree(const GameObject* go) {
    if (Shows(go)) return true;
    // activeSelf is enough on the way down: ColliderSeen starts from an object active in the
    // hierarchy, and each level below is tested before it is entered.
    for (const Transform* c : go->transform()->children())
        if (c->gameObject()->activeSelf() && ShowsInSubtree(c->gameObject())) return true;
    return false;
}

bool PointerVisibility::ColliderSeen(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        // A handle the player carries is judged by its own pictures, not by what it lies on.
        if (Draws(o) || IsDragHandle(o)) return ShowsInSubtree(o);
    }
    return true;
}

bool PointerVisibility::IsDragHandle(const GameObject* go) {
    for (const auto& c : go->components())
        if (dynamic_cast<const IBeginDragHandler*>(c.get()) ||
            dynamic_cast<const IDragHandler*>(c.get()))
            return true;
    return false;
}

}  // namespace engine
