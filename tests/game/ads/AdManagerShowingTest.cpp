// Showing rules of the ad manager: cool-downs, the native panel's collapse cool-down, rewards,
// banners, remove-ads, and the trace of what was requested.

#include <gtest/gtest.h>

#include <vector>

#include "AdsFixture.h"
#include "engine/core/Trace.h"
#include "game/ads/INativeAdPresenter.h"

using game::ads::AdManager;
using game::ads::AdType;

namespace {

// Stands in for the native panel: it draws nothing and only keeps what it was given, so a test can
// count the binds and compare the ads by pointer. It has to be a component in the world, because
// the manager looks for a presenter in the scene.
class FakePresenter : public engine::Component, public game::ads::INativeAdPresenter {
  public:
    void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) override { bound.push_back(ad); }
    std::vector<std::shared_ptr<sdk::ads::NativeAd>> bound;
};

// Collects the trace events of kind "ad" for as long as the object lives. Declare it before
// StartUp, or the first load, which carries the request configuration, is missed.
class TraceRecorder : public engine::TraceSink {
  public:
    TraceRecorder() { engine::Trace::AddSink(this); }
    // The sink was registered as a raw pointer to this object, so it has to be taken out before
    // the object dies.
    ~TraceRecorder() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        if (e.ev() == "ad") events.push_back(e);
    }
    std::vector<engine::TraceEvent> events;
};

class AdManagerShowing : public ads_testing::AdsTest {};

// The first show is free, then the time is measured from the close. With the default of 30 s, a
// show 10 s after the close is refused and one 31 s after it goes through.
TEST_F(AdManagerShowing, InterstitialCoolDownCountsFromTheLastClose) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"));
    AdManager& m = StartUp();
    Seconds(1.5);
    ASSERT_TRUE(m.IsAdReady(AdType::Interstitial));
    m.ShowAd(AdType::Interstitial, "level_end");  // nothing closed yet: the cool-down passes
    // A negative start value lets the check below tell "never closed" from a real time.
    double closedAt = -1;
    m.OnAdClosed.Add(engine::Handler<AdType>::Fn(this, nullptr, [&](AdType) { closedAt = Now(); }));
    Seconds(7);  // headless, it closes itself after 5 s and the next one loads
    ASSERT_GT(closedAt, 0);
    EXPECT_TRUE(m.IsAdReady(AdType::Interstitial));
    EXPECT_EQ(RequestsFor("inter"), 2);

    // Cleared so that the refusal found below can only come from the second show.
    log.Clear();
    // Turns a moment after the close into a wait from now. If the ad closed 2 s ago, this runs 8
    // s.
    Seconds(closedAt + 10 - Now());
    m.ShowAd(AdType::Interstitial, "back");
    EXPECT_TRUE(log.Contains("[AdManager] Interstitial cooldown not passed."));
    EXPECT_FALSE(sandbox().Presentation().fullScreen.has_value());

    Seconds(closedAt + 31 - Now());
    m.ShowAd(AdType::Interstitial, "back");
    world->Step();
    ASSERT_TRUE(sandbox().Presentation().fullScreen.has_value());
    EXPECT_EQ(sandbox().Presentation().fullScreen->adUnitId, "inter");
}

// These types stamp the cool-down when they open, without waiting for a close. Restart gives each
// pass a fresh manager, so a stamp left by the previous type cannot make the check succeed.
TEST_F(AdManagerShowing, RewardedAndOpeningAdsRestartTheCoolDownWhenShown) {
    for (const char* type : {"Rewarded", "InterstitialOpen", "AppOpen"}) {
        SCOPED_TRACE(type);
        Restart();
        Configure(ads_testing::Unit("Full", type, "full"));
        AdManager& m = StartUp();
        AdType t;
        ASSERT_TRUE(game::ads::AdUnitConfig::TypeFromName(type, t));
        m.LoadAdSequentially(t);
        Seconds(1.5);
        ASSERT_TRUE(m.IsAdReady(t));
        // Checked before the show as well, so that the false below is known to come from this ad.
        EXPECT_TRUE(m.IsDurationInterstitialPass());
        m.ShowAd(t);
        world->Step();  // the ad opens
        EXPECT_FALSE(m.IsDurationInterstitialPass());
        // The tolerance covers only floating-point rounding: the stamp has to be the manager's
        // present time.
        EXPECT_NEAR(m.lastAdShow(), m.Now(), 1e-9);
    }
}

