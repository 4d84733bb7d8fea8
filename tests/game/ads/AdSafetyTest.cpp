// What the advertising layer owes a child and a parent: no request before the ads service is
// up, an ad on screen that survives a connection drop, a game that waits under a full-screen
// ad, and cool-downs that count time spent in the background.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "game/ads/IAdAnalytics.h"
#include "game/ads/PanelOpenAds.h"
#include "sdk/ads/MobileAds.h"

using game::ads::AdManager;
using game::ads::AdType;

namespace {

// Records one entry per report, so a repeated report for the same ad shows up as a longer list.
class CountingAnalytics : public game::ads::IAdAnalytics {
  public:
    void ShowAd(AdType, const std::string& adName) override { shows.push_back(adName); }
    void OnAdRevenuePaidEvent(double, const sdk::ads::ResponseInfo& info) override {
        paid.push_back(info.responseId);
    }
    std::vector<std::string> shows;
    std::vector<std::string> paid;
};

// The services are looked up on each call instead of being stored, so no reference is carried
// across a Restart.
class AdSafety : public ads_testing::AdsTest {
  protected:
    engine::Application& app() { return world->Service<engine::Application>(); }
    engine::Clock& clock() { return world->Service<engine::Clock>(); }
    // One unit for each full-screen type plus a native one. There are no banner kinds in this set.
    std::string AllUnits() {
        return ads_testing::Unit("Open", "InterstitialOpen", "open") + "," +
               ads_testing::Unit("Inter", "Interstitial", "inter") + "," +
               ads_testing::Unit("Reward", "Rewarded", "reward") + "," +
               ads_testing::Unit("Native", "Native", "native") + "," +
               ads_testing::Unit("AppOpen", "AppOpen", "appopen");
    }
};

// Covers three ways for the service to stay down: consent that forbids ads, an initialisation that
// fails, and a start without a connection while consent is required. In each, neither the
// connection restore nor a direct call may send a request.
TEST_F(AdSafety, NothingIsRequestedUntilTheAdsServiceIsUp) {
    struct Case {
        const char* name;
        std::string sandbox;
        bool offlineAtStart;
    };
    const Case cases[] = {
        {"consent refused",
         ads_testing::SandboxJson("", R"({"required": true, "allowsAds": false})"), false},
        {"service start fails",
         R"({"initializationFails": true, "initializationSeconds": 0.2,
             "units": {"default": {"fillRate": 1.0, "latencySeconds": 1.0}}})",
         false},
        {"first start offline", ads_testing::SandboxJson("", R"({"required": true})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before Init, so that the third case meets its first start without a connection.
        online = !c.offlineAtStart;
        Configure(AllUnits(), c.sandbox);
        Scene("_1_CHOOSE_LEVEL");
        game::ads::SDKManager::Instance()->Init();
        AdManager& m = *AdManager::Instance();
        Seconds(3);
        online = false;  // the connection drops...
        Seconds(6);
        online = true;  // ...and comes back: the restore steps run
        Seconds(20);
        // Proves that the restore steps really ran; without this the empty request list would say
        // nothing about them.
        EXPECT_TRUE(log.Contains("[AdManager] Internet confirmed stable. Reloading ads..."));
        log.Clear();
        // Every other way in asks for nothing either.
        for (AdType t : {AdType::Interstitial, AdType::InterstitialOpen, AdType::Rewarded,
                         AdType::Native, AdType::AppOpen})
            m.LoadAdSequentially(t);
        m.LoadAdManual();
        m.ReloadNativeAd();
        // Goes past the manager straight to the units, so the guard has to hold at that level too.
        for (game::ads::AdUnit* u : m.Units()) u->LoadAd();
        // Long enough for a delayed load or retry to show itself before the requests are counted.
        Seconds(30);
        EXPECT_FALSE(m.IsServiceAdInitialized());
        EXPECT_TRUE(sandbox().requests().empty());
        EXPECT_TRUE(log.Contains("skipped: the ads service has not been started"));
    }
}

// Loading the next ad must not replace the one on screen, whose callbacks still have to arrive.
// The ad runs 15 s; the checks before the last wait use up 1 + 2 + 3 = 6 s, and 10 more bring it
// to 16 s, past its end.
TEST_F(AdSafety, AnAdOnScreenSurvivesAConnectionDropAndAReload) {
    struct Case {
        AdType type;
        const char* unit;
        bool rewards;
    };
    for (Case c :
         {Case{AdType::Rewarded, "Reward", true}, Case{AdType::Interstitial, "Inter", false}}) {
        SCOPED_TRACE(c.unit);
        Restart();
        Configure(AllUnits(), ads_testing::SandboxJson(
                                  R"("inter": {"closeAfterSeconds": 15},
                                     "reward": {"closeAfterSeconds": 15})"));
        AdManager& m = StartUp();
        CountingAnalytics analytics;
        m.SetAnalytics(&analytics);
        // Keeps the ad open after its countdown, so the close happens at the explicit
        // CloseFullScreenAd call.
        sandbox().SetAutoClose(false);
        Seconds(1.5);
        ASSERT_TRUE(m.IsAdReady(c.type));
        int rewards = 0, closes = 0;
        // Counts closes of the tested type only, so other units cannot add to the number.
        m.OnAdClosed.Add(engine::Handler<AdType>::Fn(this, nullptr, [&](AdType t) {
            if (t == c.type) ++closes;
        }));
        if (c.type == AdType::Rewarded)
            m.ShowReward([&] { ++rewards; }, "reward_");
        else
            m.ShowAd(c.type, "level_end");
        Seconds(1);
        ASSERT_TRUE(sandbox().Presentation().fullScreen.has_value());
        online = false;
        Seconds(2);
        online = true;
        m.LoadAdSequentially(c.type);  // the restore's reload while the ad shows
        Seconds(3);
        EXPECT_TRUE(m.IsAdReady(c.type)) << "the next ad is loaded meanwhile";
        Seconds(10);  // watched to the end
        ASSERT_TRUE(sandbox().CloseFullScreenAd());
        Seconds(0.5);
        // Exactly one reward, close, show report and payment: neither the drop nor the reload may
        // lose or double them.
        EXPECT_EQ(rewards, c.rewards ? 1 : 0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(analytics.shows, std::vector<std::string>{c.unit});
        EXPECT_EQ(analytics.paid.size(), 1u);
        // The analytics object and the counters captured by the handler are locals of this loop
        // pass, so both are detached before they go out of scope.
        m.SetAnalytics(nullptr);
        m.OnAdClosed.RemoveOwner(this);
    }
}

// Two clocks are at work: game time stops under the ad, while the frame clock runs on and drives
// the ad's countdown. If the countdown used game time, the ad would never end by itself.
TEST_F(AdSafety, AFullScreenAdPausesTheGameUntilItCloses) {
    struct Case {
        AdType type;
        const char* name;
    };
    for (Case c : {Case{AdType::Interstitial, "interstitial"}, Case{AdType::Rewarded, "rewarded"},
                   Case{AdType::AppOpen, "app-open"}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Configure(AllUnits());
        AdManager& m = StartUp();
        m.LoadAdSequentially(c.type);
        Seconds(1.5);
        ASSERT_TRUE(m.IsAdReady(c.type));
        std::vector<sdk::ads::AppState> notices;
        sdk::ads::MobileAds::Get().OnAppStateChanged.Add(engine::Handler<sdk::ads::AppState>::Fn(
            this, nullptr, [&](sdk::ads::AppState s) { notices.push_back(s); }));
        m.ShowAd(c.type);
        // Read straight after ShowAd with no step between, so the pause has to take effect within
        // the call.
        int64_t gameUs = world->time().timeUs;
        double frameClock = clock().frameSeconds();
        EXPECT_TRUE(app().isPaused());
        EXPECT_FALSE(app().isFocused());
        Seconds(3);
        EXPECT_EQ(world->time().timeUs, gameUs) << "game time holds under the ad";
        EXPECT_NEAR(clock().frameSeconds() - frameClock, 3.0, 1e-3);
        ASSERT_TRUE(sandbox().Presentation().fullScreen.has_value());
        // 5 s in total less the 3 s just waited.
        EXPECT_NEAR(sandbox().Presentation().fullScreen->secondsLeft, 2.0, 1e-3);
        Seconds(2.5);  // its countdown ends on the frame clock: closed by itself
        EXPECT_FALSE(sandbox().Presentation().fullScreen.has_value());
        EXPECT_FALSE(app().isPaused());
        EXPECT_TRUE(app().isFocused());
        Seconds(1);
        EXPECT_GT(world->time().timeUs, gameUs);
        // The pause made by an ad must not be reported as an app state change, or listeners would
        // take it for the player leaving the app.
        EXPECT_TRUE(notices.empty()) << "the app itself never left";
        // MobileAds is reached through a global accessor, and this handler writes to a vector that
        // ends with the loop pass.
        sdk::ads::MobileAds::Get().OnAppStateChanged.RemoveOwner(this);
    }
}

// The ad and the background each hold the pause, and the game resumes only when both are gone.
// Returning while the ad is up keeps it paused, and so does the ad ending after 5 s while the app
// is away.
TEST_F(AdSafety, AnAdClosedInTheBackgroundLeavesTheGamePausedUntilItReturns) {
    Configure(AllUnits());
    AdManager& m = StartUp();
    Seconds(1.5);
    m.ShowAd(AdType::Interstitial);
    app().SetAppState(engine::AppState::Background);
    app().SetAppState(engine::AppState::Foreground);  // back, but the ad still covers the game
    EXPECT_TRUE(app().isPaused());
    app().SetAppState(engine::AppState::Background);
    Seconds(6);  // the ad ends while the app is away
    EXPECT_FALSE(sandbox().Presentation().fullScreen.has_value());
    EXPECT_TRUE(app().isPaused());
    app().SetAppState(engine::AppState::Foreground);
    EXPECT_FALSE(app().isPaused());
}

// About 2 s have passed since the close when the app leaves. Moving the wall clock by 40 s gives
// about 42 s, over the 30 s cool-down; moving it by 20 s gives about 22 s, which is too little.
TEST_F(AdSafety, TheInterstitialCoolDownCountsTimeInTheBackground) {
    struct Case {
        double moved;
        bool granted;
    };
    for (Case c : {Case{40, true}, Case{20, false}}) {
        SCOPED_TRACE(c.moved);
        Restart();
        Configure(AllUnits());
        AdManager& m = StartUp();
        Seconds(1.5);
        m.ShowAd(AdType::Interstitial);
        Seconds(7);  // closed by itself; the next one loads
        ASSERT_FALSE(sandbox().Presentation().fullScreen.has_value());
        ASSERT_TRUE(m.IsAdReady(AdType::Interstitial));
        int64_t gameUs = world->time().timeUs;
        app().SetAppState(engine::AppState::Background);
        clock().MoveWall(c.moved);
        app().SetAppState(engine::AppState::Foreground);
        // Game time did not move, so a cool-down measured on it would refuse both cases.
        EXPECT_EQ(world->time().timeUs, gameUs);
        EXPECT_EQ(m.IsDurationInterstitialPass(), c.granted);
        m.ShowAd(AdType::Interstitial);
        EXPECT_EQ(sandbox().Presentation().fullScreen.has_value(), c.granted);
    }
}

// The app-open panel's scene (as the loading scene keeps it).
constexpr const char* kPanelScene = R"({"objects": [
  {"name": "Panel", "components": [{"type": "PanelOpenAds", "panelContent": "Content",
                                    "slider": "Content/Slider"}],
   "children": [{"name": "Content", "children": [
     {"name": "Slider", "components": [{"type": "Slider", "max": 1}]}]}]}]})";

class OneAdAtATime : public AdSafety {
  protected:
    // The ads service up, the app-open panel in its scene, ads waiting for the player's close
    // (as in a window), and the pause notices counted.
    AdManager& Begin() {
        Configure(AllUnits());
        AdManager& m = StartUp();
        EXPECT_TRUE(world->LoadSceneFromJson("_1_CHOOSE_LEVEL", kPanelScene));
        content = world->Find("Panel/Content");
        EXPECT_NE(content, nullptr);
        world->Step();
        sandbox().SetAutoClose(false);
        app().pauseChanged.Add(engine::Handler<bool>::Fn(
            this, nullptr, [this](bool paused) { ++(paused ? pauses : resumes); }));
        m.OnAdClosed.Add(
            engine::Handler<AdType>::Fn(this, nullptr, [this](AdType t) { closes.push_back(t); }));
        m.LoadAdSequentially(AdType::AppOpen);
        Seconds(1.5);  // every type has loaded
        return m;
    }
    void AwayAndBack(double seconds) {
        app().SetAppState(engine::AppState::Background);
        Seconds(seconds);
        app().SetAppState(engine::AppState::Foreground);
        Seconds(1);
    }
    engine::GameObject* content = nullptr;
    int pauses = 0, resumes = 0;
    std::vector<AdType> closes;
};

// A full-screen ad on screen, the app sent away and brought back after the cool-down: no
// app-open ad is fetched or shown over it, no panel comes, and any other show is refused
// without touching the cover or the cool-down. Its close uncovers the game once.
TEST_F(OneAdAtATime, NothingComesOverAFullScreenAdAndItsCloseUncoversTheGameOnce) {
    for (AdType first : {AdType::AppOpen, AdType::Interstitial}) {
        SCOPED_TRACE(game::ads::AdUnitConfig::TypeName(first));
        Restart();
        closes.clear();
        pauses = resumes = 0;
        AdManager& m = Begin();
        m.ShowAd(first);
        world->Step();
        ASSERT_TRUE(app().isCovered());
        ASSERT_TRUE(m.IsFullScreenShowing());
        const double coolDownFrom = m.lastAdShow();
        const int appOpenRequests = RequestsFor("appopen");

        AwayAndBack(40);  // longer than the cool-down
        EXPECT_EQ(RequestsFor("appopen"), appOpenRequests) << "an app-open ad was fetched";
        EXPECT_FALSE(content->activeSelf()) << "a loading panel came over the ad";
        for (AdType t : {AdType::AppOpen, AdType::Interstitial, AdType::Rewarded}) {
            if (t == first) continue;
            log.Clear();
            m.ShowAd(t);
            Seconds(0.5);
            EXPECT_TRUE(
                log.Contains(std::string("[AdManager] A full-screen ad is on screen: the ") +
                             game::ads::AdUnitConfig::TypeName(t) + " show is refused."));
            EXPECT_TRUE(m.IsAdReady(t)) << "the refused ad was used up";
        }
        EXPECT_EQ(m.lastAdShow(), coolDownFrom);
        ASSERT_TRUE(sandbox().Presentation().fullScreen.has_value());
        EXPECT_TRUE(app().isCovered());

        ASSERT_TRUE(sandbox().CloseFullScreenAd());
        Seconds(0.5);
        EXPECT_FALSE(app().isCovered());
        EXPECT_FALSE(m.IsFullScreenShowing());
        EXPECT_EQ(closes, std::vector<AdType>{first});
        EXPECT_EQ(pauses, 1);
        EXPECT_EQ(resumes, 1);
        Seconds(8);
        EXPECT_FALSE(content->activeSelf()) << "a panel was left on screen";
    }
}

// A show the ads service itself refuses (another ad is on screen that the manager did not
// show) restarts no cool-down and leaves that ad's cover alone.
TEST_F(OneAdAtATime, AShowTheServiceRefusesRestartsNoCoolDown) {
    AdManager& m = Begin();
    std::shared_ptr<sdk::ads::FullScreenAd> other;
    sdk::ads::MobileAds::Get().LoadFullScreenAd(
        sdk::ads::FullScreenFormat::Interstitial, "elsewhere", {},
        [&](std::shared_ptr<sdk::ads::FullScreenAd> ad, const sdk::ads::LoadAdError*) {
            other = std::move(ad);
        });
    Seconds(1.5);
    ASSERT_TRUE(other);
    other->Show();
    world->Step();
    ASSERT_TRUE(app().isCovered());
    const double coolDownFrom = m.lastAdShow();
    log.Clear();
    m.ShowAd(AdType::Rewarded);
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Ads sandbox: show of reward refused: Another ad is showing."));
    EXPECT_TRUE(log.Contains("[AdManager] The Rewarded ad could not be shown"));
    EXPECT_EQ(m.lastAdShow(), coolDownFrom);
    EXPECT_FALSE(m.IsFullScreenShowing()) << "the refused ad still counts as shown";
    EXPECT_TRUE(app().isCovered());
    ASSERT_TRUE(sandbox().CloseFullScreenAd());
    Seconds(0.5);
    EXPECT_FALSE(app().isCovered());
    EXPECT_EQ(resumes, 1);
}

// The watchdogs: an ad on screen whose object is gone (nothing can close it) has its cover
// released 5 s later; an ad taken as shown whose screen went away without a close stops
// counting 5 s later, and the next show goes through.
TEST_F(OneAdAtATime, WatchdogsReleaseWhatAGoneAdLeftBehind) {
    AdManager& m = Begin();
    {
        std::shared_ptr<sdk::ads::FullScreenAd> lost;
        sdk::ads::MobileAds::Get().LoadFullScreenAd(
            sdk::ads::FullScreenFormat::Interstitial, "lost", {},
            [&](std::shared_ptr<sdk::ads::FullScreenAd> ad, const sdk::ads::LoadAdError*) {
                lost = std::move(ad);
            });
        Seconds(1.5);
        ASSERT_TRUE(lost);
        lost->Show();
        world->Step();
        ASSERT_TRUE(app().isCovered());
    }  // the only holder lets go while it shows
    Seconds(sdk::ads::SandboxAdsService::kGoneAdSeconds - 0.2);
    EXPECT_TRUE(app().isCovered());
    Seconds(0.4);
    EXPECT_FALSE(app().isCovered());
    EXPECT_TRUE(log.Contains("Ads sandbox: the ad on screen is gone; its cover is released"));
    EXPECT_EQ(resumes, 1);

    m.ShowAd(AdType::AppOpen);
    world->Step();
    ASSERT_TRUE(m.IsFullScreenShowing());
    app().Uncover(&sandbox());  // its screen went away, no close came
    Seconds(AdManager::kGoneAdSeconds - 0.2);
    EXPECT_TRUE(m.IsFullScreenShowing());
    Seconds(0.4);
    EXPECT_FALSE(m.IsFullScreenShowing());
    m.ShowAd(AdType::Rewarded);
    EXPECT_TRUE(log.Contains("[AdManager] Showing ad of type Rewarded"));
}

}  // namespace
