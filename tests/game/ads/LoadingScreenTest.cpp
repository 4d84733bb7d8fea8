// The loading screen: when it hands over to the waiting room, whether it asks for the opening
// interstitial on the way, and what its bar and text show meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/LoadingScreen.h"

namespace {

using game::ads::GameConfig;

// Plays a loading scene frame by frame on a TestWorld and pins the game time at which the waiting
// room becomes the active scene. The sandbox's latency and fill rate for the opening interstitial
// decide when that ad is ready, and the hand-over time follows from it. Show requests are counted
// from the log, which outlives a restart, while preferences and assets carry a stored purchase
// into the next run.
constexpr const char* kLoadingScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "LoadingScreen",
     "components": [{"type": "LoadingScreen", "progressBar": "Bar", "progressText": "Bar/Percent"}],
     "children": [
       {"name": "Bar", "components": [{"type": "Slider", "max": 1}], "children": [
         {"name": "Percent", "components": [{"type": "Text"}]}]}]}]}]})";

class LoadingScreenTest : public ads_testing::AdsTest {
  protected:
    // The fixture's build list merely names this scene; the hand-over loads it by name, so it
    // needs a file of its own.
    void SetUp() override { assets.Write("scenes/_1_CHOOSE_LEVEL.json", R"({"objects": []})"); }
    // Runs the loading scene up to the hand-over (or 15 s); the game time of the hand-over.
    double RunToHandOver() {
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with
        // a result.
        EXPECT_TRUE(world->LoadSceneFromJson("LOADING", kLoadingScene));
        for (int frame = 0; frame < 15 * 60; ++frame) {
            world->Step();
            if (world->activeScene().name == "_1_CHOOSE_LEVEL") return Now();
        }
        // No hand-over within 900 frames; -1 lies below the lower bound of each case, so the
        // caller's check fails.
        return -1;
    }
    game::ads::LoadingScreen* Screen() {
        engine::GameObject* go = world->Find("Canvas/LoadingScreen");
        return go ? go->GetComponent<game::ads::LoadingScreen>() : nullptr;
    }
    int OpenShowRequests() { return log.Count("[AdManager] Showing ad of type InterstitialOpen"); }
};

// The service starts after 0.5 s and the latency comes on top: 0.5 + 1.0 = 1.5 s is short of the 5
// s minimum, so the hand-over waits until 5 s, while 0.5 + 7.0 = 7.5 s falls between the limits
// and is itself the hand-over time.
TEST_F(LoadingScreenTest, HandsOverBetweenTheShortestAndTheLongestWait) {
    struct Case {
        const char* what;
        std::string openUnit;  // sandbox settings of the opening interstitial
        bool removeAdsStored;
        double from, to;  // game seconds of the hand-over
        int openShows;
    };
    const Case cases[] = {
        {"filled within 2 s: at the shortest wait", R"("open": {"latencySeconds": 1.0})", false,
         5.0, 5.1, 1},
        {"filled after 7 s: when it is ready", R"("open": {"latencySeconds": 7.0})", false, 7.4,
         7.7, 1},
        {"never filled: at the longest wait", R"("open": {"fillRate": 0.0})", false, 10.0, 10.1, 0},
        {"advertising removed: as soon as the room is loaded", R"("open": {"latencySeconds": 1.0})",
         true, 0.0, 0.2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored before the restart, which puts the game settings back to their defaults but keeps
        // preferences, so the new run has to pick the value up from there.
        prefs.SetInt("remove_ads", c.removeAdsStored ? 1 : 0);
        Configure(ads_testing::Unit("Open", "InterstitialOpen", "open"),
                  ads_testing::SandboxJson(c.openUnit));
        Restart();
        // The log capture spans the restarts; without this the show requests of earlier cases
        // would be counted again.
        log.Clear();
        double at = RunToHandOver();
        EXPECT_GE(at, c.from);
        EXPECT_LE(at, c.to);
        EXPECT_EQ(OpenShowRequests(), c.openShows);
        EXPECT_EQ(GameConfig::IsRemoveAds, c.removeAdsStored);
    }
}

TEST_F(LoadingScreenTest, TheBarCountsSecondsAndTheTextShowsTheShareOfTheLongestWait) {
    Configure(ads_testing::Unit("Open", "InterstitialOpen", "open"),
              ads_testing::SandboxJson(R"("open": {"fillRate": 0.0})"));
    Restart();
    ASSERT_TRUE(world->LoadSceneFromJson("LOADING", kLoadingScene));
    auto* bar = world->Find("Canvas/LoadingScreen/Bar")->GetComponent<engine::Slider>();
    auto* text = world->Find("Canvas/LoadingScreen/Bar/Percent")->GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(bar->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    Seconds(2.5);
    // Two frames of tolerance, as the bar moves in steps of a sixtieth of a second.
    EXPECT_NEAR(bar->value(), 2.5f, 2.0f / 60);
    EXPECT_EQ(text->text(), "25%");
    // 2.5 + 5.0 = 7.5 s of the 10 s maximum, hence 75%.
    Seconds(5.0);
    EXPECT_EQ(text->text(), "75%");
    ASSERT_EQ(world->activeScene().name, "LOADING");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->isLoadNextScene);
    // Reaches 10.1 s, just past the longest wait; the ad never fills, so nothing ends the wait
    // sooner.
    Seconds(2.6);
    EXPECT_EQ(world->activeScene().name, "_1_CHOOSE_LEVEL");
}

TEST_F(LoadingScreenTest, TheOpeningInterstitialShowsOnTheWayWhenLoaded) {
    Configure(ads_testing::Unit("Open", "InterstitialOpen", "open"),
              ads_testing::SandboxJson(R"("open": {"latencySeconds": 1.0})"));
    Restart();
    ASSERT_TRUE(world->LoadSceneFromJson("LOADING", kLoadingScene));
    // The ad is ready at about 1.5 s, yet at 4.9 s the shortest wait still holds the screen.
    Seconds(4.9);
    EXPECT_TRUE(Screen()->isOpenAdsReady);
    EXPECT_EQ(OpenShowRequests(), 0) << "nothing shows before the hand-over";
    Seconds(0.3);
    EXPECT_EQ(OpenShowRequests(), 1);
    EXPECT_EQ(world->activeScene().name, "_1_CHOOSE_LEVEL");
}

}  // namespace
