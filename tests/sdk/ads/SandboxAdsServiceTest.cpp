// The sandbox ads service: seeded fill, latency, offline failures, self-closing full-screen
// ads, rewards only when watched to the end, recorded request configurations, settings.

#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/ads/SandboxAdsService.h"

using namespace sdk::ads;

namespace {

// Fixture for the ads tests. Its constructor body runs after both members are built, so it can
// configure the service that lives in the world. Units not listed in the settings, such as "x" or
// "a", use the defaults: an answer after 1 second and a full-screen countdown of 5 seconds.
class SandboxAds : public ::testing::Test {
  protected:
    SandboxAds() {
        // The lambda reads the member at each call, so a test can go offline or online between two
        // requests just by assigning to it.
        NetworkReachability::Install([this] { return online; });
        SandboxAdsSettings s;
        s.defaults.latencySeconds = 1.0;
        s.defaults.closeAfterSeconds = 5.0;
        // Each unit starts as a copy of the defaults, so the three share the same latency and
        // countdown. "half" and "empty" then change only their fill rate and, for "empty", the
        // error reported.
        s.units["rewarded"] = s.defaults;
        s.units["half"] = s.defaults;
        s.units["half"].fillRate = 0.5;
        s.units["empty"] = s.defaults;
        s.units["empty"].fillRate = 0;
        s.units["empty"].failureCode = 3;
        s.units["empty"].failureMessage = "Nothing to show";
        service().Configure(s);
    }
    // The installed lambda holds a pointer to this fixture, so it has to be replaced before the
    // fixture is gone.
    ~SandboxAds() override { NetworkReachability::Install({}); }
    SandboxAdsService& service() { return world.Service<SandboxAdsService>(); }
    // Converts seconds to steps at 60 a second: 0.95 gives 57 steps and 5.2 gives 312. Rounding
    // matters because the product can land just under a whole number, and a plain cast would then
    // lose a step.
    void Seconds(double s) { world.Step(static_cast<int>(std::lround(s * 60))); }

    // Loads one full-screen ad; returns it once answered (null on a failure).
    std::shared_ptr<FullScreenAd> Load(FullScreenFormat f, const std::string& id,
                                       LoadAdError* error = nullptr) {
        // The callback writes to these locals by reference. That works because the loop below
        // stays in this function, stepping the world, until the callback has run.
        std::shared_ptr<FullScreenAd> out;
        bool answered = false;
        service().LoadFullScreenAd(f, id, {},
                                   [&](std::shared_ptr<FullScreenAd> ad, const LoadAdError* e) {
                                       answered = true;
                                       out = ad;
                                       // Copies the error into the caller's object, so it can
                                       // still be read after the callback has returned.
                                       if (e && error) *error = *e;
                                   });
        while (!answered) world.Step();
        return out;
    }

