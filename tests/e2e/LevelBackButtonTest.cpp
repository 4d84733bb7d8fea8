// A child taps the back button in the corner while the first table is out: the level stops
// where it is, an interstitial is asked for and the waiting room loads.

#include <gtest/gtest.h>

#include <string>

#include "e2e/LevelRun.h"

namespace {

class LevelBackButton : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelBackButton, LeavesForTheWaitingRoomStopsTheLevelAndAsksForAnInterstitial) {
    const std::string scene = GetParam();
    const auto run = testing_support::PlayScript(
        scene, 25, "# the back button\n12 down -7.85 4.05\n12.1 up -7.85 4.05\n", "level-back");
    const auto& events = run.trace;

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

INSTANTIATE_TEST_SUITE_P(Animals, LevelBackButton,
                         ::testing::Values("CROCODILE_SCENE", "GORILLA_SCENE"));

}  // namespace
