#pragma once
// What the game's singleton accessors (SceneSingleton, PersistentSingleton, SDKSingleton)
// share: one rule for which component counts as "the instance", and one find-or-make step.
// The objects that turn a second copy away (the host, the sound player) ask the same rule
// whether the instance they hold is still there.
//
// Live: a component is an instance while it and its object exist and neither is being
// destroyed. A type may narrow this by declaring `bool BelongsToActiveScene() const`: an
// instance that answers false is passed over (the level countdown uses it so a countdown
// carried over from an earlier level is never taken for the one of the level being played).
//
// Resolve(held, ...): the held instance while it is live; otherwise the first live component
// of the type in the loaded scenes (active objects, kept-alive ones included), which becomes
// the held one. Persistent accessors keep that object across scene loads when it is the only
// one; with none found they make a root object of the given name with the component, kept
// across scene loads, unless the held instance is still being destroyed (nothing new is made
// while the old one is going away, so a world tearing down never grows a fresh instance).
//
// Class-wide state stays with each accessor; all of it is main-thread only apart from the
// accessors' own locks.

#include <cxxabi.h>

#include <concepts>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game::core {

class SingletonCore {
  public:
    enum class Keep { InScene, AcrossLoads };

    template <class T>
    static bool IsLive(const T* t) {
        if (!t || IsGoingAway(t)) return false;
        if constexpr (requires {
                          { t->BelongsToActiveScene() } -> std::convertible_to<bool>;
                      })
            return t->BelongsToActiveScene();
        return true;
    }

    // Live components of type T on active objects of the world, in tree order.
    template <class T>
    static std::vector<T*> LiveInstances(const engine::World& world) {
        std::vector<T*> out;
        for (T* t : world.FindObjectsOfType<T>())
            if (IsLive(t)) out.push_back(t);
        return out;
    }

    // The held instance, or a found or (AcrossLoads) made one; null when there is none.
    // `madeName` names the object made for a persistent instance.
    template <class T>
    static T* Resolve(engine::Ref<T>& held, Keep keep, const std::string& madeName) {
        T* h = held.get();
        if (IsLive(h)) return h;
        const bool goingAway = h && IsGoingAway(h);
        held.reset();
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        auto live = LiveInstances<T>(*world);
        if (!live.empty()) {
            held = live.front();
            if (keep == Keep::AcrossLoads && live.size() == 1)
                world->DontDestroyOnLoad(live.front()->gameObject());
            return live.front();
        }
        if (keep == Keep::InScene || goingAway) return nullptr;
        engine::GameObject* go = world->CreateObject(madeName);
        T* made = go->AddComponent<T>();
        world->DontDestroyOnLoad(go);
        held = made;
        return made;
    }

    // The type's name with its namespaces, as the game writes it in object names.
    template <class T>
    static std::string FullName() {
        std::string n = typeid(T).name();
        int status = 0;
        if (char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status)) {
            if (status == 0) n = d;
            std::free(d);
        }
        return n;
    }
    // The type's own name, without its namespaces.
    template <class T>
    static std::string ShortName() {
        std::string n = FullName<T>();
        auto colon = n.rfind("::");
        return colon == std::string::npos ? n : n.substr(colon + 2);
    }

  private:
    // Its object is gone or being destroyed, or the component itself is being removed.
    template <class T>
    static bool IsGoingAway(const T* t) {
        const engine::GameObject* go = t->gameObject();
        if (!go || go->destroyRequested()) return true;
        if (go->GetComponent<T>() == t) return false;  // the common case, no search
        for (const T* c : go->GetComponents<T>())
            if (c == t) return false;
        return true;
    }
};

}  // namespace game::core
