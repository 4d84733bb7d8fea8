#pragma once
// The World holds the loaded scenes and the kept-alive objects and runs the frame:
//
//   1. time (frame time clamped to 1/3 s)      5. Update, systems' Update (tweens), routines
//   2. Start of newly enabled components       6. LateUpdate, then destroyed objects go
//   3. fixed 0.02 s steps: FixedUpdate,        7. rendering (systems' Render)
//      systems' FixedStep (physics, triggers),  8. end-of-frame routines, then a requested
//      fixed-step routines                        scene load
//   4. input (systems' Input: pointer events)
//
// Each phase walks a snapshot: objects created during a phase join from the next one. The
// per-frame passes walk only the components that have that hook (lists kept in creation
// order, by index), and newly enabled components wait in a start queue instead of every
// component being asked each frame whether it has started.
// Destroy and scene loads wait for the end of the frame. Every call into a component is
// guarded (see ErrorBoundary): an exception is logged with the object and the call, and the
// frame goes on. Scene changes are SceneLoading's.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/core/fwd.h"

namespace engine {

class World {
  public:
    static constexpr int kKeptAlive = -1;  // scene handle of objects kept across loads

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code reaches through static helpers (Time::, Find). The last created
    // world is current; MakeCurrent switches.
    static World* Current();
    static World& Get();  // throws MissingObject when there is none
    void MakeCurrent();

    // --- objects ---
    // A new active root object in the active scene (or under parent).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Instantiates assets/prefabs/NAME.json; null (with the error logged) when it fails.
    GameObject* Instantiate(std::string_view prefab, Transform* parent = nullptr);
    // Instantiates one object description given as text (a template resource); file names it
    // in errors. Null (with the error logged) when it fails.
    GameObject* InstantiateFromText(std::string_view text, std::string_view file,
                                    Transform* parent = nullptr);
    // Carried out at the end-of-frame flush: OnDisable, OnDestroy, then gone.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* go);

