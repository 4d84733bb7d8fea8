// The gorilla played from outside: the autoplay carries every tool through the pointer
// from the first table to the end panel, and the trace tells what the level counted and did.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

struct GorillaRun {
    int exitCode = -1;
    std::string out;
    std::vector<nlohmann::json> trace;
};

GorillaRun PlayGorilla() {
    auto dir = testing_support::MakeTempDir("gorilla-autoplay");
    const std::string trace = (dir / "t.jsonl").string();
    // The end panel leaves for the waiting room 15 s after it opens.
    auto run = testing_support::RunGame(
        "--headless --scene GORILLA_SCENE --autoplay --seconds 150 --seed 3 --trace " + trace +
        " --data-dir " + dir.string());
    GorillaRun r{run.exitCode, run.out, testing_support::ReadJsonLines(trace)};
    std::filesystem::remove_all(dir);
    return r;
}

class GorillaAutoplay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = new GorillaRun(PlayGorilla()); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const GorillaRun& run() { return *run_; }
    // Indices into the trace of the events named ev, while the gorilla's scene is loaded.
    static std::vector<size_t> Where(const std::string& ev) {
        std::vector<size_t> at;
        bool inLevel = false;
        for (size_t i = 0; i < run().trace.size(); ++i) {
            const auto& e = run().trace[i];
            if (e.value("ev", "") == "scene") inLevel = e.value("name", "") == "GORILLA_SCENE";
            if (inLevel && e.value("ev", "") == ev) at.push_back(i);
        }
        return at;
    }

  private:
    static GorillaRun* run_;
};

GorillaRun* GorillaAutoplay::run_ = nullptr;

TEST_F(GorillaAutoplay, EveryToolReportsExactlyTheWorkTheLevelCounts) {
    std::map<std::string, int> reports;
    for (size_t i : Where("report")) ++reports[run().trace[i].value("type", "")];
    const std::map<std::string, int> expected = {
        {"RABBISH", 3}, {"DIRT", 306}, {"WHITING", 306}, {"STONES", 306}, {"BRECKETS", 12}};
    EXPECT_EQ(reports, expected) << run().out;
}

TEST_F(GorillaAutoplay, PhasesAndPartsComeInOrderAndTheEndPanelLeadsToTheWaitingRoom) {
    std::vector<std::string> phases;
    for (size_t i : Where("phase")) phases.push_back(run().trace[i].value("name", ""));
    ASSERT_EQ(phases.size(), 5u) << run().out;
    std::vector<std::string> advances(phases.begin(), phases.end() - 1);
    EXPECT_EQ(advances, (std::vector<std::string>{"TOOTH_BRUSH", "MAKE_TEETH_WHITE",
                                                  "CLEANING_STONES", "BRECKETS_SET"}));
    EXPECT_TRUE(run().trace[Where("phase").back()].value("last", false)) << "then the last";

    std::vector<int> parts;
    for (size_t i : Where("part")) parts.push_back(run().trace[i].value("n", 0));
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3}));

    auto panel = Where("end_panel");
    ASSERT_EQ(panel.size(), 1u) << run().out;
    EXPECT_GT(panel.front(), Where("part").back());
    EXPECT_NE(run().out.find("gorilla: completed in"), std::string::npos) << run().out;
    bool waitingRoom = false;
    for (size_t i = panel.front(); i < run().trace.size(); ++i)
        if (run().trace[i].value("ev", "") == "scene" &&
            run().trace[i].value("name", "") == "_1_CHOOSE_LEVEL")
            waitingRoom = true;
    EXPECT_TRUE(waitingRoom);
}

// A child taps the back button in the corner while the first table is out: the level stops
// where it is, an interstitial is asked for and the waiting room loads.
TEST(GorillaBackButton, LeavesForTheWaitingRoomStopsTheLevelAndAsksForAnInterstitial) {
    auto dir = testing_support::MakeTempDir("gorilla-back");
    const std::string trace = (dir / "t.jsonl").string();
    std::ofstream(dir / "tap.txt") << "# the back button\n12 down -7.85 4.05\n12.1 up -7.85 4.05\n";
    testing_support::RunGame("--headless --scene CROCODILE_SCENE --seconds 25 --input " +
                             (dir / "tap.txt").string() + " --trace " + trace + " --data-dir " +
                             dir.string());
    const auto events = testing_support::ReadJsonLines(trace);
    std::filesystem::remove_all(dir);

    size_t tapped = events.size();
    for (size_t i = 0; i < events.size() && tapped == events.size(); ++i)
        if (events[i].value("ev", "") == "sound" && events[i].value("slot", 0) == 11 &&
            events[i].value("t", 0.0) >= 12)
            tapped = i;
    ASSERT_LT(tapped, events.size()) << "the button's click";
    bool interstitial = false, waitingRoom = false;
    int levelSteps = 0;
    for (size_t i = tapped; i < events.size(); ++i) {
        const auto& e = events[i];
        const std::string ev = e.value("ev", "");
        if (ev == "ad" && e.value("op", "") == "show" && e.value("type", "") == "Interstitial")
            interstitial = true;
        if (ev == "scene" && e.value("name", "") == "_1_CHOOSE_LEVEL") waitingRoom = true;
        if (!waitingRoom && (ev == "step" || ev == "tool" || ev == "end_panel")) ++levelSteps;
    }
    EXPECT_TRUE(interstitial);
    EXPECT_TRUE(waitingRoom);
    EXPECT_EQ(levelSteps, 0) << "nothing of the level moves on after the tap";
}

}  // namespace
