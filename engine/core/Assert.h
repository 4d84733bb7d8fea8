#pragma once
// The engine's checks of how it is used. A broken rule (loading a scene from inside a frame,
// ...) is a programming fault: with checks on (debug builds) it stops the game at once with
// the message, so the fault shows where it happens; with checks off (release builds) it is
// logged as an error and the engine goes on with its safe fallback.

#include <string_view>

namespace engine {

class Assert {
  public:
    // Set by the build (DENTIST_ASSERTS); tests may switch it.
    static bool enabled();
    static void SetEnabled(bool on);
    // Reports a broken rule. Returns only when checks are off, after logging it.
    static void Fail(std::string_view message);
};

}  // namespace engine
