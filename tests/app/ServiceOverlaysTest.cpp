/*
 * Brings the sandbox ads, store and review services to the point where they have something to
 * show, then checks the overlay as a player would meet it: by the texts it draws and by taps on
 * the places where they are drawn. Stepping the world moves the services on, the draw commands
 * show what is visible, and a text found there gives the position of the next tap. Outcomes are
 * read back from the services and their callbacks. A scene object that counts presses shows
 * whether the game underneath hears any.
 */
#include "app/ServiceOverlays.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PrefsStore.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"
#include "sdk/purchasing/StoreListener.h"
#include "sdk/review/SandboxReviewService.h"

namespace {

using app::ServiceOverlays;
using engine::DrawCommand;
using engine::Vector2;
using sdk::ads::FullScreenFormat;
namespace purchasing = sdk::purchasing;

// A scene object that notes every press the game would hear.
class Touchable : public engine::Component {
  public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

// Keeps the controller it is given, which is null until the store has initialized, and counts how
// each purchase ended. Both forms of OnPurchaseFailed add to the same list, so its size is the
// number of failures reported, whichever form the store calls.
class Shopper : public purchasing::StoreListener {
  public:
    void OnInitialized(purchasing::StoreController& c) override { controller = &c; }
    void OnInitializeFailed(purchasing::InitializationFailureReason) override {}
    void OnInitializeFailed(purchasing::InitializationFailureReason, const std::string&) override {}
    purchasing::PurchaseProcessingResult ProcessPurchase(
        const purchasing::PurchaseEvent&) override {
        ++bought;
        return purchasing::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const purchasing::Product&,
                          purchasing::PurchaseFailureReason reason) override {
        failed.push_back(reason);
    }
    void OnPurchaseFailed(const purchasing::Product&,
                          const purchasing::PurchaseFailureDescription&) override {
        failed.push_back(purchasing::PurchaseFailureReason::Unknown);
    }
    purchasing::StoreController* controller = nullptr;
    int bought = 0;
    std::vector<purchasing::PurchaseFailureReason> failed;
};

class ServiceOverlaysTest : public ::testing::Test {
  protected:
    // The preferences are installed and the settings files written before the world exists, so the
    // services find these values from the start. The timings are short and known, and the tests'
    // waits are chosen to fit them: 0.6 s covers a start of 0.5 s, and 1.1 s covers a load of 1 s.
    ServiceOverlaysTest() {
        engine::PlayerPrefs::Install(&prefs);
        assets.Write("config/ads_sandbox.json",
                     R"({"seed": 3, "initializationSeconds": 0.5, "consent": {"required": false},
                        "units": {"default": {"fillRate": 1.0, "latencySeconds": 1.0,
                                              "closeAfterSeconds": 5}}})");
        assets.Write("config/purchasing_sandbox.json",
                     R"({"initializationSeconds": 0.5, "purchase": {"seconds": 1.0}})");
        assets.Write("config/review_sandbox.json",
                     R"({"requestSeconds": 0.5, "dialogSeconds": 30})");
        world = std::make_unique<testing_support::TestWorld>();
        auto* cam = world->CreateObject("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        overlays = std::make_unique<ServiceOverlays>(*world, true);
        // From here on nothing answers by itself: an ad stays until its close control is tapped,
        // and a purchase waits for one of its buttons.
        ads().SetAutoClose(false);
        store().SetInteractive(true);
    }
    // The overlays were given the world by reference, so they go first. Both are reset here by
    // hand because members are destroyed only after this body, when the preferences would already
    // be uninstalled.
    ~ServiceOverlaysTest() override {
        overlays.reset();
        world.reset();
        engine::PlayerPrefs::Install(nullptr);
    }

    sdk::ads::SandboxAdsService& ads() { return world->Service<sdk::ads::SandboxAdsService>(); }
    purchasing::SandboxPurchasingService& store() {
        return world->Service<purchasing::SandboxPurchasingService>();
    }
    sdk::review::SandboxReviewService& review() {
        return world->Service<sdk::review::SandboxReviewService>();
    }
    // Adding a half before the cast rounds to the nearest frame, so a product that lands just
    // under a whole number does not lose one. 1.1 s gives 66 frames.
    void Seconds(double s) { world->Step(static_cast<int>(s * 60 + 0.5)); }

    // Loads and shows one full-screen ad; rewards land in `rewards`.
    void ShowAd(FullScreenFormat format) {
        ads().Initialize([](const sdk::ads::InitializationStatus*) {});
        // An ad can load only once the service is up, so each wait runs a little past the
        // configured delay.
        Seconds(0.6);
        ads().LoadFullScreenAd(format, "unit", {},
                               [this](std::shared_ptr<sdk::ads::FullScreenAd> a,
                                      const sdk::ads::LoadAdError*) { ad = std::move(a); });
        Seconds(1.1);
        // An ASSERT in a helper leaves only the helper, though the test is still marked as failed.
        ASSERT_TRUE(ad);
        ad->Show([this](const sdk::ads::Reward&) { ++rewards; });
        // One step is played after Show before the ad is looked for, so the countdown has already
        // run for one frame when a test begins to read it.
        world->Step();
        ASSERT_TRUE(ads().Presentation().fullScreen);
    }

