// The dentist executable: a window when a display exists, otherwise a headless run.

#include <cstdio>
#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/GuardedRun.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: the session bus library that SDL's video opens keeps a buffer to the
// end of the process, which is not the game's leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {

int CheckAssets() {
    engine::World world;
    auto errors = engine::SceneLoader::CheckAll(world);
    for (const auto& e : errors) std::printf("%s\n", e.c_str());
    std::printf("%zu error(s)\n", errors.size());
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return app::GuardedRun(
        [&] {
            int code = 0;
            auto options = app::ParseOptions(argc, argv, &code);
            if (!options) return code;
            if (options->checkAssets) return CheckAssets();
            return app::AppRun(*options).Run();
        },
        std::cerr);
}
