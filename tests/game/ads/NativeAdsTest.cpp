// The native ad views on the game's own layout (assets/prefabs/CanvasNative.json and
// NativeCollapse.json) over the sandbox: which units a banner request reaches, the one
// persistent canvas, what an SDK MREC hides, the native interstitial over a held game and its
// close, the rating bar, what a view registers with its ad, and the collapsible panel's slide.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/NativeAdPresenter.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/NativeInter.h"
#include "game/ads/NativeLayout.h"
#include "game/ads/NativeMREC.h"
#include "game/core/GameApplication.h"
#include "game/publisher/PelSDK.h"
#include "game/ui/EndPanel.h"

using game::ads::AdManager;
using game::ads::AdType;
using game::ads::CanvasNative;
using game::ads::GameConfig;

namespace {

namespace fs = std::filesystem;

// The game's own assets, taken before any fixture swaps the root.
const fs::path kRealAssets = engine::Assets::Root();

// Reads from the root saved above, because the fixture's temporary assets have taken over the
// current one by the time this is called. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadReal(const std::string& rel) {
    std::ifstream in(kRealAssets / rel);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A native ad with chosen assets.
class FakeNativeAd : public sdk::ads::NativeAd {
  public:
    // Only the rating varies; the other texts and textures are fixed and filled.
    explicit FakeNativeAd(double rating) : rating_(rating) {}
    std::string GetHeadlineText() const override { return "Headline"; }
    std::string GetBodyText() const override { return "Body"; }
    std::string GetCallToActionText() const override { return "Go"; }
    std::string GetAdvertiserText() const override { return "Maker"; }
    std::string GetStore() const override { return "Store"; }
    std::string GetPrice() const override { return "Free"; }
    std::string GetIconTexture() const override { return "ads/native_icon"; }
    std::string GetAdChoicesLogoTexture() const override { return "ads/adchoices"; }
    std::vector<std::string> GetImageTextures() const override { return {"ads/native_image"}; }
    double GetStarRating() const override { return rating_; }
    // Registrations are dropped, so this ad can test binding only; the registration test needs the
    // sandbox's own ads.
    void RegisterAssetObject(const std::string&, const std::string&) override {}
    void Destroy() override { destroyed_ = true; }
    bool destroyed() const override { return destroyed_; }
    sdk::ads::ResponseInfo GetResponseInfo() const override { return {}; }

  private:
    double rating_;
    bool destroyed_ = false;
};

class NativeAds : public ads_testing::AdsTest {
  protected:
    // The base constructor has already set up the temporary assets, so the real prefabs are copied
    // into them here, before any test loads a level that names them.
    NativeAds() {
        for (const char* prefab : {"CanvasNative", "NativeCollapse"}) {
            std::string rel = std::string("prefabs/") + prefab + ".json";
            assets.Write(rel, ReadReal(rel));
        }
    }
    // The ad list of these tests: SDK banner and MREC units, an interstitial, the panel's
    // native unit.
    void ConfigureUnits(const std::string& sandbox = ads_testing::SandboxJson()) {
        // The tests count requests by the third argument, the unit id. The native banner, MREC and
        // interstitial views ask under ids of their own ("sandbox-native-banner" and so on) that
        // are not in this list; only the collapsible panel takes its unit from here.
        Configure(ads_testing::Unit("Banner", "Banner", "banner") + "," +
                      ads_testing::Unit("Mrec", "MREC", "mrec") + "," +
                      ads_testing::Unit("Inter", "Interstitial", "inter") + "," +
                      ads_testing::Unit("Collapse", "Native", "collapse"),
                  sandbox);
    }
    // Start-up, then a level scene with the canvas and the collapsible panel.
    AdManager& StartWithCanvas() {
        // The service has to be up before the canvas exists, because a native view skips its
        // request while the service has not started.
        AdManager& m = StartUp();
        Level();
        return m;
    }
    void Level(const std::string& name = "HIPPO_SCENE") {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the level.
        ASSERT_TRUE(world->LoadSceneFromJson(name, R"({"objects": [{"prefab": "CanvasNative"},
                {"name": "Canvas", "components": [{"type": "Canvas"}],
                 "children": [{"prefab": "NativeCollapse"}]}]})"));
        world->Step();
    }
    // Dereferences the instance unchecked, so a level with the canvas must have been loaded first.
    CanvasNative& canvas() { return *CanvasNative::Instance(); }
    bool Covered() { return world->Service<engine::Application>().isCovered(); }
};

