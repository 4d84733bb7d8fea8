// The level's work is counted on fixed physics steps and its motions keep their speed in game
// time, so the hippo played through by the autoplay at any frame rate a phone may run
// finishes with the same exact reports. One case per frame rate, so they run side by side.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

struct Played {
    std::map<std::string, int> reports;
    std::string out;
    int exitCode = -1;
};

Played PlayAt(int hz) {
    auto dir = testing_support::MakeTempDir("fps" + std::to_string(hz));
    const std::string trace = (dir / "t.jsonl").string();
    const std::string dt = std::to_string(1.0 / hz);
    Played played;
    const auto run = testing_support::RunGame(
        "--headless --scene HIPPO_SCENE --autoplay --seconds "
        "200 --dt " +
            dt + " --trace " + trace + " --data-dir " + dir.string(),
        true);
    played.out = run.out;
    played.exitCode = run.exitCode;
    for (const auto& e : testing_support::ReadJsonLines(trace))
        if (e.value("ev", "") == "report") ++played.reports[e.value("type", "")];
    std::filesystem::remove_all(dir);
    return played;
}

// The hippo's exact reports when the autoplay plays it through.
const std::map<std::string, int> kHippoReports = {
    {"DIRT", 306},   {"WHITING", 306}, {"STONES", 306},        {"PHLUS_SCAN", 1},
    {"SYRINGE", 19}, {"CUTTING", 4},   {"TAMPON_ACTION", 160}, {"SCAR", 126},
};

class FrameRateIndependence : public ::testing::TestWithParam<int> {};

TEST_P(FrameRateIndependence, TheHippoFinishesWithTheSameReports) {
    const Played played = PlayAt(GetParam());
    EXPECT_EQ(played.exitCode, 0) << played.out;
    EXPECT_NE(played.out.find("hippo: completed"), std::string::npos) << played.out;
    EXPECT_EQ(played.reports, kHippoReports);
}

INSTANTIATE_TEST_SUITE_P(Hz, FrameRateIndependence, ::testing::Values(30, 60, 90, 120, 144, 240),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