// There is one pending reward callback, and a second ShowReward replaces it even when no ad is
// left to show. The first ad runs its 5 s and pays only the second callback; the next one is
// closed after 1 s and pays nobody, so first stays 0 throughout.
TEST_F(AdManagerShowing, RewardGoesToTheLastCallbackOnlyWhenWatchedToTheEnd) {
    Configure(ads_testing::Unit("Reward", "Rewarded", "reward"));
    AdManager& m = StartUp();
    Seconds(1.5);
    int first = 0, second = 0;
    m.ShowReward([&] { ++first; }, "reward_");
    m.ShowReward([&] { ++second; }, "reward_");  // nothing more to show: only replaces
    Seconds(5.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(1.5);  // reloaded after the close
    ASSERT_TRUE(m.IsAdReady(AdType::Rewarded));
    m.ShowReward([&] { ++first; }, "reward_");
    Seconds(1);
    // Asserted because without an ad on screen to close, the missing reward below would prove
    // nothing.
    ASSERT_TRUE(sandbox().CloseFullScreenAd());  // closed before the end: no reward
    Seconds(0.1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(sandbox().Presentation().fullScreen.has_value());
}

// The limit runs from the collapse of the panel, not from the last bind. With the default of 15 s,
// shows at 5 s and 14.9 s bind nothing, and the one at 15.1 s binds the third ad.
TEST_F(AdManagerShowing, NativePanelIsBoundAtMostOncePerCollapseCoolDown) {
    Configure(ads_testing::Unit("Native", "Native", "native"));
    AdManager& m = StartUp();
    auto* presenter = world->CreateObject("NativePanel")->AddComponent<FakePresenter>();
    m.LoadAdSequentially(AdType::Native);
    Seconds(1.5);
    ASSERT_TRUE(m.IsAdReady(AdType::Native));
    m.ShowAd(AdType::Native);
    m.ShowAd(AdType::Native);  // panel still open, cool-down passed: bound again
    ASSERT_EQ(presenter->bound.size(), 2u);
    EXPECT_EQ(presenter->bound[0], m.FindUnit("Native")->GetNativeAd());

    // The player closes the panel: cool-down starts and a fresh native ad loads.
    m.lastAdShowCollapse = m.Now();
    // Read at the same moment as the stamp above, so the offsets below line up with the manager's
    // own cool-down.
    double closed = Now();
    m.ReloadNativeAd();
    // The reload drops the old ad at once, so the unit is not ready until the new one arrives.
    EXPECT_FALSE(m.IsAdReady(AdType::Native));
    Seconds(1.5);
    ASSERT_TRUE(m.IsAdReady(AdType::Native));
    log.Clear();
    for (double at : {5.0, 14.9}) {
        Seconds(closed + at - Now());
        m.ShowAd(AdType::Native);
    }
    EXPECT_EQ(presenter->bound.size(), 2u);
    // Both refused shows still log this line: the calls got as far as the unit, and it was the
    // cool-down that kept the panel from being bound.
    EXPECT_EQ(log.Count("[AdManager] Showing ad of type Native from unit Native"), 2);
    Seconds(closed + 15.1 - Now());
    m.ShowAd(AdType::Native);
    EXPECT_EQ(presenter->bound.size(), 3u);
}

// The reload comes first, while the unit has no ad, since it only replaces an ad that is there.
// The warning needs the opposite state, a loaded ad with no presenter to take it.
TEST_F(AdManagerShowing, NativeWithoutPresenterWarnsAndReloadWithoutAdDoesNothing) {
    Configure(ads_testing::Unit("Native", "Native", "native"));
    AdManager& m = StartUp();
    m.ReloadNativeAd();
    EXPECT_TRUE(sandbox().requests().empty());
    m.LoadAdSequentially(AdType::Native);
    Seconds(1.5);
    m.ShowAd(AdType::Native);
    EXPECT_TRUE(log.Contains("[AdManager] NativeAdPresenter not found in the scene."));
}

// Showing a banner that is not there requests one, while a missing interstitial is simply not
// shown. Hiding the banner then removes its view from the screen.
TEST_F(AdManagerShowing, MissingBannerKindsStartALoadOtherTypesDoNot) {
    Configure(ads_testing::Unit("Banner", "Banner", "banner") + "," +
                  ads_testing::Unit("Inter", "Interstitial", "inter"),
              ads_testing::SandboxJson(R"("inter": {"latencySeconds": 30})"));
    AdManager& m = StartUp("LOADING");  // no manual interstitial load from the first scene
    m.ShowAd(AdType::Interstitial);
    m.ShowAd(AdType::Banner);
    EXPECT_EQ(RequestsFor("inter"), 0);
    EXPECT_EQ(RequestsFor("banner"), 1);
    Seconds(1.5);
    // A copy of the list as it stands now; later changes on screen do not reach it.
    auto banners = sandbox().Presentation().banners;
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].loaded);
    m.LoadAdSequentially(AdType::Banner);  // already has a view: shown, not loaded again
    EXPECT_TRUE(log.Contains("[AdManager] AdType Banner already has a loaded ad. Skip loading."));
    EXPECT_EQ(RequestsFor("banner"), 1);
    m.HideBanner();
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
    // The message gives the kind first and then the unit's name, which are the same word here.
    EXPECT_TRUE(log.Contains("Banner Banner hidden"));
}

