// What a run loads: a headless run that draws nothing starts without SDL, the sound mixer,
// the fonts or the vector-art stack (they cost most of the start); a run that takes pictures
// loads the drawing libraries when it needs them, and still no sound mixer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

TEST(StartLibraries, EachRunLoadsOnlyTheLibrariesItUses) {
    auto dir = testing_support::MakeTempDir("libs");
    const std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        std::string args;
        std::vector<std::string> loaded, notLoaded;
    };
    const std::vector<std::string> window = {"libSDL2-2.0.so", "libSDL2_mixer", "libSDL2_ttf",
                                             "librsvg-2.so", "libcairo.so"};
    const Case cases[] = {
        {"--headless --frames 1" + data, {}, window},
        {"--headless --scene HIPPO_SCENE --screenshot-at 0.1 --out " + (dir / "shots").string() +
             data,
         {"libSDL2-2.0.so", "librsvg-2.so", "libcairo.so"},
         {"libSDL2_mixer"}},
    };
    // The dynamic loader names every library it maps, at start and when opened later.
    setenv("LD_DEBUG", "files", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        testing_support::GameRun r = testing_support::RunGame(c.args);
        EXPECT_EQ(r.exitCode, 0);
        for (const std::string& lib : c.loaded)
            EXPECT_NE(r.out.find("file=" + lib), std::string::npos) << lib << " was not loaded";
        for (const std::string& lib : c.notLoaded)
            EXPECT_EQ(r.out.find("file=" + lib), std::string::npos) << lib << " was loaded";
    }
    unsetenv("LD_DEBUG");
    std::filesystem::remove_all(dir);
}

}  // namespace
