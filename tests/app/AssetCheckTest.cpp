// The asset check loads every file the game loads; each bad file gives one error naming the
// file and the JSON path.

#include "app/AssetCheck.h"

#include <gtest/gtest.h>

#include "TestWorld.h"

using testing_support::TempAssets;

namespace {

// Gives nested empty arrays, so Deep(2) is "[[]]". The text is valid JSON at any positive depth,
// so a case built from it is refused for its nesting and not for its syntax. Each level is the
// first element of the one around it, hence the /0/0 in the expected paths.
std::string Deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}

}  // namespace

// Each row spoils one file and names the start of the error it must give. The rows cover wrong
// types, null, negative and non-finite numbers, unknown fields, broken syntax and deep nesting. An
// error at the top level is reported with the path "/".
TEST(AssetCheck, EveryBadSettingsOrResourceFileIsOneErrorWithItsPath) {
    struct Case {
        const char* file;  // under assets/
        std::string text;
        const char* expect;
    } cases[] = {
        {"config/ads_sandbox.json", R"({"units":{"banner":null}})",
         "assets/config/ads_sandbox.json: /units/banner: must be an object"},
        {"config/ads_sandbox.json", R"({"consent":null})",
         "assets/config/ads_sandbox.json: /consent: must be an object"},
        {"config/ads_sandbox.json", R"({"units":{"default":{"latencySeconds":-1}}})",
         "assets/config/ads_sandbox.json: /units/default/latencySeconds: must not be negative"},
        {"config/ads_sandbox.json", R"({"seed":1e308})", "assets/config/ads_sandbox.json: /seed"},
        {"config/ads_sandbox.json", R"({"adapters":)" + Deep(5000) + "}",
         "assets/config/ads_sandbox.json: /adapters/0/0"},
        {"config/purchasing_sandbox.json", R"({"purchase":{"seconds":"soon"}})",
         "assets/config/purchasing_sandbox.json: /purchase/seconds: expected a number"},
        {"config/purchasing_sandbox.json", R"({"catalogue":{"x":[]}})",
         "assets/config/purchasing_sandbox.json: /catalogue/x: must be an object"},
        {"config/analytics_sandbox.json", "[]",
         "assets/config/analytics_sandbox.json: /: not a JSON object"},
        {"config/messaging_sandbox.json", R"({"tokenSeconds":-0.5})",
         "assets/config/messaging_sandbox.json: /tokenSeconds: must not be negative"},
        {"config/remote_config.json", R"({"values":null})",
         "assets/config/remote_config.json: /values: must be an object"},
        {"config/review_sandbox.json", R"({"dialogSeconds":null})",
         "assets/config/review_sandbox.json: /dialogSeconds: expected a number"},
        {"config/attribution_sandbox.json", R"({"surprise":1})",
         "assets/config/attribution_sandbox.json: /surprise: unknown field"},
        {"config/notes.json", "{", "assets/config/notes.json: /: not valid JSON"},
        {"resources/_PelManager.json", R"({"name":"P","position":[1e308,0]})",
         "assets/resources/_PelManager.json: /position: expected a finite number"},
        {"resources/_PelManager.json", R"({"name":"P","tag":)" + Deep(100000) + "}",
         "assets/resources/_PelManager.json: /tag/0/0"},
        {"resources/AdConfigList.json", R"({"adUnits":7})",
         "assets/resources/AdConfigList.json: /adUnits: expected an array"},
        {"resources/more/levels.json", Deep(300), "assets/resources/more/levels.json: /0/0"},
    };
    for (const Case& c : cases) {
        // The trace shows only the first 60 characters, since the deepest case is over 200,000
        // characters long.
        SCOPED_TRACE(c.file + (": " + c.text.substr(0, 60)));
        // A new asset folder for each row keeps one row's bad file from being counted in the next.
        TempAssets assets;
        // The build list and its one scene are well formed, so the single error expected below
        // belongs to the file of the row.
        assets.Write("scenes/build.json", R"(["Good"])");
        assets.Write("scenes/Good.json", R"({"objects":[{"name":"g"}]})");
        assets.Write(c.file, c.text);
        auto errors = app::AssetCheck::Run();
        // Exactly one error is wanted, so a bad file must not set off follow-up errors. The
        // message tests for an empty list first, because errors[0] would then be out of bounds. A
        // failed ASSERT also ends the whole test, leaving the later rows unrun.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        // A substring is compared because several rows give only the beginning of the message,
        // such as the path "/seed" or the first two levels of a deep one.
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

// No TempAssets is set up here, so Run checks the assets it finds by default.
TEST(AssetCheck, TheShippedAssetsPass) {
    auto errors = app::AssetCheck::Run();
    // gtest evaluates the streamed message only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