    std::vector<DrawCommand> Draw() {
        std::vector<DrawCommand> out;
        overlays->Draw(engine::Viewport{}, out);
        return out;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const DrawCommand& d : Draw())
            if (d.kind == DrawCommand::Kind::Text) out.push_back(d.text);
        return out;
    }
    // Where a text is drawn, as a screen position (origin bottom-left); none when not drawn.
    std::optional<Vector2> Where(const std::string& text) {
        // Drawing measures y downwards from the top and the pointer upwards from the bottom, so
        // the text's centre is flipped within the height of 1080. A text at y 20 with height 40
        // has its centre at 40 from the top, which gives 1040. If a text is drawn twice, the first
        // one counts.
        for (const DrawCommand& d : Draw())
            if (d.kind == DrawCommand::Kind::Text && d.text == text)
                return Vector2{d.x + d.w * 0.5f, 1080 - (d.y + d.h * 0.5f)};
        return std::nullopt;
    }
    bool Shows(const std::string& text) { return Where(text).has_value(); }
    void Tap(Vector2 at) {
        // The tap is only queued in the pointer's script; the step that follows is what delivers
        // it.
        world->Service<engine::PointerInput>().script().Tap(at);
        world->Step();
    }
    void TapText(const std::string& text) {
        // The place is looked up at the moment of the tap, because controls appear and change as
        // time passes.
        std::optional<Vector2> at = Where(text);
        ASSERT_TRUE(at) << "\"" << text << "\" is not drawn";
        Tap(*at);
    }