// The requests are compared as differences, since start-up and the canvas may already have asked
// for the same units. Each row must add exactly one request on its own side and none on the other.
TEST_F(NativeAds, ABannerRequestReachesTheNativeUnitOrWithoutNativeBannersTheSdkUnits) {
    struct Case {
        bool useNative;
        int nativeRequests, sdkRequests;
    };
    for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.useNative);
        Restart();
        ConfigureUnits();
        StartWithCanvas();
        // Set after Restart, which puts the game settings back to their defaults and would undo
        // it.
        GameConfig::UseBannerNative = c.useNative;
        int nativeBefore = RequestsFor("sandbox-native-banner");
        int sdkBefore = RequestsFor("banner");
        canvas().ShowBanner();
        Seconds(0.1);
        EXPECT_EQ(RequestsFor("sandbox-native-banner") - nativeBefore, c.nativeRequests);
        EXPECT_EQ(RequestsFor("banner") - sdkBefore, c.sdkRequests);
    }
}

TEST_F(NativeAds, NothingIsRequestedWhileAdvertisingIsRemoved) {
    ConfigureUnits();
    StartWithCanvas();
    // Lets the loads begun at start-up be answered before the total is taken, so that they do not
    // blur the comparison.
    Seconds(2);
    GameConfig::IsRemoveAds = true;
    size_t before = sandbox().requests().size();
    canvas().ShowBanner();
    canvas().ShowMREC();
    // These calls go straight to the views, past the canvas, so the views themselves must also
    // refuse to ask.
    canvas().nativeBanner->Show();
    canvas().nativeMREC->RequestNativeAd();
    canvas().nativeInterstitial->RequestNativeAd();
    Seconds(2);
    EXPECT_EQ(sandbox().requests().size(), before);
}

TEST_F(NativeAds, NoNativeViewAsksForAnAdBeforeTheAdsServiceHasStarted) {
    // Consent refused: the ads service never starts, so no native view may ask for an ad.
    ConfigureUnits(ads_testing::SandboxJson("", R"({"required": true, "allowsAds": false})"));
    // StartUp cannot be used here, as it expects the service to come up.
    Scene("_1_CHOOSE_LEVEL");
    game::ads::SDKManager::Instance()->Init();
    Seconds(3);
    Level();
    ASSERT_FALSE(AdManager::Instance()->IsServiceAdInitialized());
    canvas().ShowBanner();
    canvas().ShowMREC();
    canvas().nativeBanner->Show();
    canvas().nativeMREC->RequestNativeAd();
    canvas().nativeInterstitial->RequestNativeAd();
    Seconds(2);
    EXPECT_TRUE(sandbox().requests().empty());
    // The log line proves that a request was attempted and turned away, which an empty request
    // list alone would not show.
    EXPECT_TRUE(log.Contains("skipped: the ads service has not been started"));
}

TEST_F(NativeAds, ASecondCanvasDestroysItselfAndTheFirstStays) {
    ConfigureUnits();
    StartWithCanvas();
    CanvasNative* first = CanvasNative::Instance();
    ASSERT_NE(first, nullptr);
    // The second level brings its own CanvasNative while the first has survived the scene change.
    // The newcomer must be the one to go, or the views' loaded ads and pending requests would be
    // lost with the old canvas.
    Level("CROCODILE_SCENE");
    world->Step();
    EXPECT_EQ(CanvasNative::Instance(), first);
    EXPECT_EQ(world->FindObjectsOfType<CanvasNative>(true).size(), 1u);
    EXPECT_EQ(world->FindAll("CanvasNative").size(), 1u);
}

TEST_F(NativeAds, AnSdkMrecLoadingHidesTheNativeBannerAndTheSdkBanners) {
    ConfigureUnits();
    AdManager& m = StartWithCanvas();
    canvas().ShowBanner();
    Seconds(1.5);
    ASSERT_TRUE(canvas().nativeBanner->nativePanel->activeSelf());
    // An SDK banner is loaded beside the native one so that the MREC has both kinds to hide.
    m.LoadAdSequentially(AdType::Banner);
    Seconds(1.5);
    m.LoadAdSequentially(AdType::MREC);
    Seconds(1.5);
    ASSERT_TRUE(m.IsAdReady(AdType::MREC));
    EXPECT_FALSE(canvas().nativeBanner->nativePanel->activeSelf());
    // Hiding also lets go of the ad, so showing the banner again needs a new one.
    EXPECT_EQ(canvas().nativeBanner->nativeAd, nullptr);
    // The list may hold the MREC itself, so the check is on the banner size and not on the list
    // being empty.
    for (const auto& b : sandbox().Presentation().banners)
        EXPECT_NE(b.size, sdk::ads::BannerSize::AnchoredAdaptiveFullWidth) << b.adUnitId;
}