    // Active object by name, or by path "a/b" (an active b whose parent is an active a);
    // loaded scenes and kept-alive objects, tree order.
    GameObject* Find(std::string_view nameOrPath) const;
    // First active object with this tag; all active objects with it.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Objects with this name, active or not.
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = true) const;
    // Root objects of a scene (kKeptAlive for kept-alive ones), in order.
    std::vector<GameObject*> Roots(int sceneHandle) const;
    std::vector<GameObject*> AllRoots() const;
    // Calls f on every object (tree order); f returns false to stop.
    void Walk(const std::function<bool(GameObject*)>& f, bool includeInactive = true) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Walk([&](GameObject* go) {
            if (go->destroyRequested()) return true;
            if (!includeInactive && !go->activeInHierarchy()) return true;
            if (auto* t = go->GetComponent<T>()) {
                found = t;
                return false;
            }
            return true;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk([&](GameObject* go) {
            if (!go->destroyRequested() && (includeInactive || go->activeInHierarchy()))
                for (T* t : go->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }

    // --- scenes ---
    const Scene& activeScene() const { return activeScene_; }
    std::vector<Scene> loadedScenes() const;
    // Scene names from assets/scenes/build.json; index 0 is the start scene.
    const std::vector<std::string>& buildList() const;
    int BuildIndexOf(std::string_view name) const;
    // Single-mode load at the end of this frame. Returns false (logged) for an unknown name.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Background load; see AsyncOperation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Drops a background load that has not activated (its held objects never ran a hook);
    // loads queued behind it go on. The operation ends as failed. Nothing for a finished one.
    void CancelSceneLoad(const std::shared_ptr<AsyncOperation>& op);
    // Loads now, between frames (start-up and tests). Returns false on a bad file, leaving
    // the current scene as it was. Inside a frame an engine check fails (see Assert) and the
    // load waits for the end of the frame instead.
    bool LoadSceneNow(std::string_view name);
    // Builds a scene from JSON text (tests); file is the name used in errors. Between frames
    // only, as LoadSceneNow; a load that waits reports a bad text when it is built.
    bool LoadSceneFromJson(std::string_view sceneName, std::string_view json,
                           std::string_view file = "<memory>");

    Event<const Scene&, const Scene&> activeSceneChanged{"activeSceneChanged"};  // old, new
    Event<const Scene&, LoadSceneMode> sceneLoaded{"sceneLoaded"};
    Event<GameObject*> hierarchyChanged{"hierarchyChanged"};  // an object moved to another parent

    // --- frame ---
    // One frame. The frame clock (Clock) advances by dtSeconds first. While the world is
    // paused, game time holds and only the systems that run while paused and rendering take
    // part: no Start, fixed steps, component updates, routines, destroys or scene loads.
    // Not from inside a frame: that is an engine check failure (see Assert) and, with checks
    // off, the inner call does nothing.
    void Frame(double dtSeconds);
    // The application's pause (engine/platform's Application sets it).
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    // Systems run in the order added.
    void AddSystem(WorldSystem* s);
    void RemoveSystem(WorldSystem* s);

    // Generic services other engine modules hang on a world (physics, input, ...): created
    // on first use, destroyed with the world.
    template <class S>
    S& Service() {
        static const char key = 0;
        for (auto& e : services_)
            if (e.key == &key) return *static_cast<S*>(e.ptr.get());
        auto owned = std::shared_ptr<S>(new S(*this));
        S* raw = owned.get();
        services_.push_back({&key, std::shared_ptr<void>(owned)});
        return *raw;
    }

    // True while Frame runs.
    bool inFrame() const { return inFrame_; }

    // Bumped by every change that can change what a look-up by name, tag or tree order finds:
    // objects made, asked to go, gone, switched on or off, renamed, retagged or moved in the
    // tree; components added, asked to go, gone or switched on or off. A cached look-up is
    // good while this holds still.
    uint64_t structureVersion() const { return structureVersion_; }

    // Transforms changed since the last call that hold watched ones in their subtree (see
    // Transform::Watch), each once; into is cleared first. The world's physics takes them
    // before each step and query.
    void TakeMovedTransforms(std::vector<Transform*>& into);

  private:
    // The hooks below belong to the objects, the scene builder and the scene changes.
    friend class Transform;
    friend class GameObject;
    friend class Component;
    friend class SceneLoader;
    friend class SceneLoading;

    void Reparent(GameObject* go, Transform* newParent);
    void StructureChanged() { ++structureVersion_; }
    void TransformMoved(Transform* t) { movedTransforms_.push_back(t); }
    void ForgetMoved(Transform* t);
    void OnComponentAdded(Component* c);
    void SetComponentEnabled(Component* c, bool on);
    void SetObjectActive(GameObject* go, bool on);
    GameObject* NewStagedObject(std::string name);
    void CommitStaged(const std::vector<GameObject*>& roots, int sceneHandle, Transform* parent);
    void DiscardStaged();

    struct ServiceEntry {
        const void* key;
        std::shared_ptr<void> ptr;
    };

    // Components with one per-frame hook, in creation order. Entries removed while a pass
    // runs become null and are compacted once no pass runs.
    struct HookList {
        std::vector<Component*> items;
        bool holes = false;
    };

    void Enlist(Component* c);
    template <class Pred>
    void Unlist(Pred&& gone);
    void CompactLists();
    void QueueStart(Component* c);
    // The first component waiting to start with from <= order < before, or null.
    Component* NextWaiting(uint64_t from, uint64_t before) const;
    // Takes c out of the start queue and starts it when it is still enabled; true when it
    // is enabled after its Start.
    bool StartIfDue(Component* c);
    void RunStarts();
    // One FixedUpdate or Update pass; components waiting to start start in their place.
    template <class Call>
    void RunPass(HookList& list, Call&& call);
    void RunLateUpdates();
    void PausedFrame();
    void UpdateActiveInHierarchy(GameObject* go, bool parentActive, std::vector<GameObject*>* on,
                                 std::vector<GameObject*>* off);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyNow(const std::vector<GameObject*>& tops);
    void DestroyComponentNow(Component* c);
    void Walk(GameObject* go, const std::function<bool(GameObject*)>& f, bool includeInactive,
              bool& go_on) const;
    GameObject* FindPath(std::string_view path) const;
    // First / every object (tree order, never one being destroyed) that match accepts.
    GameObject* FirstWhere(const std::function<bool(const GameObject*)>& match,
                           bool includeInactive) const;
    std::vector<GameObject*> AllWhere(const std::function<bool(const GameObject*)>& match,
                                      bool includeInactive) const;

    TimeState time_;
    RoutineScheduler routines_{*this};
    std::vector<std::unique_ptr<GameObject>> objects_;  // live objects
    std::vector<std::unique_ptr<GameObject>> staged_;   // built, not yet in a scene
    std::vector<GameObject*> roots_;                    // live roots, creation order
    HookList fixedUpdates_, updates_, lateUpdates_;
    std::vector<Component*> startQueue_;  // enabled, not started yet; creation order
    uint64_t nextOrder_ = 1;              // creation order of the next component
    uint64_t structureVersion_ = 0;
    std::vector<Transform*> movedTransforms_;
    bool inPass_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<WorldSystem*> systems_;
    std::vector<ServiceEntry> services_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    std::unique_ptr<SceneLoading> scenes_;
    bool flushing_ = false;
    bool inFrame_ = false;
    bool paused_ = false;
    // The outermost SetActive's lists (capacity reused: animators switch objects every frame).
    std::vector<GameObject*> switchedOn_, switchedOff_;
    bool switching_ = false;
};

}  // namespace engine
