#pragma once
// Base of everything that lives on a scene object. The engine calls the lifecycle hooks in
// a fixed order (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable,
// OnDestroy); an exception thrown from any hook is caught by the engine, logged as an error
// naming the object and the call, and the frame goes on.

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Settings;
class Collider2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    World& world() const;
    const std::string& name() const;  // the object's name
    // Registered type name ("DragHandler"), or the C++ type name when made in code.
    std::string typeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // --- routines ---
    // Runs r's first step now; later steps follow its waits. Stopped when this object is
    // deactivated or destroyed (not when the component is merely disabled). Starting one on
    // an inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle& h);
    void StopAllRoutines();

    // --- lifecycle ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- physics (called on every component of a collider's object, enabled or not) ---
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // --- pointer on this object's collider (enabled components only) ---
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}  // released over the collider it was pressed on

    // Reads the component's authored settings from a scene file. Unknown or mistyped fields
    // are errors naming the file and the JSON path.
    virtual void Read(const Settings& /*s*/) {}

    // The hooks a type has its own code for (FixedUpdate, Update, LateUpdate, any of the
    // trigger callbacks); the engine calls only those. Known exactly for types made through
    // AddComponent<T> or the registry; anything else is taken to have them all.
    enum Hook : uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerHook = 8
    };
    static constexpr uint8_t kAllHooks =
        kFixedUpdateHook | kUpdateHook | kLateUpdateHook | kTriggerHook;
    template <class T>
    static constexpr uint8_t HooksOf() {
        // Name lookup that lands on Component's own (empty) hook means no class between
        // Component and T overrides it. Anything else (an override, a hidden or private
        // one) counts as having the hook.
        using Plain = void (Component::*)();
        uint8_t h = 0;
        if constexpr (!requires {
                          { &T::FixedUpdate } -> std::same_as<Plain>;
                      })
            h |= kFixedUpdateHook;
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<Plain>;
                      })
            h |= kUpdateHook;
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<Plain>;
                      })
            h |= kLateUpdateHook;
        using Trigger = void (Component::*)(Collider2D*);
        if constexpr (!requires {
                          { &T::OnTriggerEnter2D } -> std::same_as<Trigger>;
                          { &T::OnTriggerStay2D } -> std::same_as<Trigger>;
                          { &T::OnTriggerExit2D } -> std::same_as<Trigger>;
                      })
            h |= kTriggerHook;
        return h;
    }
    uint8_t hooks() const { return hooks_; }

  private:
    friend class World;
    friend class GameObject;
    friend class ComponentRegistry;
    friend class SceneLoader;
    GameObject* owner_ = nullptr;
    const char* registeredName_ = nullptr;
    uint64_t order_ = 0;  // place in the world's creation order, set when it joins a world
    uint8_t hooks_ = kAllHooks;
    bool startQueued_ = false;  // waiting in the world's queue of components to start
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called and no OnDisable since
    bool destroyRequested_ = false;
};

}  // namespace engine

// GameObject.h defines the GetComponent templates above, once GameObject is complete.
#include "engine/core/GameObject.h"