TEST_F(NativeAds, TheNativeInterstitialHoldsTheGameAndItsCloseRestartsTheCoolDownAndTheBanner) {
    ConfigureUnits();
    AdManager& m = StartWithCanvas();
    // With automatic closing, as in the next test, the view would hide itself when its countdown
    // ends and leave no close button to click.
    game::ads::NativeInter::SetAutoClose(false);
    m.LoadAdSequentially(AdType::Interstitial);
    Seconds(1.5);
    // Nothing here asked for the native ad: the canvas did so by itself after the level loaded.
    ASSERT_NE(canvas().nativeInterstitial->nativeAd, nullptr);
    m.ShowAd(AdType::Interstitial, "level_end");
    Seconds(6);  // the sandbox's interstitial closes itself after 5 s
    auto* inter = canvas().nativeInterstitial.get();
    ASSERT_TRUE(inter->isShowing());
    EXPECT_TRUE(Covered());

    // Game time holds under it; its countdown runs on the frame clock.
    int64_t gameUs = world->time().timeUs;
    EXPECT_FALSE(inter->closeButton->activeSelf());
    // The SDK ad closed at 5 s, so the countdown has been running for about 1 s; these 5.5 s take
    // it past its end while game time stands still.
    Seconds(5.5);
    EXPECT_EQ(world->time().timeUs, gameUs);
    ASSERT_TRUE(inter->closeButton->activeInHierarchy());

    // Restarts the cool-down and then lets it run out, so that the false result after the click
    // can only come from the close.
    m.UpdateTimeShow();
    Seconds(31);  // the game is held: only the wall clock moves
    ASSERT_TRUE(m.IsDurationInterstitialPass());
    // Counted right before the click, so the differences below belong to the close alone: one new
    // banner and one new full-screen ad.
    int bannerRequests = RequestsFor("sandbox-native-banner");
    int interRequests = RequestsFor("sandbox-native-inter");
    ASSERT_TRUE(inter->closeButton->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(inter->isShowing());
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(m.IsDurationInterstitialPass());
    // The close also stamps the collapsible panel's cool-down, so that panel does not follow
    // straight after.
    EXPECT_NEAR(m.lastAdShowCollapse, m.Now(), 1e-9);
    EXPECT_EQ(RequestsFor("sandbox-native-banner"), bannerRequests + 1);
    EXPECT_EQ(RequestsFor("sandbox-native-inter"), interRequests + 1);
    Seconds(0.5);
    EXPECT_GT(world->time().timeUs, gameUs);
}

TEST_F(NativeAds, HeadlessTheNativeInterstitialClosesWhenItsCountdownEnds) {
    ConfigureUnits();
    AdManager& m = StartWithCanvas();
    m.LoadAdSequentially(AdType::Interstitial);
    Seconds(1.5);
    m.ShowAd(AdType::Interstitial, "level_end");
    Seconds(6);
    ASSERT_TRUE(canvas().nativeInterstitial->isShowing());
    // No setting is changed here, so closing by itself is the default in this run. The view opened
    // about 1 s before the check above and must be gone about 6 s after opening.
    Seconds(5.1);
    EXPECT_FALSE(canvas().nativeInterstitial->isShowing());
    EXPECT_FALSE(Covered());
}

TEST_F(NativeAds, ANativeInterstitialFailureOnlyLogsAndTheNextCloseAsksAgain) {
    ConfigureUnits(ads_testing::SandboxJson(
        R"("sandbox-native-inter": {"fillRate": 0.0, "latencySeconds": 0.5})"));
    AdManager& m = StartWithCanvas();
    // The canvas has asked on its own, and the 0.5 s latency has passed, so the first failure is
    // logged by now.
    Seconds(1);
    EXPECT_EQ(LevelOf("Native inter ad failed to load:"), engine::LogLevel::Warning);
    int asked = RequestsFor("sandbox-native-inter");
    m.LoadAdSequentially(AdType::Interstitial);
    Seconds(1.5);
    m.ShowAd(AdType::Interstitial, "level_end");
    Seconds(6);
    EXPECT_FALSE(canvas().nativeInterstitial->isShowing());
    EXPECT_FALSE(Covered());
    // Exactly one more request in over 7 s: the SDK ad's close asks again even though no native ad
    // was shown, and a failure does not repeat itself.
    EXPECT_EQ(RequestsFor("sandbox-native-inter"), asked + 1);
}

// A long session: every native view asks again and again (the banner at every way back to
// the room, the MREC at every end panel, the full-screen native ad after every close), filled
// or not, and holds no more loaders than the loads in flight and the last answered one.
TEST_F(NativeAds, NativeViewsLetGoOfTheLoadersThatHaveAnswered) {
    ConfigureUnits(ads_testing::SandboxJson(
        R"("sandbox-native-banner": {"fillRate": 0.5}, "sandbox-native-mrec": {"fillRate": 0.5},
           "sandbox-native-inter": {"fillRate": 0.5})"));
    StartWithCanvas();
    Seconds(2);
    auto& c = canvas();
    // A fill rate of 0.5 mixes successes and failures over the rounds, so both kinds of answer
    // must release their loader; one that did not would push the count past 1.
    for (int round = 0; round < 40; ++round) {
        c.ShowMREC();
        c.nativeInterstitial->Hide();  // its close asks for the next one, and for a banner
        Seconds(2);                    // every load has answered
        c.HideMREC();
        EXPECT_LE(c.nativeBanner->loadersHeld(), 1u);
        EXPECT_LE(c.nativeMREC->loadersHeld(), 1u);
        EXPECT_LE(c.nativeInterstitial->loadersHeld(), 1u);
    }
    // Asked twice before an answer: both loads are in flight and both answers arrive.
    c.ShowBanner();
    c.ShowBanner();
    // Exactly two: a second request does not replace the first, and a loader left over from the
    // rounds is no longer held.
    EXPECT_EQ(c.nativeBanner->loadersHeld(), 2u);
    log.Clear();
    Seconds(2);
    // Either outcome is possible for each load, so the two messages are added up; clearing the log
    // first keeps the rounds above out of the sum.
    EXPECT_EQ(log.Count("Native ad loaded.") + log.Count("Native Load banner Fail"), 2);
}

// The fill is the rating divided by 5 and limited to 1: 2.5 gives 0.5, while 7 would give 1.4 and
// ends at 1. Zero and negative ratings hide the bar. Three views bind ads separately, so each has
// to keep the same rule.
TEST_F(NativeAds, TheRatingBarIsHiddenAtZeroAndFilledByTheRatingOverFive) {
    ConfigureUnits();
    StartWithCanvas();
    auto* presenter = world->FindObjectOfType<game::ads::NativeAdPresenter>();
    ASSERT_NE(presenter, nullptr);
    struct Case {
        double rating;
        bool shown;
        float fill;
    };
    for (const Case& c : {Case{0, false, 0}, Case{-1, false, 0}, Case{2.5, true, 0.5f},
                          Case{5, true, 1}, Case{7, true, 1}}) {
        SCOPED_TRACE(c.rating);
        auto ad = std::make_shared<FakeNativeAd>(c.rating);
        std::vector<engine::Image*> bars = {canvas().nativeBanner->Ad_StarRating.get(),
                                            canvas().nativeInterstitial->starRatingBar.get(),
                                            presenter->starRatingBar.get()};
        canvas().nativeBanner->BindNativeAd(ad);
        canvas().nativeInterstitial->BindNativeAd(ad);
        presenter->BindNativeAd(ad);
        for (engine::Image* bar : bars) {
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->gameObject()->activeSelf(), c.shown) << bar->gameObject()->path();
            // A hidden bar's fill is left unchecked, because it does not matter while the bar is
            // off.
            if (c.shown) {
                EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
            }
        }
    }
}

TEST_F(NativeAds, EachViewRegistersTheObjectsItFilled) {
    ConfigureUnits();
    AdManager& m = StartWithCanvas();
    canvas().ShowMREC();
    Seconds(1.5);
    ASSERT_TRUE(canvas().nativeMREC->nativePanel->activeSelf());
    std::vector<std::string> assetsOf;
    // Other views register their own ads in the same list, so only the MREC's unit is kept. The
    // comparison is exact in content and order: a new asset on this view, or a changed order, has
    // to be entered below.
    for (const auto& r : sandbox().nativeRegistrations())
        if (r.adUnitId == "sandbox-native-mrec") assetsOf.push_back(r.asset);
    EXPECT_EQ(assetsOf, (std::vector<std::string>{"headline", "body", "callToAction", "adChoices",
                                                  "advertiser", "image"}));
    EXPECT_EQ(canvas().nativeMREC->headline->text(), "Brush & Smile");
    EXPECT_EQ(canvas().nativeMREC->mainImage->texture(), "ads/native_image");

    // The end panel's way out: the MREC goes (ad destroyed, SDK MRECs hidden).
    int destroyed = sandbox().nativeAdsDestroyed();
    canvas().HideMREC();
    EXPECT_FALSE(canvas().nativeMREC->nativePanel->activeSelf());
    EXPECT_EQ(sandbox().nativeAdsDestroyed(), destroyed + 1);
    EXPECT_FALSE(m.IsAdReady(AdType::MREC));
}

TEST_F(NativeAds, TheCollapsiblePanelSlidesInAndItsCloseStartsTheCoolDownAndReloads) {
    ConfigureUnits();
    AdManager& m = StartWithCanvas();
    Seconds(1.5);
    // This ad is loaded by the ad manager from the "collapse" unit, not by the canvas.
    ASSERT_TRUE(m.IsAdReady(AdType::Native));
    auto* presenter = world->FindObjectOfType<game::ads::NativeAdPresenter>(true);
    ASSERT_NE(presenter, nullptr);
    auto* panel = presenter->nativePanel.get();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The level's layout places the panel: off screen below, slid in to its corner.
    const float hidden = presenter->hiddenY(), shown = presenter->shownY();
    EXPECT_LT(hidden, shown);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, hidden);

    m.ShowAd(AdType::Native);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    Seconds(0.25);
    float halfway = panel->anchoredPosition().y;
    // The tolerance is a tenth of the way: from -300 to 100 the middle is -100, and -140 to -60
    // would pass. Half the way at 0.25 s and the end by 0.55 s fit a slide of about half a second.
    EXPECT_NEAR(halfway, (hidden + shown) / 2, (shown - hidden) * 0.1f) << "a linear slide";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, shown);
    EXPECT_TRUE(log.Contains("[NativeAdPresenter] Native ad bound to UI successfully."));

    int collapseRequests = RequestsFor("collapse");
    ASSERT_TRUE(presenter->closeButton->GetComponent<engine::Button>()->Click());
    // The panel goes inactive with the click itself; its position need only be back below the
    // screen 0.2 s later, ready for the next slide.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(m.lastAdShowCollapse, m.Now(), 1e-9);
    EXPECT_FALSE(m.IsDurationCollapsePass());
    // The close asks for the next ad at once, without waiting for the cool-down it has just
    // started.
    EXPECT_EQ(RequestsFor("collapse"), collapseRequests + 1);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, hidden);
}

