/*
 * Answers what the enabled groups around an object add up to by walking from it to the root on
 * every call; no result is stored, so a changed group or parent counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

namespace {
// The walk includes go's own groups. A null go visits nothing, leaving the neutral answers: alpha
// 1 and true.
template <class F>
void ForGroupsAbove(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled()) f(*g);
}
}  // namespace

float CanvasGroup::AlphaAbove(const GameObject* go) {
    float a = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForGroupsAbove(go, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::BlocksRaycastsAbove(const GameObject* go) {
    bool on = true;
    ForGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts_; });
    return on;
}

bool CanvasGroup::InteractableAbove(const GameObject* go) {
    bool on = true;
    ForGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

void CanvasGroup::Read(const Settings& s) {
    s.Get("alpha", alpha_);
    s.Get("interactable", interactable_);
    s.Get("blocksRaycasts", blocksRaycasts_);
}

}  // namespace engine
