// The hippo played from outside: the autoplay carries every tool through the pointer from the
// first table to the end panel, and the trace tells what the level counted and did.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/LevelRun.h"

namespace {

struct HippoAutoplayLevel {
    // The end panel leaves for the waiting room 15 s after it opens; 130 s covers that.
    static constexpr const char* kScene = "HIPPO_SCENE";
    static constexpr int kSeconds = 130;
    static constexpr const char* kTag = "hippo-autoplay";
    static constexpr bool kOnlyInScene = false;
};

class HippoAutoplay : public testing_support::LevelAutoplaySuite<HippoAutoplayLevel> {};

TEST_F(HippoAutoplay, EveryToolReportsTheWorkTheLevelCounts) {
    std::map<std::string, int> reports;
    for (size_t i : Where("report")) ++reports[run().trace[i].value("type", "")];
    struct Expect {
        const char* type;
        int least, most;
    };
    for (Expect e :
         {Expect{"DIRT", 306, 306}, Expect{"WHITING", 306, 306}, Expect{"STONES", 306, 306},
          Expect{"PHLUS_SCAN", 1, 1}, Expect{"SYRINGE", 19, 20}, Expect{"CUTTING", 4, 4},
          Expect{"TAMPON_ACTION", 160, 160}, Expect{"SCAR", 125, 126}}) {
        EXPECT_GE(reports[e.type], e.least) << e.type << "\n" << run().out;
        EXPECT_LE(reports[e.type], e.most) << e.type;
    }
}

TEST_F(HippoAutoplay, PhasesAndPartsComeInOrderAndTheEndPanelLeadsToTheWaitingRoom) {
    std::vector<std::string> phases;
    for (size_t i : Where("phase")) phases.push_back(run().trace[i].value("name", ""));
    const std::vector<std::string> expected = {"MAKE_TEETH_WHITE", "CLEANING_STONES", "RENTGEN",
                                               "INJECTION",        "SCALPEL",         "COTTON",
                                               "SCAR_CURE",        "SCAR_CURE"};
    EXPECT_EQ(phases, expected) << "seven advances from TOOTH_BRUSH, then the treatment is over";

    std::vector<int> parts;
    for (size_t i : Where("part")) parts.push_back(run().trace[i].value("n", 0));
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3, 4, 5}));

    auto panel = Where("end_panel");
    ASSERT_EQ(panel.size(), 1u) << run().out;
    ASSERT_FALSE(Where("part").empty());
    EXPECT_GT(panel.front(), Where("part").back());
    EXPECT_NE(run().out.find("hippo: completed in"), std::string::npos) << run().out;
    // The autoplay goes on to the other animals; this run's seconds end it (exit 1) unless
    // the hippo is the only one.
    EXPECT_TRUE(run().exitCode == 0 || run().out.find("ran out of time") != std::string::npos)
        << run().out;

    // After the panel the choose-animal scene is asked for (loaded, or refused while the
    // scene file is missing).
    bool requested = false;
    for (size_t i = panel.front(); i < run().trace.size(); ++i) {
        const auto& e = run().trace[i];
        if (e.value("ev", "") == "scene" && e.value("name", "") == "_1_CHOOSE_LEVEL")
            requested = true;
        if (e.value("ev", "") == "log" &&
            e.value("text", "").find("'_1_CHOOSE_LEVEL'") != std::string::npos)
            requested = true;
    }
    EXPECT_TRUE(requested);
}

}  // namespace
