#pragma once
// Base of a scene component of which the loaded scene holds one (the end panel, the level
// countdown). Reach it with SceneSingleton<T>::instance().
//
// instance(): while no live instance is held, looks up the first live component of type T in
// the loaded scenes (active objects, kept-alive ones included) and holds it. With none, it
// logs the error "An instance of <T> is needed in the scene, but there is none." and returns
// null. What "live" means is SingletonCore's rule: a held instance whose object was destroyed
// (or is being destroyed) counts as none, and a type may narrow it by declaring
// `bool BelongsToActiveScene() const`.
//
// The held instance is class-wide per T and main-thread only; ProcessState::Reset forgets it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/ProcessState.h"
#include "game/core/SingletonCore.h"

namespace game::core {

template <class T>
class SceneSingleton : public engine::Component {
  public:
    // The scene's instance, or null (logged) when the loaded scenes hold none.
    static T* instance() {
        if (T* t = SingletonCore::Resolve(Held(), SingletonCore::Keep::InScene, {})) return t;
        engine::Log::Error(engine::Str("An instance of ", SingletonCore::ShortName<T>(),
                                       " is needed in the scene, but there is none."));
        return nullptr;
    }

  private:
    static engine::Ref<T>& Held() {
        static engine::Ref<T> held;
        static const bool registered = ProcessState::Register([] { Held().reset(); });
        (void)registered;
        return held;
    }
};

}  // namespace game::core