TEST_F(NativeAds, TheEndPanelThePurchaseAndThePlugInReachTheNativeViews) {
    ConfigureUnits();
    StartWithCanvas();
    Seconds(0.5);
    auto* panel = world->CreateObject("EndPanel")->AddComponent<game::ui::EndPanel>();
    auto* host = world->CreateObject("Application")->AddComponent<game::core::GameApplication>();
    auto* banner = canvas().nativeBanner->nativePanel.get();
    auto* mrec = canvas().nativeMREC->nativePanel.get();
    struct Case {
        const char* caller;
        std::function<void()> call;
        bool bannerShown, mrecShown;
    };
    // The rows run in order on one world, each from the state the last one left: the hide needs
    // the banner shown before it, and leaving needs the end panel opened. Moving a row changes
    // what it tests.
    const std::vector<Case> cases = {
        {"plug-in banner show", [] { game::publisher::PelSDK::BannerShow(); }, true, false},
        {"plug-in banner hide", [] { game::publisher::PelSDK::BannerHide(); }, false, false},
        {"end panel opens", [&] { panel->isShow = true; }, false, true},
        {"end panel leaves", [&] { panel->GotoMenu(); }, true, false},
        {"purchase", [&] { host->OnPurchasesucces("remove_ads"); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        c.call();
        // Longer than the 1 s latency, so a requested ad has arrived and is showing. After the
        // purchase, the same wait shows that no late answer brings a view back.
        Seconds(1.5);
        EXPECT_EQ(banner->activeSelf(), c.bannerShown);
        EXPECT_EQ(mrec->activeSelf(), c.mrecShown);
    }
}

}  // namespace
