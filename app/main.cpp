// The dentist executable: a window when a display exists, otherwise a headless run.

#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/AssetCheck.h"
#include "app/GuardedRun.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: the session bus library that SDL's video opens keeps a buffer to the
// end of the process, which is not the game's leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    return app::GuardedRun(
        [&] {
            int code = 0;
            auto options = app::ParseOptions(argc, argv, &code);
            if (!options) return code;
            if (options->checkAssets) return app::AssetCheck::Main();
            return app::AppRun(*options).Run();
        },
        std::cerr);
}
