// The dentist executable: a window when a display exists, otherwise a headless run.

#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/AssetCheck.h"
#include "app/GuardedRun.h"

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
