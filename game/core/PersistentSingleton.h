#pragma once
// Base of a scene component that survives scene loads (the remove-ads purchase manager; the
// crocodile, hippo and gorilla levels also reach the level countdown through the accessor,
// which works for any component type T, derived from this base or not).
//
// Class-wide state per T: the held instance, a lock and a shutting-down flag (none, new,
// false at start).
//
// Instance(): with the shutting-down flag set, returns null. Otherwise, holding the lock, if
// no live instance is held it looks up the first live component of type T in the loaded
// scenes and holds it; then, when more than one live T exists, it does nothing more; when
// none was found it creates a root object "(singleton) <T's full name>" in the active scene,
// adds a T to it and keeps the object across scene loads; else it keeps the found object
// across scene loads (a root only: the engine refuses others with a warning). "Live" is
// SingletonCore's rule; while the held instance is still being destroyed no new one is made.
//
// Destroying a component of this base sets the shutting-down flag, so Instance() answers
// null for the rest of the run (ProcessState::Reset, for test fixtures only, clears it).

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ProcessState.h"
#include "game/core/SingletonCore.h"

namespace game::core {

template <class T>
class PersistentSingleton : public engine::Component {
  public:
    static T* Instance() {
        State& st = GetState();
        if (st.shuttingDown) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(st.lock);
        return SingletonCore::Resolve(st.instance, SingletonCore::Keep::AcrossLoads,
                                      "(singleton) " + SingletonCore::FullName<T>());
    }

    // Nothing here; callers use Instance()->Init() to force the instance into being.
    virtual void Init() {}

    void OnDestroy() override { GetState().shuttingDown = true; }

    // Forgets the held instance and clears the shutting-down flag (ProcessState::Reset runs
    // it for every T that was touched).
    static void ResetInstance() {
        State& st = GetState();
        std::lock_guard<std::recursive_mutex> guard(st.lock);
        st.instance.reset();
        st.shuttingDown = false;
    }

  private:
    struct State {
        engine::Ref<T> instance;
        std::recursive_mutex lock;  // recursive: T's Awake may ask for the instance again
        bool shuttingDown = false;
    };
    static State& GetState() {
        static State st;
        static const bool registered = ProcessState::Register(&ResetInstance);
        (void)registered;
        return st;
    }
};

}  // namespace game::core
