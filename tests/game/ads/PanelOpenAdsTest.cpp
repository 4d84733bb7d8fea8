// The app-open panel: what a return to the foreground does after the interstitial cool-down,
// offline or with advertising removed, and how the panel's slider and failures hide it.

#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/ads/PanelOpenAds.h"

namespace {

using game::ads::AdType;
using sdk::ads::AppState;

// The slider's maximum is 1, so its value reads as the share of the run that has passed: 0.5 after
// 2.5 of the five seconds.
constexpr const char* kPanelScene = R"({"objects": [
  {"name": "Panel", "components": [{"type": "PanelOpenAds", "panelContent": "Content",
                                    "slider": "Content/Slider"}],
   "children": [{"name": "Content", "children": [
     {"name": "Slider", "components": [{"type": "Slider", "max": 1}]}]}]}]})";

class PanelOpenAdsTest : public ads_testing::AdsTest {
  protected:
    // Configures one app-open unit with the given sandbox answer, starts the ads and loads the
    // panel's scene; the pointers below are null until it has run. The load is checked with
    // EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value.
    game::ads::AdManager& Open(const std::string& appOpenUnit) {
        Configure(ads_testing::Unit("AppOpen", "AppOpen", "app-open"),
                  ads_testing::SandboxJson(appOpenUnit));
        game::ads::AdManager& ads = StartUp();
        EXPECT_TRUE(world->LoadSceneFromJson("_1_CHOOSE_LEVEL", kPanelScene));
        content = world->Find("Panel/Content");
        slider = world->Find("Panel/Content/Slider")->GetComponent<engine::Slider>();
        world->Step();
        panel = world->Find("Panel")->GetComponent<game::ads::PanelOpenAds>();
        return ads;
    }
    void Foreground() { sdk::ads::MobileAds::Get().NotifyAppState(AppState::Foreground); }
    engine::GameObject* content = nullptr;
    engine::Slider* slider = nullptr;
    game::ads::PanelOpenAds* panel = nullptr;
};

TEST_F(PanelOpenAdsTest, AReturnToTheForegroundShowsOrFetchesTheAppOpenAdOnlyAfterTheCoolDown) {
    struct Case {
        const char* what;
        bool loadedBefore, removeAds, isOnline;
        double sinceInterstitialClosed;
        const char* told;  // "": the panel stays hidden
    };
    // 20 s and 40 s lie on either side of the cool-down. The three quiet cases all have an ad
    // loaded, so a hidden panel there comes from the clock, the connection or the removed
    // advertising and not from a missing ad.
    const Case cases[] = {
        {"20 s after an interstitial: nothing", true, false, true, 20, ""},
        {"40 s after, an ad loaded: it shows", true, false, true, 40,
         "App is in Foreground, showing App Open Ad"},
        {"40 s after, none loaded: one is fetched", false, false, true, 40,
         "App Open Ad not ready, loading ad"},
        {"offline: nothing", true, false, false, 40, ""},
        {"advertising removed: nothing", true, true, true, 40, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        game::ads::AdManager& ads = Open(R"("app-open": {"latencySeconds": 1.0})");
        if (c.loadedBefore) {
            ads.LoadAdSequentially(AdType::AppOpen);
            Seconds(1.5);
            ASSERT_TRUE(ads.IsAdReady(AdType::AppOpen));
        }
        ads.UpdateTimeShow();  // as an interstitial's close does
        // The cool-down counts from UpdateTimeShow(), so the clock moves after it; moved first,
        // the 40 s would not count.
        world->Service<engine::Clock>().MoveWall(c.sinceInterstitialClosed);
        online = c.isOnline;
        game::ads::GameConfig::IsRemoveAds = c.removeAds;
        // Taken after the preload, which makes a request of its own, so the difference below
        // counts just what the return caused.
        int loadsBefore = RequestsFor("app-open");
        log.Clear();
        Foreground();
        world->Step();
        bool acts = c.told[0] != '\0';
        // The notice is logged even when the return comes too early or offline; with advertising
        // removed it is not.
        EXPECT_EQ(log.Contains("OnAppStateChanged: Foreground"), !c.removeAds);
        if (acts) {
            EXPECT_TRUE(log.Contains(c.told));
        }
        EXPECT_EQ(log.Contains("ShowPopup called"), acts);
        EXPECT_EQ(content->activeSelf(), acts);
        EXPECT_EQ(panel->isRunning, acts);
        // One request is due in the third case alone: there the panel opens with nothing loaded.
        EXPECT_EQ(RequestsFor("app-open") - loadsBefore, acts && !c.loadedBefore ? 1 : 0);
        online = true;
    }
}

TEST_F(PanelOpenAdsTest, TheSliderRunsFiveSecondsThenThePanelShrinksAwayTwoSecondsLater) {
    // The 30 s latency outlasts the 7.5 s this case plays, so no ad or failed load can end the
    // panel early.
    Open(R"("app-open": {"fillRate": 0.0, "latencySeconds": 30.0})");
    world->Service<engine::Clock>().MoveWall(40);
    Foreground();
    Seconds(2.5);
    EXPECT_NEAR(slider->value(), 0.5f, 0.02f);
    EXPECT_TRUE(panel->isRunning);
    // Now 5.1 s in, the slider has just ended. The wait lasts until about 7 s, so the check at 7.5
    // s leaves the shrink half a second.
    Seconds(2.6);
    EXPECT_FALSE(panel->isRunning);
    EXPECT_TRUE(log.Contains("HidePopup called"));
    EXPECT_TRUE(content->activeSelf()) << "it waits 2 s before it shrinks";
    Seconds(2.4);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_NEAR(content->transform()->localScale().x, 0.0f, 1e-4);
}

TEST_F(PanelOpenAdsTest, ThreeFailedLoadsWhileTheSliderRunsHideThePanel) {
    game::ads::AdManager& ads = Open(R"("app-open": {"fillRate": 0.0})");
    world->Service<engine::Clock>().MoveWall(40);
    Foreground();
    world->Step();
    const sdk::ads::LoadAdError error{};
    for (int failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        log.Clear();
        // The failures are raised by hand with no frame in between, so the slider cannot run out
        // and hide the panel first.
        ads.TriggerAdFailedToLoad(AdType::AppOpen, error);
        EXPECT_EQ(LevelOf("App Open Ad failed to load.Count: " + std::to_string(failure)),
                  engine::LogLevel::Warning);
        EXPECT_EQ(log.Contains("HidePopup called"), failure == 3);
    }
    EXPECT_FALSE(panel->isRunning);
    EXPECT_EQ(panel->failLoadAdsCount, 0);
    log.Clear();
    ads.TriggerAdFailedToLoad(AdType::AppOpen, error);
    EXPECT_FALSE(log.Contains("failed to load.Count")) << "counted only while the slider runs";
}

}  // namespace
