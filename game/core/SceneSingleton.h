#pragma once
// Base of a scene component of which the loaded scene holds one (the end panel, the level
// countdown). Reach it with SceneSingleton<T>::instance().
//
// instance(): while no live instance is held, looks up the first live component of type T in
// the loaded scenes (active objects, kept-alive ones included) and holds it. With none, it
// logs the error "An instance of <T> is needed in the scene, but there is none." and returns
// null. A held instance whose object was destroyed (or is being destroyed) counts as none.
//
// A type may narrow what "live" means by declaring `bool BelongsToActiveScene() const`:
// both singleton accessors then pass over instances that answer false. The level countdown
// uses it so that a countdown carried over from an earlier level is never taken for the
// countdown of the level being played.
//
// The held instance is class-wide per T and main-thread only.

#include <cxxabi.h>

#include <concepts>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game::core {

namespace detail {

// Whether t may be handed out by a singleton accessor.
template <class T>
bool IsLiveInstance(const T* t) {
    if (!t || !t->gameObject() || t->gameObject()->destroyRequested()) return false;
    if constexpr (requires {
                      { t->BelongsToActiveScene() } -> std::convertible_to<bool>;
                  })
        return t->BelongsToActiveScene();
    return true;
}

// Live components of type T on active objects of the world, in tree order.
template <class T>
std::vector<T*> LiveInstances(const engine::World& world) {
    std::vector<T*> out;
    for (T* t : world.FindObjectsOfType<T>())
        if (IsLiveInstance(t)) out.push_back(t);
    return out;
}

// The type's name as the game writes it in messages and object names.
template <class T>
std::string TypeName() {
    std::string n = typeid(T).name();
    int status = 0;
    if (char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status)) {
        if (status == 0) n = d;
        std::free(d);
    }
    return n;
}

}  // namespace detail

template <class T>
class SceneSingleton : public engine::Component {
  public:
    // The scene's instance, or null (logged) when the loaded scenes hold none.
    static T* instance() {
        T* held = Held().get();
        if (detail::IsLiveInstance(held)) return held;
        Held().reset();
        engine::World* world = engine::World::Current();
        if (world) {
            auto live = detail::LiveInstances<T>(*world);
            if (!live.empty()) {
                Held() = live.front();
                return live.front();
            }
        }
        engine::Log::Error(engine::Str("An instance of ", ShortName(),
                                       " is needed in the scene, but there is none."));
        return nullptr;
    }

  private:
    static engine::Ref<T>& Held() {
        static engine::Ref<T> held;
        return held;
    }
    // The type's own name, without its namespaces.
    static std::string ShortName() {
        std::string n = detail::TypeName<T>();
        auto colon = n.rfind("::");
        return colon == std::string::npos ? n : n.substr(colon + 2);
    }
};

}  // namespace game::core
