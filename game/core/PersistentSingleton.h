#pragma once
// Base of a scene component that survives scene loads and of which the game holds one (the
// purchase manager, the level countdown). Instance():
//   - none once any component of this base has been destroyed (the game is shutting down);
//   - otherwise the held live instance, or the first live component of type T in the loaded
//     scenes, which is held and kept across scene loads when it is the only one;
//   - with none in the scenes, a new object "(singleton) <full type name>" with a T on it,
//     kept across scene loads.
// Init() does nothing here; callers use Instance()->Init() to force creation.
// ResetForNewRun() forgets the instance and the shutting-down flag (a new World in tests).

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game::core {

template <class T>
class PersistentSingleton : public engine::Component {
  public:
    static T* Instance() {
        if (shuttingDown_) return nullptr;
        std::lock_guard<std::recursive_mutex> hold(lock_);
        if (!instance_) {
            engine::World* world = engine::World::Current();
            if (!world) return nullptr;
            auto found = world->FindObjectsOfType<T>();
            if (!found.empty()) instance_ = found.front();
            if (found.size() > 1) return instance_.get();
            if (found.empty()) {
                engine::GameObject* go = world->CreateObject("(singleton) " + FullTypeName());
                instance_ = go->AddComponent<T>();
                world->DontDestroyOnLoad(go);
            } else {
                world->DontDestroyOnLoad(found.front()->gameObject());
            }
        }
        return instance_.get();
    }
    virtual void Init() {}
    static void ResetForNewRun() {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        instance_.reset();
        shuttingDown_ = false;
    }

  protected:
    void OnDestroy() override { shuttingDown_ = true; }

  private:
    static std::string FullTypeName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        return out;
    }

    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    static inline bool shuttingDown_ = false;
};

}  // namespace game::core
