// The level's work is counted on fixed physics steps, so a level played at any frame rate a
// phone may run gives the same reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

// The reports while `scene` was the loaded scene (the autoplay goes on to the other animals).
std::map<std::string, int> ReportsAt(const std::string& scene, const std::string& dt, int seconds) {
    auto dir = testing_support::MakeTempDir("fps");
    std::string trace = (dir / "t.jsonl").string();
    testing_support::RunGame("--headless --scene " + scene + " --autoplay --seconds " +
                                 std::to_string(seconds) + " --dt " + dt + " --trace " + trace +
                                 " --data-dir " + dir.string(),
                             true);
    std::map<std::string, int> reports;
    bool inScene = false;
    for (const auto& e : testing_support::ReadJsonLines(trace)) {
        const std::string ev = e.value("ev", "");
        if (ev == "scene") inScene = e.value("name", "") == scene;
        if (ev == "report" && inScene) ++reports[e.value("type", "")];
    }
    std::filesystem::remove_all(dir);
    return reports;
}

}  // namespace

TEST(FrameRateIndependence, TheHippoGivesTheSameReportsAtSixtyAndThirtyFramesASecond) {
    auto sixty = ReportsAt("HIPPO_SCENE", "0.0166667", 200);
    auto thirty = ReportsAt("HIPPO_SCENE", "0.0333333", 200);
    ASSERT_EQ(sixty["DIRT"], 306);
    EXPECT_EQ(sixty, thirty);
}

TEST(FrameRateIndependence, TheCrocodileGivesTheExactReportsAtEveryFrameRate) {
    const std::map<std::string, int> expected = {
        {"DIRT", 306},          {"RABBISH", 3},       {"CARIES_PART_1", 9},  {"AIR_TOOL", 1},
        {"CARIES_PART_2", 306}, {"CARIES_PART_3", 9}, {"CARIES_PART_4", 306}};
    for (const char* dt :
         {"0.0333333", "0.0166667", "0.0111111", "0.0083333", "0.0069444", "0.0041667"})
        EXPECT_EQ(ReportsAt("CROCODILE_SCENE", dt, 150), expected) << "frame time " << dt;
}
