// The gorilla played from outside: the autoplay carries every tool through the pointer
// from the first table to the end panel, and the trace tells what the level counted and did.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/LevelRun.h"

namespace {

struct GorillaAutoplayLevel {
    // The end panel leaves for the waiting room 15 s after it opens.
    static constexpr const char* kScene = "GORILLA_SCENE";
    static constexpr int kSeconds = 150;
    static constexpr const char* kTag = "gorilla-autoplay";
    static constexpr bool kOnlyInScene = true;
};

class GorillaAutoplay : public testing_support::LevelAutoplaySuite<GorillaAutoplayLevel> {};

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

}  // namespace
