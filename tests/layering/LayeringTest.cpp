// Each layer includes only what it may: no header of a higher layer, no third-party header
// that belongs to another layer.

#include <gtest/gtest.h>

#include "layering/IncludeRules.h"

using testing_support::IncludeRules;

// Each row goes through Check as text, so the paths need not exist on disk. Some rows pair a rule
// with its exception: SDL.h is refused in engine/core but passes in engine/backend/sdl, and box2d
// is refused in game and app but passes in engine/physics.
TEST(Layering, RulesForOneFile) {
    struct Case {
        const char* file;
        const char* include;
        const char* why;  // empty: allowed
    };
    // The tests/ row is allowed because its first folder is no layer, so Check returns before
    // looking at the text. The row with blanks around the hash sign checks that spacing does not
    // hide an include.
    const Case cases[] = {
        {"game/ui/Pad.cpp", "#include \"engine/core/World.h\"", ""},
        {"game/ui/Pad.cpp", "#include \"sdk/ads/AdsService.h\"", ""},
        {"game/ui/Pad.cpp", "#include \"app/Options.h\"", "game includes a header of app"},
        {"game/ui/Pad.cpp", "#include <SDL.h>", "SDL is not for game"},
        {"game/ui/Pad.h", "  #  include <SDL_mixer.h>", "SDL is not for game"},
        {"game/ui/Pad.cpp", "#include <box2d/box2d.h>", "Box2D is not for game"},
        {"game/ui/Pad.cpp", "#include <sqlite3.h>", "SQLite is not for game"},
        {"game/ui/Pad.cpp", "#include <librsvg/rsvg.h>", "librsvg is not for game"},
        {"game/ui/Pad.cpp", "#include <cairo.h>", "cairo is not for game"},
        {"game/ui/Pad.cpp", "#include <nlohmann/json.hpp>", ""},
        {"sdk/ads/Ads.cpp", "#include \"game/core/Timer.h\"", "sdk includes a header of game"},
        {"sdk/ads/Ads.cpp", "#include <SDL.h>", "SDL is not for sdk"},
        {"engine/core/World.cpp", "#include \"sdk/ads/Ads.h\"", "engine includes a header of sdk"},
        {"engine/core/World.cpp", "#include \"game/core/Timer.h\"",
         "engine includes a header of game"},
        {"engine/core/World.cpp", "#include <SDL.h>", "SDL is not for engine"},
        {"engine/physics/Physics2D.cpp", "#include <box2d/box2d.h>", ""},
        {"engine/prefs/PrefsStore.cpp", "#include <sqlite3.h>", ""},
        {"engine/backend/sdl/SdlWindow.h", "#include <SDL.h>", ""},
        {"engine/backend/sdl/SvgRasterizer.cpp", "#include <librsvg/rsvg.h>", ""},
        {"app/main.cpp", "#include \"game/core/Timer.h\"", ""},
        {"app/main.cpp", "#include <SDL.h>", "SDL is not for app"},
        {"app/main.cpp", "#include <box2d/box2d.h>", "Box2D is not for app"},
        {"app/main.cpp", "#include <sqlite3.h>", "SQLite is not for app"},
        {"app/main.cpp", "#include <CLI/CLI.hpp>", ""},
        {"app/WindowRun.cpp", "#include <SDL.h>", "SDL is not for app"},
        {"tests/engine/X.cpp", "#include <SDL.h>", ""},
    };
    for (const Case& c : cases) {
        auto found = IncludeRules::Check(c.file, std::string("// a file\n") + c.include + "\n");
        if (*c.why == '\0') {
            EXPECT_TRUE(found.empty()) << c.file << ": " << c.include;
        } else {
            // Must be an ASSERT, since found[0] is read next and would be out of range for an
            // empty result.
            ASSERT_EQ(found.size(), 1u) << c.file << ": " << c.include;
            EXPECT_EQ(found[0].why, c.why) << c.file << ": " << c.include;
            EXPECT_EQ(found[0].line, 2);
        }
    }
}

// DENTIST_SOURCE_DIR has to be the folder that directly holds the layer folders, as CheckTree
// skips those it does not find. ADD_FAILURE does not stop the loop, so one run lists every
// violation found.
TEST(Layering, TheSourceTreeKeepsItsLayers) {
    for (const auto& v : IncludeRules::CheckTree(DENTIST_SOURCE_DIR))
        ADD_FAILURE() << v.file << ":" << v.line << ": " << v.header << ": " << v.why;
}
