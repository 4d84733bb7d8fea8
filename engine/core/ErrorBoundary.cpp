/*
 * Runs f and turns a std::exception into a logged error, so the caller can continue.
 */
#include "engine/core/ErrorBoundary.h"

namespace engine {

void ErrorBoundary::Guard(GameObject* go, const char* call, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(Str(go ? go->path() : std::string("?"), " ", call, ": ", e.what()));
    }
}

}  // namespace engine
