// The level's work is counted on fixed physics steps, so the hippo played at 60 and at 30
// frames a second gives the same reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

std::map<std::string, int> ReportsAt(const std::string& dt) {
    auto dir = testing_support::MakeTempDir("fps");
    std::string trace = (dir / "t.jsonl").string();
    auto run =
        testing_support::RunGame("--headless --scene HIPPO_SCENE --autoplay --seconds 200 --dt " +
                                     dt + " --trace " + trace + " --data-dir " + dir.string(),
                                 true);
    EXPECT_EQ(run.exitCode, 0) << "the hippo played to its end at --dt " << dt << "\n" << run.out;
    std::map<std::string, int> reports;
    for (const auto& e : testing_support::ReadJsonLines(trace))
        if (e.value("ev", "") == "report") ++reports[e.value("type", "")];
    std::filesystem::remove_all(dir);
    return reports;
}

}  // namespace

TEST(FrameRateIndependence, TheHippoGivesTheSameReportsAtSixtyAndThirtyFramesASecond) {
    auto sixty = ReportsAt("0.0166667");
    auto thirty = ReportsAt("0.0333333");
    ASSERT_EQ(sixty["DIRT"], 306);
    EXPECT_EQ(sixty, thirty);
}