// RemoveAds acts at once on the banner on screen and writes a preference, and the next start reads
// that preference before anything is requested.
TEST_F(AdManagerShowing, RemoveAdsStopsEverythingAndSurvivesARestart) {
    const std::string units = ads_testing::Unit("Banner", "Banner", "banner") + "," +
                              ads_testing::Unit("Reward", "Rewarded", "reward") + "," +
                              ads_testing::Unit("Inter", "Interstitial", "inter");
    Configure(units);
    AdManager& m = StartUp();
    m.ShowAd(AdType::Banner);
    Seconds(1.5);
    ASSERT_EQ(sandbox().Presentation().banners.size(), 1u);
    m.RemoveAds();
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
    EXPECT_EQ(prefs.GetInt("remove_ads"), 1);
    // Requests made before the removal stay in the sandbox's list, so the check is that the count
    // stops growing, not that it is zero.
    size_t requests = sandbox().requests().size();
    log.Clear();
    // Goes through the types by number, so a type added to the enum is covered too.
    for (int t = 0; t < game::ads::AdUnitConfig::kAdTypeCount; ++t) {
        m.LoadAdSequentially(static_cast<AdType>(t));
        m.ShowAd(static_cast<AdType>(t));
    }
    Seconds(2);
    EXPECT_EQ(sandbox().requests().size(), requests);
    // Not even a refusal is logged: with ads removed, the calls return before they report
    // anything.
    EXPECT_FALSE(log.Contains("[AdManager]"));

    Restart();
    Configure(units);
    StartUp();
    EXPECT_TRUE(game::ads::GameConfig::IsRemoveAds);
    Seconds(3);
    EXPECT_TRUE(sandbox().requests().empty());
}

// Only a stored 1 means removed. The flag is static, so the 2 that follows the 1 also shows that a
// start sets it back to false.
TEST_F(AdManagerShowing, StoredRemoveAdsOtherThanOneLeavesAdvertisingOn) {
    struct Case {
        int stored;
        bool removed;
    };
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        // Has to be written before StartUp, which is when the value is read.
        prefs.SetInt("remove_ads", c.stored);
        Configure("");
        StartUp();
        EXPECT_EQ(game::ads::GameConfig::IsRemoveAds, c.removed);
    }
}

// The configuration fields go on the first ad event alone; the second event, "loaded", lacks them.
TEST_F(AdManagerShowing, TraceCarriesTheRequestConfigurationOnTheFirstAdEvent) {
    TraceRecorder trace;
    Configure(ads_testing::Unit("Reward", "Rewarded", "reward"));
    AdManager& m = StartUp();
    Seconds(1.5);
    m.ShowReward([] {}, "reward_");
    Seconds(7);
    std::vector<std::string> ops;
    for (auto& e : trace.events) ops.push_back(e.Find("op")->s);
    // The order matters: the reward comes before the close, and the next load starts before
    // "closed" is traced. The 7 s cover the 5 s ad and the reload after it.
    EXPECT_EQ(ops, (std::vector<std::string>{"load", "loaded", "show", "shown", "reward", "load",
                                             "closed", "loaded"}));
    // A failed EXPECT above does not stop the test, and front() on an empty vector is undefined.
    ASSERT_FALSE(trace.events.empty());
    const auto& first = trace.events.front();
    ASSERT_NE(first.Find("childDirected"), nullptr);
    EXPECT_TRUE(first.Find("childDirected")->b);
    EXPECT_TRUE(first.Find("underAgeOfConsent")->b);
    EXPECT_EQ(first.Find("maxAdContentRating")->s, "G");
    EXPECT_TRUE(first.Find("nonPersonalized")->b);
    EXPECT_EQ(trace.events[1].Find("childDirected"), nullptr);
    EXPECT_EQ(trace.events[2].Find("placement")->s, "reward_");
    // Every request went out with the children's configuration.
    for (auto& r : sandbox().requests())
        EXPECT_EQ(r.configuration, game::ads::GoogleAdmobMediation::ChildDirectedConfiguration());
    EXPECT_EQ(sandbox().setRequestConfigurationCalls(), 1);
}

// A banner is used because showing a missing one normally starts a load. Here the scene is loaded
// without StartUp, so the show has to end before both the message and the request.
TEST_F(AdManagerShowing, NothingIsShownBeforeTheServiceIsUp) {
    Configure(ads_testing::Unit("Banner", "Banner", "banner"));
    Scene("_1_CHOOSE_LEVEL");
    AdManager* m = AdManager::Instance();
    m->ShowAd(AdType::Banner);
    EXPECT_FALSE(log.Contains("[AdManager] No loaded ad"));
    EXPECT_TRUE(sandbox().requests().empty());
}

}  // namespace
