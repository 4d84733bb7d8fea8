#pragma once
// Base of the persistent service managers (start-up object, ad manager, consent controller).
// Instance():
//   1. none once an instance has been destroyed (the run is ending);
//   2. otherwise, holding the lock, the recorded instance, or else the first T found in the
//      loaded scenes: with more than one found the first is recorded and nothing else happens;
//      with exactly one, its object is kept across scene loads; with none, a new object
//      "(singleton) <type name>" gets a T, is recorded and kept across scene loads.
// Init() does nothing here; derived managers override it. Derived classes that override
// OnDestroy call SDKSingleton::OnDestroy.
// ResetForNewRun() forgets the instance and the quitting flag (a new World in tests).

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game::ads {

template <class T>
class SDKSingleton : public engine::Component {
  public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (!_instance) {
            engine::World* world = engine::World::Current();
            if (!world) return nullptr;
            auto found = world->FindObjectsOfType<T>();
            if (found.size() > 1) {
                _instance = found.front();
            } else if (found.empty()) {
                engine::GameObject* go = world->CreateObject("(singleton) " + TypeName());
                _instance = go->AddComponent<T>();
                world->DontDestroyOnLoad(go);
            } else {
                _instance = found.front();
                world->DontDestroyOnLoad(found.front()->gameObject());
            }
        }
        return _instance.get();
    }
    virtual void Init() {}
    static void ResetForNewRun() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _instance.reset();
        applicationIsQuitting = false;
    }

  protected:
    void OnDestroy() override { applicationIsQuitting = true; }

  private:
    // The class name without its namespaces.
    static std::string TypeName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string full = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        auto cut = full.rfind("::");
        return cut == std::string::npos ? full : full.substr(cut + 2);
    }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline bool debug = false;
};

}  // namespace game::ads