    bool online = true;
    testing_support::TestWorld world;
};

TEST_F(SandboxAds, AnswersAfterTheUnitsLatency) {
    bool answered = false;
    service().LoadFullScreenAd(FullScreenFormat::Interstitial, "x", {},
                               [&](auto, const LoadAdError*) { answered = true; });
    // 57 steps stay short of the 60 that make up the 1 second latency. The 6 steps that follow
    // bring the total to 63, so the answer must fall between the two checks.
    Seconds(0.95);
    EXPECT_FALSE(answered);
    Seconds(0.1);
    EXPECT_TRUE(answered);
}

TEST_F(SandboxAds, FailuresCarryTheConfiguredOrNetworkError) {
    struct Case {
        const char* id;
        bool online;
        int code;
        const char* message;
    };
    // "empty" is online but never fills, so it reports its configured error. "x" has no settings
    // of its own and fails only because the network is off.
    for (Case c : {Case{"empty", true, 3, "Nothing to show"}, Case{"x", false, kErrorNetwork, ""},
                   Case{"", true, kErrorInvalidRequest, ""}}) {
        SCOPED_TRACE(c.id);
        // Set afresh in each round, so the offline case doesn't carry over into the next one.
        online = c.online;
        LoadAdError e;
        EXPECT_EQ(Load(FullScreenFormat::Rewarded, c.id, &e), nullptr);
        EXPECT_EQ(e.code, c.code);
        // A case with an empty message checks the code alone.
        if (*c.message) {
            EXPECT_EQ(e.message, c.message);
        }
    }
}

TEST_F(SandboxAds, FillIsSeededAndDeterministic) {
    auto draws = [&] {
        // Configuring again with the unchanged settings must restart the random sequence. If it
        // merely carried on, the second run of 16 draws would continue where the first stopped and
        // the strings could differ.
        service().Configure(service().settings());
        std::string out;
        for (int i = 0; i < 16; ++i)
            out += Load(FullScreenFormat::Interstitial, "half") ? '1' : '0';
        return out;
    };
    std::string a = draws();
    EXPECT_EQ(draws(), a);
    // Equal strings alone would also pass if the unit filled every time or never. Seeing both
    // digits shows that the 0.5 fill rate really decides between two outcomes.
    EXPECT_NE(a.find('1'), std::string::npos);
    EXPECT_NE(a.find('0'), std::string::npos);
}

TEST_F(SandboxAds, FullScreenAdClosesItselfAndRewardsOnlyWhenWatched) {
    struct Case {
        const char* name;
        double closeAfter;  // < 0: left to close itself
        bool rewarded;
    };
    for (Case c : {Case{"watched to the end", -1, true}, Case{"closed early", 2, false},
                   Case{"closed after the countdown", 5.5, true}}) {
        SCOPED_TRACE(c.name);
        // Only the first case lets the ad close itself. In the other two it stays up after the
        // countdown until CloseFullScreenAd is called.
        service().SetAutoClose(c.closeAfter < 0);
        auto ad = Load(FullScreenFormat::Rewarded, "rewarded");
        ASSERT_TRUE(ad && ad->CanShowAd());
        int opened = 0, closed = 0, rewards = 0;
        ad->OnAdFullScreenContentOpened.Add(
            engine::Handler<>::Fn(this, nullptr, [&] { ++opened; }));
        ad->OnAdFullScreenContentClosed.Add(
            engine::Handler<>::Fn(this, nullptr, [&] { ++closed; }));
        ad->Show([&](const Reward&) { ++rewards; });
        // An ad can be shown once: it stops being showable within the Show call, before the world
        // has moved a step.
        EXPECT_FALSE(ad->CanShowAd());
        world.Step();
        EXPECT_EQ(opened, 1);
        auto p = service().Presentation();
        ASSERT_TRUE(p.fullScreen.has_value());
        EXPECT_FALSE(p.fullScreen->canClose);
        // One step has already run, which takes about 0.017 seconds off the 5, so the tolerance
        // has to be wider than a step.
        EXPECT_NEAR(p.fullScreen->secondsLeft, 5.0, 0.05);
        if (c.closeAfter >= 0) {
            // After 2 seconds about 3 are left, so closing is possible but counts as early and
            // earns nothing. After 5.5 seconds the countdown is over and the reward is due.
            Seconds(c.closeAfter);
            EXPECT_EQ(service().Presentation().fullScreen->canClose, c.closeAfter >= 5);
            EXPECT_TRUE(service().CloseFullScreenAd());
        }
        // Longer than the whole countdown. The self-closing ad finishes in this time, and for an
        // ad closed by hand it shows that no second close event or late reward follows.
        Seconds(5.2);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
        EXPECT_FALSE(service().Presentation().fullScreen.has_value());
        EXPECT_FALSE(service().CloseFullScreenAd());
    }
}

TEST_F(SandboxAds, RecordsEachRequestWithTheConfigurationInForce) {
    // Loaded before the configuration changes, so its record must keep the default one even though
    // it is read after the change.
    Load(FullScreenFormat::AppOpen, "a");
    RequestConfiguration child;
    child.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
    child.maxAdContentRating = MaxAdContentRating::G;
    service().SetRequestConfiguration(child);
    auto banner = service().CreateBannerView("b", BannerSize::MediumRectangle, AdPosition::Center);
    banner->LoadAd({});
    // No step runs between these loads and the checks, so a request must be recorded when it is
    // made and not when it is answered. The loader itself is not kept.
    service().CreateNativeAdLoader("n")->LoadAd({});
    auto& r = service().requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].format, "app_open");
    EXPECT_EQ(r[0].configuration, RequestConfiguration{});
    EXPECT_EQ(r[1].format, "mrec");
    EXPECT_EQ(r[1].configuration, child);
    EXPECT_EQ(r[2].format, "native");
}

