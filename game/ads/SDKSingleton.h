#pragma once
// Base of the persistent service managers (start-up object, ad manager, consent controller,
// analytics manager). Instance():
//   1. none once an instance has been destroyed (the run is ending);
//   2. otherwise, holding the lock, the recorded instance, or else the first T found in the
//      loaded scenes: with more than one found the first is recorded and nothing else happens;
//      with exactly one, its object is kept across scene loads; with none, a new object
//      "(singleton) <type name>" gets a T, is recorded and kept across scene loads.
// Which component counts as the instance is SingletonCore's rule: a recorded instance whose
// object is destroyed or being destroyed is none, and while it is still being destroyed no
// new one is made.
// Init() does nothing here; derived managers override it. Derived classes that override
// OnDestroy call SDKSingleton::OnDestroy.
// ResetForNewRun() forgets the instance and the quitting flag (game::core::ProcessState::Reset
// runs it for every T that was touched).

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ProcessState.h"
#include "game/core/SingletonCore.h"

namespace game::ads {

template <class T>
class SDKSingleton : public engine::Component {
  public:
    static T* Instance() {
        Registered();
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::recursive_mutex> hold(_lock);
        return core::SingletonCore::Resolve(_instance, core::SingletonCore::Keep::AcrossLoads,
                                            "(singleton) " + core::SingletonCore::ShortName<T>());
    }
    virtual void Init() {}
    static void ResetForNewRun() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _instance.reset();
        applicationIsQuitting = false;
    }

  protected:
    void OnDestroy() override {
        Registered();
        applicationIsQuitting = true;
    }

  private:
    static void Registered() {
        static const bool registered = core::ProcessState::Register(&ResetForNewRun);
        (void)registered;
    }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline bool debug = false;
};

}  // namespace game::ads
