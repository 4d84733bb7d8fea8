/*
 * Owns the game objects, runs their component hooks and drives each frame through its phases.
 * Objects are created live, or staged without hooks and then committed as whole trees; roots_ and
 * the child lists give the tree, while objects_ holds ownership. Components get a rising order
 * number on joining, which keeps the hook lists and the start queue sorted so that a pass can
 * merge them. Destruction is queued and carried out at flush points in the frame. Flags are set
 * before the hook they stand for, so a hook that calls back in does not run twice.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoading.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

// The newest world becomes the current one. Its placeholder scene gives objects created before a
// load a handle to belong to.
World::World() : scenes_(std::make_unique<SceneLoading>(*this)) {
    activeScene_ = Scene{nextSceneHandle_++, "Untitled", -1};
    g_current = this;
}

World::~World() {
    // Tear down without calling game code twice: every live object gets OnDisable/OnDestroy.
    flushing_ = true;
    // A copy, because DestroyNow erases from roots_ while it still goes through the list it was
    // given.
    DestroyNow(std::vector<GameObject*>(roots_));
    staged_.clear();
    scenes_->Clear();
    objects_.clear();
    while (!services_.empty()) services_.pop_back();  // newest first: it may use older ones
    // A world made current in the meantime stays current.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

// For callers that cannot do without a world; Current returns null instead.
World& World::Get() {
    if (!g_current) throw MissingObject("no world is running");
    return *g_current;
}

void World::MakeCurrent() {
    g_current = this;
}

// ---------------------------------------------------------------------------------------
// Objects

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    // Live at once, as there are no components whose hooks could be due; those added later go
    // through OnComponentAdded.
    go->live_ = true;
    objects_.push_back(std::move(owned));
    StructureChanged();
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // Under an inactive parent the new object is inactive too, so components added to it wait
        // for Activate before they awake.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        go->sceneHandle_ = activeScene_.handle;
        roots_.push_back(go);
        go->activeInHierarchy_ = true;
    }
    return go;
}

// live_ stays unset, so adding components or switching the object on and off records state without
// running hooks until CommitStaged.
GameObject* World::NewStagedObject(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    staged_.push_back(std::move(owned));
    return go;
}

void World::DiscardStaged() {
    // Staged objects never ran any hook; drop them quietly.
    staged_.clear();
}

void World::CommitStaged(const std::vector<GameObject*>& roots, int sceneHandle,
                         Transform* parent) {
    // Only the given trees go live; anything else staged (prefab checks) is dropped.
    StructureChanged();
    // Works in three rounds: take ownership and enlist, link the roots, then run hooks. A hook in
    // the first tree can therefore already find the other trees.
    std::vector<GameObject*> keep;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        keep.push_back(g);
        for (Transform* t : g->transform_.children_) collect(t->gameObject());
    };
    for (GameObject* r : roots) collect(r);
    // Sorted by address for the binary search below.
    std::sort(keep.begin(), keep.end());
    for (auto& o : staged_) {
        if (!std::binary_search(keep.begin(), keep.end(), o.get())) continue;
        o->live_ = true;
        // Goes through staged_ in creation order, so order numbers follow creation and not the
        // shape of the tree.
        for (auto& c : o->components_) Enlist(c.get());
        objects_.push_back(std::move(o));
    }
    staged_.clear();
    for (GameObject* r : roots) {
        if (parent) {
            r->transform_.parent_ = parent;
            parent->children_.push_back(&r->transform_);
        } else {
            r->sceneHandle_ = sceneHandle;
            roots_.push_back(r);
        }
    }
    for (GameObject* r : roots) {
        bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
        // Collected afresh for each root, just before its hooks, so that changes made by an
        // earlier root's hooks are taken into account. No list for switched-off objects is needed,
        // as none of these were on before.
        std::vector<GameObject*> on;
        UpdateActiveInHierarchy(r, parentActive, &on, nullptr);
        for (GameObject* go : on) Activate(go);
    }
}

GameObject* World::Instantiate(std::string_view prefab, Transform* parent) {
    return scenes_->Instantiate(prefab, parent);
}

GameObject* World::InstantiateFromText(std::string_view text, std::string_view file,
                                       Transform* parent) {
    return scenes_->InstantiateFromText(text, file, parent);
}

// Survival is marked on the root's scene handle alone. The object stays in roots_, so look-ups
// still find it.
void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform_.parent_) {
        Log::Warning(Str("DontDestroyOnLoad only works for root objects: ", go->path()));
        return;
    }
    go->sceneHandle_ = kKeptAlive;
}

// Takes effect at the next flush. The flag keeps the object in the queue once and hides it from
// look-ups straight away; its children are flagged when DestroyNow collects the tree.
void World::Destroy(GameObject* go) {
    if (!go || go->destroyRequested_) return;
    go->destroyRequested_ = true;
    StructureChanged();
    destroyQueue_.push_back(go);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    StructureChanged();
    componentDestroyQueue_.push_back(c);
}

// Catches a new component up with an object that is already running. On an inactive object it is
// only enlisted, and Activate does the rest later.
void World::OnComponentAdded(Component* c) {
    GameObject* go = c->owner_;
    if (!go->live_) return;  // staged: hooks run when the scene is committed
    StructureChanged();
    Enlist(c);
    if (go->activeInHierarchy_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            ErrorBoundary::Guard(c, "Awake", [&] { c->Awake(); });
        }
        // Tested again after Awake, which may have disabled the component, switched the object off
        // or asked for destruction.
        if (c->enabled_ && go->activeInHierarchy_ && !c->live_ && !c->destroyRequested_) {
            c->live_ = true;
            QueueStart(c);
            ErrorBoundary::Guard(c, "OnEnable", [&] { c->OnEnable(); });
        }
    }
}

// enabled_ is the wish, live_ the state: OnEnable was called and OnDisable has not yet followed.
// On an inactive object just the wish is stored, and Activate reads it later.
void World::SetComponentEnabled(Component* c, bool on) {
    if (c->enabled_ == on) return;
    c->enabled_ = on;
    StructureChanged();
    GameObject* go = c->owner_;
    if (!go || !go->live_ || !go->activeInHierarchy_) return;
    if (on && !c->live_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            ErrorBoundary::Guard(c, "Awake", [&] { c->Awake(); });
        }
        c->live_ = true;
        QueueStart(c);
        ErrorBoundary::Guard(c, "OnEnable", [&] { c->OnEnable(); });
    } else if (!on && c->live_) {
        c->live_ = false;
        ErrorBoundary::Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

// Settles the flags of the whole subtree and only lists what changed, parents before children, so
// the caller runs hooks against a consistent tree. For example, switching off a parent lists an
// active child as off, but not a child that was already off by itself.
void World::UpdateActiveInHierarchy(GameObject* go, bool parentActive, std::vector<GameObject*>* on,
                                    std::vector<GameObject*>* off) {
    bool now = parentActive && go->activeSelf_;
    if (now != go->activeInHierarchy_ || (now && on && !go->live_)) {
        go->activeInHierarchy_ = now;
        StructureChanged();
        if (now && on) on->push_back(go);
        if (!now && off) off->push_back(go);
    } else if (now && on) {
        // Committed objects: newly live, still need their hooks.
        bool needs = false;
        for (auto& c : go->components_)
            if (!c->awoken_ || (c->enabled_ && !c->live_)) needs = true;
        if (needs) on->push_back(go);
    }
    // Goes on below an unchanged object as well: a freshly committed tree may hold objects that
    // need hooks further down.
    for (Transform* t : go->transform_.children_)
        UpdateActiveInHierarchy(t->gameObject(), now, on, off);
}

void World::Activate(GameObject* go) {
    // Awake then OnEnable, back to back per component. A hook may switch the object off
    // again; later components then wait for the next activation.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!go->activeInHierarchy_) break;
        if (c->destroyRequested_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            ErrorBoundary::Guard(c, "Awake", [&] { c->Awake(); });
        }
        if (c->enabled_ && !c->live_ && go->activeInHierarchy_) {
            c->live_ = true;
            QueueStart(c);
            ErrorBoundary::Guard(c, "OnEnable", [&] { c->OnEnable(); });
        }
    }
}

// Leaves enabled_ alone, so Activate can bring back the same components. Routines stop even for
// components that are not live; disabling a single component through SetComponentEnabled does not
// stop them.
void World::Deactivate(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        routines_.StopAllOf(c);
        if (c->live_) {
            c->live_ = false;
            ErrorBoundary::Guard(c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
}

void World::SetObjectActive(GameObject* go, bool on) {
    if (go->activeSelf_ == on) return;
    go->activeSelf_ = on;
    StructureChanged();
    if (!go->live_) return;
    bool parentActive =
        go->transform_.parent_ ? go->transform_.parent_->gameObject()->activeInHierarchy_ : true;
    // A hook that switches objects while this runs gets lists of its own.
    std::vector<GameObject*> ownOn, ownOff;
    // The outermost call reuses the member lists to save allocations. A nested call must not,
    // since the outer loops are still walking them.
    bool outer = !switching_;
    std::vector<GameObject*>& turnedOn = outer ? switchedOn_ : ownOn;
    std::vector<GameObject*>& turnedOff = outer ? switchedOff_ : ownOff;
    turnedOn.clear();
    turnedOff.clear();
    switching_ = true;
    UpdateActiveInHierarchy(go, parentActive, &turnedOn, &turnedOff);
    for (GameObject* g : turnedOff) Deactivate(g);
    for (GameObject* g : turnedOn) Activate(g);
    // A nested call leaves the flag set, or the next one would take the outer call's lists.
    if (outer) switching_ = false;
}

// Changes links, watch counts and active state; the pose is left to Transform::SetParent.
void World::Reparent(GameObject* go, Transform* newParent) {
    Transform& t = go->transform_;
    // Read while the old parent link is still in place.
    int scene = go->scene();
    StructureChanged();
    // The subtree's watches leave the old parents here and join the new ones after the relink.
    // With 3 watches below, each old parent drops by 3 and each new one gains 3; doing both on one
    // side of the relink would corrupt the counts.
    t.AddWatchedToParents(-static_cast<int64_t>(t.watchedBelow_));
    if (t.parent_) {
        auto& sib = t.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &t), sib.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
    }
    t.parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(&t);
    } else {
        // A child taken out of a kept-alive tree joins the active scene instead of staying kept
        // alive; otherwise it stays in the scene it was in.
        go->sceneHandle_ = scene == kKeptAlive ? activeScene_.handle : scene;
        roots_.push_back(go);
    }
    t.AddWatchedToParents(t.watchedBelow_);
    // A staged object just gets new links; its hooks wait for the commit.
    if (go->live_) {
        bool parentActive = newParent ? newParent->gameObject()->activeInHierarchy_ : true;
        std::vector<GameObject*> turnedOn, turnedOff;
        UpdateActiveInHierarchy(go, parentActive, &turnedOn, &turnedOff);
        for (GameObject* g : turnedOff) Deactivate(g);
        for (GameObject* g : turnedOn) Activate(g);
        hierarchyChanged.Raise(go);
    }
}

void World::DestroyComponentNow(Component* c) {
    StructureChanged();
    routines_.StopAllOf(c);
    if (c->live_) {
        c->live_ = false;
        ErrorBoundary::Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_) ErrorBoundary::Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    // The lists hold plain pointers, so the component must leave them before the erase below frees
    // it.
    Unlist([c](const Component* x) { return x == c; });
    auto& own = c->owner_->components_;
    own.erase(std::remove_if(own.begin(), own.end(), [&](auto& p) { return p.get() == c; }),
              own.end());
    StructureChanged();  // a look-up made by its OnDestroy may have seen it
}

void World::DestroyNow(GameObject* go) {
    DestroyNow(std::vector<GameObject*>{go});
}

// Handles several trees as one step: the OnDisable hooks of all of them run before the first
// OnDestroy, and memory is freed last, so hooks can still reach other objects of the dying trees.
void World::DestroyNow(const std::vector<GameObject*>& tops) {
    // OnDisable parent first for every tree, as a deactivation would; then OnDestroy, children
    // first.
    StructureChanged();
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* t : g->transform_.children_) collect(t->gameObject());
    };
    for (GameObject* go : tops) collect(go);
    for (GameObject* g : subtree) {
        g->destroyRequested_ = true;
        if (g->activeInHierarchy_) Deactivate(g);
        g->activeInHierarchy_ = false;
    }
    std::function<void(GameObject*)> destroyPostOrder = [&](GameObject* g) {
        for (Transform* t : g->transform_.children_) destroyPostOrder(t->gameObject());
        for (auto& c : g->components_) {
            Component* comp = c.get();
            // Needed again although Deactivate stops routines: an inactive object skipped it, and
            // a hook may have started new ones since.
            routines_.StopAllOf(comp);
            if (comp->awoken_) ErrorBoundary::Guard(comp, "OnDestroy", [&] { comp->OnDestroy(); });
        }
    };
    for (GameObject* go : tops) destroyPostOrder(go);
    // Unlink and free.
    for (GameObject* go : tops) {
        Transform& t = go->transform_;
        // Only the top needs this: the parents outside the tree lose its watches, and the counts
        // inside die with it.
        t.AddWatchedToParents(-static_cast<int64_t>(t.watchedBelow_));
        if (t.parent_) {
            auto& sib = t.parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), &t), sib.end());
        } else {
            roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
        }
    }
    // Sorted by address so that the filters below can test membership by binary search.
    std::vector<GameObject*> dead(subtree);
    std::sort(dead.begin(), dead.end());
    auto isDead = [&](GameObject* g) { return std::binary_search(dead.begin(), dead.end(), g); };
    // Before anything is freed, because the test reads the owner of each listed component.
    Unlist([&](const Component* c) { return isDead(c->owner_); });
    // An object inside the tree may have been queued for itself; its entry would dangle.
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), isDead),
                        destroyQueue_.end());
    componentDestroyQueue_.erase(
        std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                       [&](Component* c) { return isDead(c->owner_); }),
        componentDestroyQueue_.end());
    // Frees the objects. Each transform's destructor removes it from movedTransforms_ if it is
    // listed there.
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [&](auto& p) { return isDead(p.get()); }),
        objects_.end());
    StructureChanged();  // look-ups made by the hooks above may have seen the trees
}

void World::FlushDestroyed() {
    // A hook that asks for a flush during one returns here; the running loop picks up what it
    // queued.
    if (flushing_) return;
    flushing_ = true;
    // Runs until both queues are empty, so what an OnDestroy hook destroys goes in the same flush.
    // Waiting components are served before the next object.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        if (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.front();
            // Taken out before the hooks run, as they may change the queue.
            componentDestroyQueue_.erase(componentDestroyQueue_.begin());
            DestroyComponentNow(c);
            continue;
        }
        GameObject* go = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        DestroyNow(go);
    }
    flushing_ = false;
}

// Hands over the list and clears the flags, so the next change of a transform lists it again. Old
// contents of the caller's vector are dropped.
void World::TakeMovedTransforms(std::vector<Transform*>& into) {
    into.clear();
    into.swap(movedTransforms_);  // both keep their room: no allocation once grown
    for (Transform* t : into) t->moved_ = false;
}

void World::ForgetMoved(Transform* t) {
    movedTransforms_.erase(std::remove(movedTransforms_.begin(), movedTransforms_.end(), t),
                           movedTransforms_.end());
}

// ---------------------------------------------------------------------------------------
// Look-up

void World::Walk(GameObject* go, const std::function<bool(GameObject*)>& f, bool includeInactive,
                 bool& go_on) const {
    // One flag is shared by the whole recursion: once f returns false, siblings and remaining
    // roots are skipped too.
    if (!go_on) return;
    // Cuts off the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !go->activeInHierarchy_) return;
    if (!f(go)) {
        go_on = false;
        return;
    }
    for (Transform* t : go->transform_.children_) Walk(t->gameObject(), f, includeInactive, go_on);
}

void World::Walk(const std::function<bool(GameObject*)>& f, bool includeInactive) const {
    bool go_on = true;
    for (GameObject* r : roots_) Walk(r, f, includeInactive, go_on);
}

std::vector<GameObject*> World::Roots(int sceneHandle) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (r->sceneHandle_ == sceneHandle) out.push_back(r);
    return out;
}

std::vector<GameObject*> World::AllRoots() const {
    return roots_;
}

// Finds active objects whose last name matches, then compares the names above by climbing the
// parents. "a/b" matches at any depth, while "/a/b" needs a to be a root. An empty path or a lone
// slash gives null, and one trailing slash is ignored.
GameObject* World::FindPath(std::string_view path) const {
    std::vector<std::string_view> segs;
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    while (!path.empty()) {
        size_t s = path.find('/');
        segs.push_back(path.substr(0, s));
        if (s == std::string_view::npos) break;
        path.remove_prefix(s + 1);
    }
    if (segs.empty()) return nullptr;
    GameObject* found = nullptr;
    Walk(
        [&](GameObject* go) {
            if (go->destroyRequested_ || go->name_ != segs.back()) return true;
            const Transform* t = go->transform_.parent_;
            // Runs from the second-last segment down to 0; for three segments i takes the values 1
            // and 0.
            for (size_t i = segs.size() - 1; i-- > 0;) {
                if (!t || t->gameObject()->name_ != segs[i]) return true;
                t = t->parent_;
            }
            // A parent left over means the match does not begin at a root.
            if (rooted && t) return true;
            found = go;
            return false;
        },
        false);
    return found;
}

// Returns the first match in tree order, parents before children. Objects waiting for destruction
// are skipped, though their children are still visited.
GameObject* World::FirstWhere(const std::function<bool(const GameObject*)>& match,
                              bool includeInactive) const {
    GameObject* found = nullptr;
    Walk(
        [&](GameObject* go) {
            if (go->destroyRequested_ || !match(go)) return true;
            found = go;
            return false;
        },
        includeInactive);
    return found;
}

std::vector<GameObject*> World::AllWhere(const std::function<bool(const GameObject*)>& match,
                                         bool includeInactive) const {
    std::vector<GameObject*> out;
    Walk(
        [&](GameObject* go) {
            if (!go->destroyRequested_ && match(go)) out.push_back(go);
            return true;
        },
        includeInactive);
    return out;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return FindPath(nameOrPath);
    return FirstWhere([&](const GameObject* go) { return go->name_ == nameOrPath; }, false);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    return FirstWhere([&](const GameObject* go) { return go->tag_ == tag; }, false);
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    return AllWhere([&](const GameObject* go) { return go->tag_ == tag; }, false);
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool includeInactive) const {
    return AllWhere([&](const GameObject* go) { return go->name_ == name; }, includeInactive);
}

// ---------------------------------------------------------------------------------------
// Scenes

std::vector<Scene> World::loadedScenes() const {
    std::vector<Scene> out;
    if (activeScene_.IsValid()) out.push_back(activeScene_);
    // The kept-alive scene is listed even when it holds no objects, and comes last.
    out.push_back(Scene{kKeptAlive, "DontDestroyOnLoad", -1});
    return out;
}

const std::vector<std::string>& World::buildList() const {
    return scenes_->buildList();
}

int World::BuildIndexOf(std::string_view name) const {
    return scenes_->BuildIndexOf(name);
}

bool World::LoadScene(std::string_view name) {
    return scenes_->LoadScene(name);
}

bool World::LoadScene(int buildIndex) {
    return scenes_->LoadScene(buildIndex);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    return scenes_->LoadSceneAsync(name);
}

void World::CancelSceneLoad(const std::shared_ptr<AsyncOperation>& op) {
    scenes_->Cancel(op.get());
}

bool World::LoadSceneNow(std::string_view name) {
    return scenes_->LoadSceneNow(name);
}

bool World::LoadSceneFromJson(std::string_view sceneName, std::string_view json,
                              std::string_view file) {
    return scenes_->LoadSceneFromJson(sceneName, json, file);
}

// ---------------------------------------------------------------------------------------
// Frame

void World::AddSystem(WorldSystem* s) {
    // Registration order is call order in each phase of the frame.
    systems_.push_back(s);
}

void World::RemoveSystem(WorldSystem* s) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

void World::Enlist(Component* c) {
    // Numbers only rise and newcomers are appended, so each hook list stays sorted by order_.
    // RunPass depends on that for its merge.
    c->order_ = nextOrder_++;
    if (c->hooks_ & Component::kFixedUpdateHook) fixedUpdates_.items.push_back(c);
    if (c->hooks_ & Component::kUpdateHook) updates_.items.push_back(c);
    if (c->hooks_ & Component::kLateUpdateHook) lateUpdates_.items.push_back(c);
}

template <class Pred>
void World::Unlist(Pred&& gone) {
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        auto& v = list->items;
        if (inPass_) {
            // A pass walks this list by index: leave a hole, compacted after the pass.
            for (Component*& c : v)
                if (c && gone(c)) {
                    c = nullptr;
                    list->holes = true;
                }
        } else {
            v.erase(std::remove_if(v.begin(), v.end(), [&](Component* c) { return c && gone(c); }),
                    v.end());
        }
    }
    // The start queue is walked by creation order, not by index: it can shrink at any time.
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [&](Component* c) { return gone(c); }),
                      startQueue_.end());
}

void World::CompactLists() {
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        if (!list->holes) continue;
        auto& v = list->items;
        // Keeps the remaining components in order, which the merge in RunPass needs.
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        list->holes = false;
    }
}

void World::QueueStart(Component* c) {
    // Start runs once in a component's life, and the queue holds it at most once.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    // Nearly always the newest component, so this appends.
    auto at =
        std::upper_bound(startQueue_.begin(), startQueue_.end(), c->order_,
                         [](uint64_t order, const Component* x) { return order < x->order_; });
    // Keeps the queue sorted when an older component is switched on late: order 5 goes between 3
    // and 8.
    startQueue_.insert(at, c);
}

// The first queued component with from <= order < before. With 3, 5 and 9 queued and before at 9,
// from 4 gives 5, and from 6 gives null.
Component* World::NextWaiting(uint64_t from, uint64_t before) const {
    if (startQueue_.empty()) return nullptr;
    auto it = std::lower_bound(startQueue_.begin(), startQueue_.end(), from,
                               [](const Component* x, uint64_t o) { return x->order_ < o; });
    return it != startQueue_.end() && (*it)->order_ < before ? *it : nullptr;
}

// Takes the component off the queue, runs its Start if that is still due, and returns whether its
// update hook may be called now.
bool World::StartIfDue(Component* c) {
    auto it = std::lower_bound(startQueue_.begin(), startQueue_.end(), c->order_,
                               [](const Component* x, uint64_t o) { return x->order_ < o; });
    if (it != startQueue_.end() && *it == c) startQueue_.erase(it);
    c->startQueued_ = false;
    // Switched off or going: it queues again when it is switched back on.
    if (c->destroyRequested_ || !c->live_ || !c->enabled_) return false;
    if (!c->started_) {
        c->started_ = true;
        ErrorBoundary::Guard(c, "Start", [&] { c->Start(); });
    }
    // Start itself may have switched the component off.
    return c->live_ && c->enabled_;
}

void World::RunStarts() {
    // Components that join while this runs (from a Start) start in the next pass.
    const uint64_t before = nextOrder_;
    inPass_ = true;
    // Looks up the next one by order number each time, because a Start may insert into or shrink
    // the queue and would invalidate an iterator.
    for (Component* c = NextWaiting(0, before); c; c = NextWaiting(c->order_ + 1, before))
        StartIfDue(c);
    inPass_ = false;
    CompactLists();
}

template <class Call>
void World::RunPass(HookList& list, Call&& call) {
    // The snapshot: the components with this hook when the pass begins (newcomers are
    // appended past n) and, merged in creation order, those waiting to start. Each is asked
    // at its turn whether it is still enabled; one switched on after its turn waits for the
    // next pass.
    const uint64_t before = nextOrder_;
    // Take a list of orders 2 and 7 with 4 and 7 waiting, where 4 lacks this hook. The pass calls
    // 2, starts 4, then starts 7 and calls it at once. So a Start runs at the component's place in
    // creation order, even if the component has no hook here.
    const size_t n = list.items.size();
    size_t i = 0;
    uint64_t from = 0;
    inPass_ = true;
    for (;;) {
        while (i < n && !list.items[i]) ++i;
        Component* next = i < n ? list.items[i] : nullptr;
        Component* waiting = NextWaiting(from, before);
        // Equal orders mean the same component, which has to start before its hook is called.
        if (waiting && (!next || waiting->order_ <= next->order_)) {
            // Moves past this component, so one that is queued again cannot hold up the pass.
            from = waiting->order_ + 1;
            bool ready = StartIfDue(waiting);
            if (waiting == next) {
                ++i;
                if (ready) call(next);
            }
            continue;
        }
        if (!next) break;
        ++i;
        from = next->order_ + 1;
        // Asked at its turn because hooks earlier in the pass may have changed these flags.
        if (next->destroyRequested_ || !next->live_ || !next->enabled_) continue;
        if (!next->started_ && !StartIfDue(next)) continue;
        call(next);
    }
    inPass_ = false;
    CompactLists();
}

// Starts nothing: a component still waiting for its Start gets no LateUpdate until it has started.
// Indices up to n stay valid, since Unlist leaves holes during a pass and newcomers are appended.
void World::RunLateUpdates() {
    const size_t n = lateUpdates_.items.size();
    inPass_ = true;
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdates_.items[i];
        if (!c || c->destroyRequested_ || !c->live_ || !c->enabled_ || !c->started_) continue;
        ErrorBoundary::Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    inPass_ = false;
    CompactLists();
}

// Game time stands still and no component hooks, routines, destroy flushes or scene loads run
// here. Systems that opt in still get input and updates, and all systems render, so the picture
// stays on screen.
void World::PausedFrame() {
    time_.deltaUs = 0;
    time_.unscaledDeltaUs = 0;
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->RunsWhilePaused()) systems_[i]->Input();
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->RunsWhilePaused()) systems_[i]->Update();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->RunsWhilePaused()) systems_[i]->EndFrame();
}

void World::Frame(double dtSeconds) {
    if (inFrame_) {
        // A frame inside a frame would rebuild the phase snapshot under the running walk.
        Assert::Fail("World::Frame called from inside a frame; the inner call is skipped");
        return;
    }
    // Hooks reach Time and other static helpers through the current world, so it must be this one.
    MakeCurrent();
    // Clears the flag on every way out, including the early return for a paused frame.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(inFrame_);
    // 1. Time.
    int64_t raw = static_cast<int64_t>(std::llround(std::max(0.0, dtSeconds) * 1e6));
    // A frame of 0.5 s is cut from 500000 to 333333 microseconds; at time scale 0.5 the game then
    // advances by 166667. Negative input counts as 0.
    int64_t clamped = std::min(raw, TimeState::kMaxDeltaUs);
    int64_t scaled = static_cast<int64_t>(std::llround(clamped * double(time_.timeScale)));
    time_.frameCount++;
    // The clock gets the unclamped time, also while paused.
    Service<Clock>().AdvanceFrame(raw);
    if (paused_) {
        PausedFrame();
        return;
    }
    time_.deltaUs = scaled;
    time_.unscaledDeltaUs = clamped;
    time_.timeUs += scaled;
    time_.unscaledTimeUs += clamped;

    // 2. Start.
    RunStarts();

    // 3. Fixed steps.
    while (time_.fixedTimeUs + TimeState::kFixedStepUs <= time_.timeUs) {
        // Time short of a full step carries over to the next frame. The clamp bounds the catch-up:
        // at time scale 1 a frame runs at most 17 steps.
        time_.fixedTimeUs += TimeState::kFixedStepUs;
        time_.fixedStepCount++;
        // While this is set, Time reports the fixed step and fixed time to the hooks, systems and
        // routines below.
        time_.inFixedStep = true;
        RunPass(fixedUpdates_, [](Component* c) {
            ErrorBoundary::Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
        routines_.ResumeFixed();
        time_.inFixedStep = false;
    }

    // 4. Input.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input();

    // 5. Update, systems (tweens), routines.
    RunPass(updates_,
            [](Component* c) { ErrorBoundary::Guard(c, "Update", [&] { c->Update(); }); });
    // After the component updates, so systems see this frame's changes before the routines resume.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
    routines_.ResumeFrame();

    // 6. LateUpdate, then the destroy flush.
    RunLateUpdates();
    // Before rendering, so that objects destroyed during this frame's updates are gone when the
    // systems draw.
    FlushDestroyed();

    // 7. Rendering.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();

    // 8. End of frame, then a requested scene load.
    routines_.ResumeEndOfFrame();
    // Catches what rendering and the end-of-frame routines destroyed, before a scene load can
    // begin.
    FlushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    // Last, when no pass is walking the lists that a scene change rebuilds.
    scenes_->ProcessPending();
}

}  // namespace engine
