// The level's work is counted on fixed physics steps and its motions keep their speed in game
// time, so every level played through by the autoplay at any frame rate a phone may run
// finishes with the same exact reports, and with three stars: the autoplay is the quickest
// child, whose hand keeps its pace in seconds, and the countdown counts whole seconds of the
// time the child can act. One case per level and frame rate, so they run side by
// side.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

struct Level {
    const char* scene;
    const char* animal;  // as the autoplay names it in its summary line
    int seconds;         // enough game time for the autoplay to reach the end panel
    std::map<std::string, int> reports;
};

const Level kLevels[] = {
    {"HIPPO_SCENE",
     "hippo",
     200,
     {{"DIRT", 306},
      {"WHITING", 306},
      {"STONES", 306},
      {"PHLUS_SCAN", 1},
      {"SYRINGE", 19},
      {"CUTTING", 4},
      {"TAMPON_ACTION", 160},
      {"SCAR", 126}}},
    {"CROCODILE_SCENE",
     "crocodile",
     150,
     {{"DIRT", 306},
      {"RABBISH", 3},
      {"CARIES_PART_1", 9},
      {"AIR_TOOL", 1},
      {"CARIES_PART_2", 306},
      {"CARIES_PART_3", 9},
      {"CARIES_PART_4", 306}}},
    {"LION_SCENE",
     "lion",
     200,
     {{"RABBISH", 3},
      {"DIRT", 306},
      {"SYRINGE", 68},
      {"TEETH_PULLING", 8},
      {"IMPLANT_SETTING", 4},
      {"CRACK_CREAMING", 2},
      {"POLISHING", 502}}},
    {"GORILLA_SCENE",
     "gorilla",
     150,
     {{"RABBISH", 3}, {"DIRT", 306}, {"WHITING", 306}, {"STONES", 306}, {"BRECKETS", 12}}},
};

struct Played {
    std::map<std::string, int> reports;  // while the level's scene was the loaded one
    int remaining = 0;                   // the level's end panel
    int stars = -1;
    std::string out;
};

Played PlayAt(const Level& level, int hz) {
    auto dir =
        testing_support::MakeTempDir(std::string("fps-") + level.animal + std::to_string(hz));
    const std::string trace = (dir / "t.jsonl").string();
    const std::string dt = std::to_string(1.0 / hz);
    const auto run = testing_support::RunGame(
        std::string("--headless --scene ") + level.scene + " --autoplay --seconds " +
            std::to_string(level.seconds) + " --dt " + dt + " --trace " + trace + " --data-dir " +
            dir.string(),
        true);
    Played played;
    played.out = run.out;
    bool inScene = false;
    for (const auto& e : testing_support::ReadJsonLines(trace)) {
        const std::string ev = e.value("ev", "");
        if (ev == "scene") inScene = e.value("name", "") == level.scene;
        if (ev == "report" && inScene) ++played.reports[e.value("type", "")];
        if (ev == "end_panel" && inScene) {
            played.remaining = e.value("remaining", 0);
            played.stars = e.value("stars", -1);
        }
    }
    std::filesystem::remove_all(dir);
    return played;
}

class FrameRateIndependence : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FrameRateIndependence, TheLevelFinishesWithTheSameReports) {
    const Level& level = kLevels[std::get<0>(GetParam())];
    const Played played = PlayAt(level, std::get<1>(GetParam()));
    EXPECT_NE(played.out.find(std::string(level.animal) + ": completed"), std::string::npos)
        << played.out;
    EXPECT_EQ(played.reports, level.reports);
    EXPECT_EQ(played.stars, 3) << played.remaining << " s left";
    EXPECT_LE(played.remaining, 179) << "the countdown counts the child's own work";
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameRateIndependence,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kLevels))),
                                            ::testing::Values(30, 60, 90, 120, 144, 240)),
                         [](const auto& info) {
                             return std::string(kLevels[std::get<0>(info.param)].animal) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "Hz";
                         });

}  // namespace
