/*
 * Turns polled pointer actions into calls on components. Input gathers the actions of all sources,
 * and Apply converts each to screen pixels and passes it to Press, Move or Release. Press chooses
 * two separate receivers, one for the handler interfaces and one for the OnMouse* calls, and the
 * rest of the gesture goes to those two wherever the pointer travels. The dragging flags then
 * decide which drag calls are owed, and EndFrame clears the per-frame flags.
 */
#include "engine/input/PointerInput.h"
#include "engine/core/ErrorBoundary.h"

#include <algorithm>

#include "engine/input/Camera.h"

namespace engine {

PointerInput::PointerInput(World& world) : world_(world), colliders_(world) {
    // First in the list, so scripted actions apply before those of sources added later in the same
    // frame.
    sources_.push_back(&script_);
    AddProvider(&colliders_);
    world_.AddSystem(this);
}

PointerInput::~PointerInput() {
    world_.RemoveSystem(this);
}

PointerInput& PointerInput::Current() {
    return World::Get().Service<PointerInput>();
}

// A source already in the list is ignored; a second entry would have it polled twice a frame.
void PointerInput::AddSource(PointerSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void PointerInput::RemoveSource(PointerSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void PointerInput::AddProvider(PointerTargetProvider* p) {
    if (std::find(providers_.begin(), providers_.end(), p) != providers_.end()) return;
    providers_.push_back(p);
    // The stable sort leaves providers of equal priority in the order they were added. Priorities
    // are compared only here, so one that changes later has no effect until the next provider is
    // added.
    std::stable_sort(providers_.begin(), providers_.end(),
                     [](auto* a, auto* b) { return a->priority() > b->priority(); });
}

void PointerInput::RemoveProvider(PointerTargetProvider* p) {
    providers_.erase(std::remove(providers_.begin(), providers_.end(), p), providers_.end());
}

Vector3 PointerInput::worldPosition() const {
    Camera* cam = Camera::MainOf(world_);
    if (!cam) return {position_.x, position_.y, 0};
    Vector3 w = cam->ScreenToWorldPoint({position_.x, position_.y, 0});
    return {w.x, w.y, 0};
}

// Copies the current state, so callers update position_, delta_ and pressTarget_ before calling
// it.
PointerEventData PointerInput::EventData() const {
    PointerEventData e;
    e.screenPosition = position_;
    e.worldPosition = worldPosition();
    e.pressScreenPosition = pressPosition_;
    e.delta = delta_;
    e.pressed = pressTarget_.get();
    e.dragging = dragging_;
    return e;
}

// fromColliders tells the caller whether the scene's own provider answered, which is how Press and
// Release know if something else took the point.
GameObject* PointerInput::HitTest(Vector2 screen, bool* fromColliders) {
    *fromColliders = false;
    for (PointerTargetProvider* p : providers_) {
        if (world_.paused() && !p->answersWhilePaused()) continue;
        if (GameObject* go = p->HitTest(screen)) {
            *fromColliders = p == &colliders_;
            return go;
        }
    }
    return nullptr;
}

template <class I, class F>
void PointerInput::Send(GameObject* go, const char* call, F&& f) {
    if (!go || !go->activeInHierarchy()) return;
    const auto& comps = go->components();
    // Goes by index and rereads the size at each step, because a handler may add components while
    // the list is being walked.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;  // checked at every call
        if (I* h = dynamic_cast<I*>(c)) ErrorBoundary::Guard(c, call, [&] { f(h); });
    }
}

const std::vector<std::pair<Component*, IDragHandler*>>& PointerInput::DragHandlersOf(
    GameObject* go) {
    auto& cache = dragHandlers_;
    // Rebuilt only for another object or a changed tree, which spares the casts on each move.
    // Switched-off handlers are listed too, since Move tests them just before each call.
    if (cache.go != go || cache.version != world_.structureVersion()) {
        cache.go = go;
        cache.version = world_.structureVersion();
        cache.handlers.clear();
        for (const auto& c : go->components())
            if (auto* h = dynamic_cast<IDragHandler*>(c.get()))
                cache.handlers.push_back({c.get(), h});
    }
    return cache.handlers;
}

template <class I>
bool PointerInput::Has(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// Needs no interface cast, unlike Send: the OnMouse* methods are called on Component itself.
template <class F>
void PointerInput::SendMouse(GameObject* go, const char* call, F&& f) {
    if (!go || !go->activeInHierarchy()) return;
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->isActiveAndEnabled()) ErrorBoundary::Guard(c, call, [&] { f(c); });
    }
}

void PointerInput::Press(Vector2 p) {
    if (held_) Release(position_);  // a lost release: close the old gesture first
    // Taken before position_ is overwritten: a pointer last at (100, 100) and pressed at (130,
    // 100) gives (30, 0).
    delta_ = p - position_;
    position_ = p;
    pressPosition_ = p;
    pressedThisFrame_ = true;
    held_ = true;
    dragging_ = false;
    dragDelivered_ = false;
    bool fromColliders = false;
    GameObject* target = HitTest(p, &fromColliders);
    // Stored before any handler runs, so the event data already names it. A press on nothing
    // stores null and so forgets the previous target.
    pressTarget_ = target;
    // A press the UI took never reaches the scene's colliders.
    // Nothing of a paused game's scene takes a press.
    mouseTarget_ =
        ((target && !fromColliders) || world_.paused()) ? nullptr : colliders_.FrontMostCollider(p);
    PointerEventData e = EventData();
    Send<IPointerDownHandler>(target, "OnPointerDown",
                              [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
    SendMouse(mouseTarget_.get(), "OnMouseDown", [](Component* c) { c->OnMouseDown(); });
}

void PointerInput::Move(Vector2 p) {
    delta_ = p - position_;
    position_ = p;
    // Without a press, only the position and delta are updated.
    if (!held_) return;
    GameObject* target = pressTarget_.get();
    if (!dragging_) {
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        if ((p - pressPosition_).sqrMagnitude() < dragThreshold * dragThreshold) return;
        dragging_ = true;
        // Decided once per gesture: dragging_ is already set, so a drag handler switched on later
        // does not join this drag.
        dragDelivered_ = Has<IBeginDragHandler>(target) || Has<IDragHandler>(target) ||
                         Has<IEndDragHandler>(target);
        if (!dragDelivered_) return;
        // The move that starts the drag carries on below, so OnBeginDrag and the first OnDrag come
        // from the same move.
        PointerEventData e = EventData();
        Send<IBeginDragHandler>(target, "OnBeginDrag",
                                [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
    }
    if (!dragDelivered_) return;
    PointerEventData e = EventData();
    // Fetched again because OnBeginDrag may have destroyed or switched off the object.
    target = pressTarget_.get();
    if (!target || !target->activeInHierarchy()) return;
    const auto& handlers = DragHandlersOf(target);
    for (size_t i = 0; i < handlers.size(); ++i) {
        // Copied out of the list, which may be rebuilt before this step ends.
        auto [c, h] = handlers[i];
        if (!c->isActiveAndEnabled()) continue;  // checked at every call
        ErrorBoundary::Guard(c, "OnDrag", [&] { h->OnDrag(e); });
        // A handler that changed the object's components ends the walk over the old list.
        if (dragHandlers_.version != world_.structureVersion()) {
            // This refills the same vector that handlers refers to, so the index must be moved to
            // c's new place. If B in the list A, B, C removes A, the list becomes B, C, i becomes
            // 0 and C is next.
            const auto& fresh = DragHandlersOf(target);
            auto at = std::find_if(fresh.begin(), fresh.end(),
                                   [&](const auto& x) { return x.first == c; });
            if (at == fresh.end()) break;
            i = static_cast<size_t>(at - fresh.begin());
        }
    }
}

void PointerInput::Release(Vector2 p) {
    if (!held_) return;
    delta_ = p - position_;
    position_ = p;
    // Cleared before any handler runs, so code called from OnPointerUp already sees the pointer as
    // up.
    held_ = false;
    releasedThisFrame_ = true;
    GameObject* target = pressTarget_.get();
    // One snapshot serves all three calls below. It is taken while dragging_ is still set, so a
    // click handler can tell that the gesture was a drag.
    PointerEventData e = EventData();
    Send<IPointerUpHandler>(target, "OnPointerUp",
                            [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    if (target) {
        bool fromColliders = false;
        // Tested after OnPointerUp, so what that handler hides or moves counts. A drag does not
        // cancel the click: ending over the same object sends OnPointerClick before OnEndDrag.
        if (HitTest(p, &fromColliders) == target)
            Send<IPointerClickHandler>(target, "OnPointerClick",
                                       [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    }
    if (dragging_ && dragDelivered_)
        Send<IEndDragHandler>(pressTarget_.get(), "OnEndDrag",
                              [&](IEndDragHandler* h) { h->OnEndDrag(e); });
    dragging_ = false;
    dragDelivered_ = false;
    if (GameObject* m = mouseTarget_.get()) {
        // Released where the collider still shows, with nothing above it taking the point.
        bool fromColliders = false;
        GameObject* over = HitTest(p, &fromColliders);
        // FrontMostCollider looks at colliders alone, so the HitTest result is needed to rule out
        // a UI element above them.
        if ((!over || fromColliders) && colliders_.FrontMostCollider(p) == m)
            SendMouse(m, "OnMouseUpAsButton", [](Component* c) { c->OnMouseUpAsButton(); });
        // Sent wherever the release happens. The reference is read again because OnMouseUpAsButton
        // may have destroyed the object.
        SendMouse(mouseTarget_.get(), "OnMouseUp", [](Component* c) { c->OnMouseUp(); });
    }
    // Only this one is reset; pressTarget_ stays so that pressedObject() can still name the last
    // press.
    mouseTarget_.reset();
}

void PointerInput::Apply(const PointerAction& a) {
    Vector2 p = a.position;
    if (a.space == PointerSpace::Scene) {
        Camera* cam = Camera::MainOf(world_);
        // With no main camera the scene position is used as pixels unchanged.
        if (cam) {
            Vector3 s = cam->WorldToScreenPoint({p.x, p.y, 0});
            p = {s.x, s.y};
        }
    }
    switch (a.kind) {
        case PointerActionKind::Press:
            Press(p);
            break;
        case PointerActionKind::Move:
            Move(p);
            break;
        case PointerActionKind::Release:
            Release(p);
            break;
    }
}

void PointerInput::Input() {
    due_.clear();
    // Polling ends before anything applies, so an action that a handler pushes onto the script
    // waits for the next input phase.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Poll(world_, due_);
    for (const PointerAction& a : due_) Apply(a);
    due_.clear();
    // Held on from an earlier frame: the pressed collider hears about it every frame.
    if (held_ && !pressedThisFrame_ && !world_.paused())
        SendMouse(mouseTarget_.get(), "OnMouseDrag", [](Component* c) { c->OnMouseDrag(); });
}

void PointerInput::EndFrame() {
    // Must stay set through the input phase, where it keeps OnMouseDrag from following OnMouseDown
    // in the same frame.
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
}

}  // namespace engine
