// The asset check loads every file the game loads; each bad file gives one error naming the
// file and the JSON path.

#include "app/AssetCheck.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Assets.h"

using testing_support::TempAssets;

namespace {

// Builds nested empty arrays as valid JSON: Deep(3) gives "[[[]]]". Each level below the outermost
// is element 0 of its parent, which is why the paths expected for these inputs run /0/0. levels
// must not be negative, since the cast would turn it into an enormous length.
std::string Deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}

}  // namespace

// Table test: each case puts one bad file into an otherwise minimal assets folder and runs the
// whole check over it, so a fault must be reported once and must not set off further errors
// elsewhere.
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
        {"resources/AdConfigList.json",
         R"({"adUnits":[{"adName":"A"},{"adName":"B","autoLoad":2}]})",
         "assets/resources/AdConfigList.json: /adUnits/1/autoLoad: expected true or false"},
        {"resources/more/levels.json", Deep(300), "assets/resources/more/levels.json: /0/0"},
    };
    for (const Case& c : cases) {
        // The inner parentheses make a std::string first; two plain char pointers could not be
        // added. The text is cut to 60 characters because the deepest case holds 200,000 brackets.
        SCOPED_TRACE(c.file + (": " + c.text.substr(0, 60)));
        // A new root for each case, dropped at the end of the iteration, so one case's bad file
        // cannot add an error to the next.
        TempAssets assets;
        // One listed scene with a single object is the valid base; the case's own file is then the
        // only source of errors.
        assets.Write("scenes/build.json", R"(["Good"])");
        assets.Write("scenes/Good.json", R"({"objects":[{"name":"g"}]})");
        assets.Write(c.file, c.text);
        auto errors = app::AssetCheck::Run();
        // Must stop the test on a mismatch, because the next line reads errors[0]; the cases after
        // a failing one are then not run.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        // A substring match: some expectations end at the path or partway down it, as
        // /adapters/0/0 does for 5000 levels, leaving the exact depth and wording open.
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

// Runs without a TempAssets, so the check reads the real assets root. The message calls front()
// only when the expectation fails, which means the list has an entry.
TEST(AssetCheck, TheShippedAssetsPass) {
    auto errors = app::AssetCheck::Run();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A level scene without an object its level's code needs: the check names the scene file and
// the object, as the game would when it refused to start the level.
TEST(AssetCheck, ALevelSceneWithoutWhatItsLevelNeedsIsAnError) {
    namespace fs = std::filesystem;
    // An absolute path into the source tree, unaffected by the temporary root each case installs
    // below.
    const fs::path source = fs::path(DENTIST_SOURCE_DIR) / "assets";
    // Removing an object normally yields an error with its own path. The GORILLA_SCENE case
    // differs: Wire2 is one of five children of Top, so the error names the parent and the count,
    // 4 instead of 5.
    struct Case {
        const char* scene;
        const char* remove;  // the object's path in the scene file
        const char* expect;
    } cases[] = {
        {"HIPPO_SCENE", "Game/Table_Third/Spray/SprayPointer",
         "assets/scenes/HIPPO_SCENE.json: /objects: HIPPO_SCENE cannot start: missing "
         "Game/Table_Third/Spray/SprayPointer"},
        {"CROCODILE_SCENE", "Game/LargeCharacter/Head/Eyes",
         "assets/scenes/CROCODILE_SCENE.json: /objects: CROCODILE_SCENE cannot start: missing "
         "Game/LargeCharacter/Head/Eyes"},
        {"LION_SCENE", "Game/Table_Fourth",
         "assets/scenes/LION_SCENE.json: /objects: LION_SCENE cannot start: missing "
         "Game/Table_Fourth"},
        {"GORILLA_SCENE", "Game/LargeCharacter/Head/Mouth/Brackets/Top/Wire2",
         "assets/scenes/GORILLA_SCENE.json: /objects: GORILLA_SCENE cannot start: "
         "Game/LargeCharacter/Head/Mouth/Brackets/Top needs 5 children, has 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto scene = nlohmann::json::parse(
            *engine::Assets::ReadText(source / "scenes" / (std::string(c.scene) + ".json")));
        std::string path = c.remove;
        // Points into scene itself rather than at a copy, so the erase below changes the document
        // that is written out.
        nlohmann::json* objects = &scene["objects"];
        bool removed = false;
        // Walks down one name per pass. For Game/Table_Fourth the first pass finds Game among the
        // root objects and moves to its children with path Table_Fourth; the second finds no slash
        // and erases that object with everything under it.
        while (!removed) {
            size_t slash = path.find('/');
            auto it = std::find_if(objects->begin(), objects->end(), [&](const auto& o) {
                // With no slash left, substr(0, npos) is the whole remaining name. An object
                // without a name compares as empty, and the first match wins.
                return o.value("name", "") == path.substr(0, slash);
            });
            // Fails with the unmatched rest of the path when a shipped scene no longer has the
            // object, before the end iterator can be dereferenced. A parent without children ends
            // here too, since its null list has nothing to iterate.
            ASSERT_NE(it, objects->end()) << path;
            if (slash == std::string::npos) {
                objects->erase(it);
                removed = true;
            } else {
                objects = &(*it)["children"];
                path = path.substr(slash + 1);
            }
        }
        TempAssets assets;
        // The temporary root starts without the shipped prefabs, so they are copied in beside the
        // edited scene.
        fs::copy(source / "prefabs", assets.root() / "prefabs", fs::copy_options::recursive);
        // Lists this scene alone, for example ["LION_SCENE"], so the single error expected below
        // can only concern the level under test.
        assets.Write("scenes/build.json", std::string(R"([")") + c.scene + R"("])");
        assets.Write(std::string("scenes/") + c.scene + ".json", scene.dump());
        auto errors = app::AssetCheck::Run();
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        // Compares the whole message, unlike the substring match above, so the wording and the
        // object path are both fixed.
        EXPECT_EQ(errors[0], c.expect);
    }
}
