#pragma once
// The engine's error boundary around calls into game code: an exception is logged with the
// object and the call, and the caller goes on.

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class ErrorBoundary {
  public:
    // "Game/Pad (Pad) Update: what went wrong".
    template <class F>
    static void Guard(Component* c, const char* call, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(Str(c->gameObject() ? c->gameObject()->path() : std::string("?"), " (",
                           c->typeName(), ") ", call, ": ", e.what()));
        }
    }
    // "Game/Pad reachability notice: what went wrong"; "?" without an object.
    static void Guard(GameObject* go, const char* call, const std::function<void()>& f);
};

}  // namespace engine