TEST_F(SandboxAds, DestroyedBannerLeavesTheScreenAndAnswersNothing) {
    auto banner =
        service().CreateBannerView("b", BannerSize::AnchoredAdaptiveFullWidth, AdPosition::Top);
    int loaded = 0;
    banner->OnBannerAdLoaded.Add(engine::Handler<>::Fn(this, nullptr, [&] { ++loaded; }));
    banner->LoadAd({});
    Seconds(1.1);
    ASSERT_EQ(service().Presentation().banners.size(), 1u);
    EXPECT_EQ(service().Presentation().banners[0].position, AdPosition::Top);
    // Starts a second load and destroys the banner while it is still under way. Waiting past the
    // latency then proves that the late answer is dropped: the count stays at the 1 from the first
    // load.
    banner->LoadAd({});
    banner->Destroy();
    Seconds(1.1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(service().Presentation().banners.empty());
}

TEST_F(SandboxAds, ANativeOverlayIsOnScreenFromItsLoadUntilHiddenOrDestroyed) {
    struct Case {
        const char* id;
        bool loads;
    };
    for (const Case& c : {Case{"native", true}, Case{"empty", false}}) {
        SCOPED_TRACE(c.id);
        auto overlay = service().CreateNativeOverlayAd(c.id);
        int loaded = 0, failed = 0;
        overlay->OnAdLoaded.Add(engine::Handler<>::Fn(this, nullptr, [&] { ++loaded; }));
        overlay->OnAdFailedToLoad.Add(engine::Handler<const LoadAdError&>::Fn(
            this, nullptr, [&](const LoadAdError&) { ++failed; }));
        overlay->LoadAd({});
        Seconds(1.1);
        EXPECT_EQ(loaded, c.loads ? 1 : 0);
        EXPECT_EQ(failed, c.loads ? 0 : 1);
        // A successful load puts the overlay on screen without a call to Show.
        EXPECT_EQ(service().Presentation().nativeOverlay.has_value(), c.loads);
        EXPECT_EQ(service().requests().back().format, "native_overlay");
        overlay->Hide();
        EXPECT_FALSE(service().Presentation().nativeOverlay.has_value());
        // Show brings back an overlay that was loaded and then hidden. After a failed load there
        // is nothing to bring back, so the screen stays empty.
        overlay->Show();
        EXPECT_EQ(service().Presentation().nativeOverlay.has_value(), c.loads);
        // Destroyed with this load still pending, so neither the loaded event nor the overlay may
        // appear once the latency has passed.
        overlay->LoadAd({});
        overlay->Destroy();
        Seconds(1.1);
        EXPECT_EQ(loaded, c.loads ? 1 : 0);
        EXPECT_FALSE(service().Presentation().nativeOverlay.has_value());
    }
}

TEST_F(SandboxAds, ANativeAdRecordsWhatItsViewsRegisterAndItsDestruction) {
    auto loader = service().CreateNativeAdLoader("native");
    std::shared_ptr<NativeAd> ad;
    loader->OnNativeAdLoaded.Add(engine::Handler<std::shared_ptr<NativeAd>>::Fn(
        this, nullptr, [&](std::shared_ptr<NativeAd> a) { ad = a; }));
    loader->LoadAd({});
    Seconds(1.1);
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->GetIconTexture().empty());
    EXPECT_FALSE(ad->GetAdChoicesLogoTexture().empty());
    ad->RegisterAssetObject("headline", "Canvas/Ad/Title");
    ASSERT_EQ(service().nativeRegistrations().size(), 1u);
    EXPECT_EQ(service().nativeRegistrations()[0].adUnitId, "native");
    EXPECT_EQ(service().nativeRegistrations()[0].objectPath, "Canvas/Ad/Title");
    ad->Destroy();
    // A repeated Destroy must have no further effect: the service still counts one destroyed ad.
    ad->Destroy();
    EXPECT_TRUE(ad->destroyed());
    EXPECT_EQ(service().nativeAdsDestroyed(), 1);
}

TEST(SandboxAdsSettings, ReadsTheShippedFileAndRejectsUnknownFields) {
    auto shipped = SandboxAdsSettings::Load();
    EXPECT_TRUE(shipped.consent.required);
    EXPECT_LT(shipped.ForUnit("sandbox-interstitial-high").fillRate, 1.0);
    EXPECT_EQ(shipped.ForUnit("unknown").fillRate, shipped.defaults.fillRate);
    // One fault in each document: a misspelt key, a fill rate above the range, and a string where
    // a boolean belongs.
    for (const char* bad : {R"({"sede": 1})", R"({"units": {"x": {"fillRate": 2}}})",
                            R"({"consent": {"required": "yes"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SandboxAdsSettings::FromJson(bad, "ads.json"), engine::SceneError);
    }
}

}  // namespace