    engine::PrefsStore prefs;
    testing_support::TempAssets assets;
    engine::ScopedLogCapture log;
    std::unique_ptr<testing_support::TestWorld> world;
    std::unique_ptr<ServiceOverlays> overlays;
    // Held here because the load callback hands the ad over and Show is called later. It stays
    // null when loading fails.
    std::shared_ptr<sdk::ads::FullScreenAd> ad;
    int rewards = 0;
};

// The point is the middle of the 1920 by 1080 screen. A null hit means that the overlay leaves the
// press to the game.
TEST_F(ServiceOverlaysTest, NothingIsDrawnOrTakenWhileNothingShows) {
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(overlays->HitTest({960, 540}), nullptr);
}

TEST_F(ServiceOverlaysTest, AFullScreenAdCountsDownThenCloses) {
    ShowAd(FullScreenFormat::Interstitial);
    EXPECT_TRUE(Shows("Sandbox ad"));
    EXPECT_TRUE(Shows("5"));
    EXPECT_FALSE(Shows("X"));

    // The countdown's corner is where the close control appears: pressing it early does
    // nothing.
    Vector2 corner = *Where("5");
    // The corner is remembered from the drawn number, since the close control is not there yet to
    // be looked up.
    Tap(corner);
    EXPECT_TRUE(ads().Presentation().fullScreen);

    Seconds(2);
    // The number is rounded up. ShowAd and the tap each played a frame, so about 2.03 s have gone
    // and the 2.97 s left read as 3.
    EXPECT_TRUE(Shows("3"));
    Seconds(3);
    // After three more seconds the ad has run for about 5.03 s, just past its closeAfterSeconds of
    // 5.
    ASSERT_TRUE(Shows("X"));
    EXPECT_TRUE(ads().Presentation().fullScreen) << "the window's ads wait for the player";
    TapText("X");
    EXPECT_FALSE(ads().Presentation().fullScreen);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(ServiceOverlaysTest, ARewardedAdRewardsOnlyWhenClosedAfterTheEnd) {
    ShowAd(FullScreenFormat::Rewarded);
    EXPECT_TRUE(Shows("Watch to the end for your reward"));
    TapText("5");
    Seconds(4);
    // About 4.03 s have gone, so the last second still shows as 1. A tap this close to the end
    // must neither close the ad nor bring the reward.
    TapText("1");
    EXPECT_TRUE(ads().Presentation().fullScreen);
    EXPECT_EQ(rewards, 0);

    Seconds(1);
    // The text only announces the reward. The callback is counted after the ad has been closed and
    // one more frame has been played.
    EXPECT_TRUE(Shows("Reward earned!"));
    TapText("X");
    world->Step();
    EXPECT_FALSE(ads().Presentation().fullScreen);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ServiceOverlaysTest, TheGameUnderAFullScreenAdHearsNoPress) {
    auto* tooth = world->CreateObject("Tooth");
    tooth->AddComponent<engine::Collider2D>()->SetBox({20, 20});
    auto* touch = tooth->AddComponent<Touchable>();
    // A press before any ad proves that the tooth can be reached. Without it, a count that never
    // rises under the ad would prove nothing.
    Tap({960, 540});
    ASSERT_EQ(touch->presses, 1) << "without an ad the game hears the press";

    ShowAd(FullScreenFormat::Interstitial);
    // Points near two corners are tried as well as the middle, as the ad has to take presses over
    // the whole screen and not only on its texts.
    for (Vector2 at : {Vector2{960, 540}, Vector2{10, 10}, Vector2{1900, 1060}}) Tap(at);
    Seconds(5);
    TapText("X");
    // The tap on the close control is included: the press that ends the ad must not fall through
    // to the tooth.
    EXPECT_EQ(touch->presses, 1);
    EXPECT_FALSE(ads().Presentation().fullScreen);

    Tap({960, 540});
    EXPECT_EQ(touch->presses, 2) << "once closed the game hears presses again";
}

TEST_F(ServiceOverlaysTest, BannersShowAsStripsAndTakeNoPresses) {
    // The view is made before the service is initialized, but it is asked to load only after the
    // start has had time to finish.
    auto banner =
        ads().CreateBannerView("banner-unit", sdk::ads::BannerSize::AnchoredAdaptiveFullWidth,
                               sdk::ads::AdPosition::Bottom);
    ads().Initialize([](const sdk::ads::InitializationStatus*) {});
    Seconds(0.6);
    banner->LoadAd({});
    Seconds(1.1);
    ASSERT_FALSE(ads().Presentation().banners.empty());
    std::vector<DrawCommand> drawn = Draw();
    ASSERT_FALSE(drawn.empty());
    for (const DrawCommand& d : drawn) {
        // Every command, background and text alike, must end within 8 pixels of the lower edge,
        // measured from the top as drawing does.
        EXPECT_NEAR(d.y + d.h, 1080, 8) << "the strip sits at the bottom";
    }
    EXPECT_TRUE(Shows("Sandbox ad"));
    // Here y counts from the bottom, so the point is 20 pixels above the lower edge. Unlike a
    // full-screen ad, a banner lets the press go on to the game.
    EXPECT_EQ(overlays->HitTest({960, 20}), nullptr);
}

// One row per button: the text to tap, and how many purchases and failures must follow. Cancelling
// counts as a failed purchase, so each button leads to exactly one outcome.
struct DialogCase {
    const char* name;
    const char* button;
    int bought;
    size_t failures;
};

class PurchaseDialogTest : public ServiceOverlaysTest,
                           public ::testing::WithParamInterface<DialogCase> {};

TEST_P(PurchaseDialogTest, TheButtonAnswersTheConfirmDialog) {
    Shopper shopper;
    store().Initialize(&shopper,
                       purchasing::PurchasingConfiguration{}.AddProduct(
                           "com.zozirar.removeads", purchasing::ProductType::NonConsumable));
    Seconds(0.6);
    ASSERT_TRUE(shopper.controller);
    shopper.controller->InitiatePurchase("com.zozirar.removeads");
    // The dialog is looked for after one more frame, as the purchase was only started by the call
    // above.
    world->Step();
    ASSERT_TRUE(store().dialog());
    EXPECT_TRUE(Shows("Remove ads?"));
    EXPECT_TRUE(Shows("0.99 USD"));

    Tap({20, 20});  // the dimmed screen takes the press and answers nothing
    // Two seconds is longer than the configured purchase time of 1 s, so a store that answered by
    // itself would have closed the dialog by now.
    Seconds(2);
    EXPECT_TRUE(store().dialog()) << "the window's store waits for the player";

    TapText(GetParam().button);
    world->Step();
    EXPECT_FALSE(store().dialog());
    EXPECT_EQ(shopper.bought, GetParam().bought);
    EXPECT_EQ(shopper.failed.size(), GetParam().failures);
    EXPECT_TRUE(Draw().empty());
    // The shopper is a local object while the store lives on with the world, so it is taken out
    // before it goes out of scope.
    store().Forget(&shopper);
}

// The row's name becomes part of the test's name, so it must be unique and made only of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, PurchaseDialogTest,
                         ::testing::Values(DialogCase{"Buy", "Buy", 1, 0},
                                           DialogCase{"Cancel", "Cancel", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceOverlaysTest, NotNowClosesTheReviewDialog) {
    std::optional<sdk::review::LaunchResult> result;
    // Launching needs the info that the request hands back, so it is started from inside the
    // request's callback. The result stays empty until the launch itself reports.
    review().RequestReviewFlow([&](const sdk::review::ReviewFlowResult& r) {
        review().LaunchReviewFlow(r.info, [&](const sdk::review::LaunchResult& l) { result = l; });
    });
    // The request takes 0.5 s, so the dialog is up by now. Its dialogSeconds of 30 is far more
    // than the time played here, which leaves the tap as the thing that closes it.
    Seconds(0.6);
    ASSERT_TRUE(review().dialog());
    EXPECT_TRUE(Shows("Enjoying the game?"));
    // The point lies in a corner away from the buttons, so the dialog has to cover the whole
    // screen to be hit there.
    EXPECT_NE(overlays->HitTest({20, 20}), nullptr) << "the dialog keeps presses from the game";

    TapText("Not now");
    world->Step();
    EXPECT_FALSE(review().dialog());
    // Checks first that a result came at all. Declining with "Not now" still completes the launch.
    EXPECT_TRUE(result && result->isDone);
    EXPECT_TRUE(Draw().empty());
}

}  // namespace
