// The countdown panel: its close button's text counts down from the configured time and the
// button unlocks between 10 and 11 s after the panel shows; the close restarts the
// interstitial cool-down; one panel per run, kept across scene loads.

#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/ads/PanelLoadAds.h"
#include "sdk/ads/SandboxAdsService.h"

namespace {

// The component sits on the outer object, which stays active, while the inner Panel starts
// inactive. The paths in the component, such as Panel/Close/Text, start below that outer object.
std::string PanelObject(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "Canvas"}, {"type": "PanelLoadAds", "panel": "Panel",
             "txtCountDown": "Panel/Close/Text", "btnCountDown": "Panel/Close"}],
             "children": [{"name": "Panel", "active": false, "children": [
               {"name": "Close", "components": [{"type": "Button"}], "children": [
                 {"name": "Text", "components": [{"type": "Text"}]}]}]}]})";
}

class PanelLoadAdsTest : public ads_testing::AdsTest {
  protected:
    // Takes the scene's objects as a comma-separated JSON list, so a test can place two panels
    // side by side.
    game::ads::AdManager& Open(const std::string& objects) {
        Configure(ads_testing::Unit("Inter", "Interstitial", "inter"));
        game::ads::AdManager& ads = StartUp();
        EXPECT_TRUE(
            world->LoadSceneFromJson("_1_CHOOSE_LEVEL", R"({"objects": [)" + objects + "]}"));
        world->Step();
        return ads;
    }
    // Any count other than one fails the test. An empty list still returns null instead of reading
    // past its end, and callers assert on that.
    game::ads::PanelLoadAds* Only() {
        auto all = world->FindObjectsOfType<game::ads::PanelLoadAds>(true);
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all[0];
    }
};

TEST_F(PanelLoadAdsTest, TheCloseButtonCountsDownAndUnlocksBetween10And11SecondsAfterShowing) {
    Open(PanelObject("Ads"));
    game::ads::PanelLoadAds* panel = Only();
    ASSERT_NE(panel, nullptr);
    panel->ShowPanel();
    EXPECT_TRUE(panel->panel->activeSelf());
    struct Moment {
        double after;  // seconds after ShowPanel
        const char* text;
        bool usable;
    };
    // From 1 s on, the text is 11 minus the whole seconds passed: 9.5 s gives 11 - 9 = 2, and 11.5
    // s leaves 0, which reads Close. The later samples lie on half seconds, away from the moments
    // when the text changes.
    const Moment moments[] = {{0.0, "10", false}, {1.5, "10", false}, {2.5, "9", false},
                              {9.5, "2", false},  {10.5, "1", false}, {11.5, "Close", true}};
    double at = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.after);
        // The moments are counted from ShowPanel, but Seconds advances by a length, so going from
        // 2.5 to 9.5 runs 7 s.
        Seconds(m.after - at);
        at = m.after;
        EXPECT_EQ(panel->txtCountDown->text(), m.text);
        EXPECT_EQ(panel->btnCountDown->interactable(), m.usable);
    }
}

TEST_F(PanelLoadAdsTest, TheCloseHidesThePanelAndRestartsTheInterstitialCoolDown) {
    game::ads::AdManager& ads = Open(PanelObject("Ads"));
    game::ads::PanelLoadAds* panel = Only();
    ASSERT_NE(panel, nullptr);
    // The cool-down must have passed before the panel opens; otherwise finding it unpassed after
    // the close would prove nothing.
    world->Service<engine::Clock>().MoveWall(100);
    ASSERT_TRUE(ads.IsDurationInterstitialPass());
    panel->ShowPanel();
    // Past the 11.5 s at which the button is known to be unlocked.
    Seconds(12);
    // Raises the click event directly, without a pointer press.
    panel->btnCountDown->onClick.Raise();
    EXPECT_FALSE(panel->panel->activeSelf());
    EXPECT_FALSE(ads.IsDurationInterstitialPass());
    // The cool-down is counted from the close, not from when the panel was shown.
    EXPECT_NEAR(ads.lastAdShow(), ads.Now(), 1e-6);
}

TEST_F(PanelLoadAdsTest, ShowingLoadsTheNativeOverlayAdAndTheCloseDestroysIt) {
    Open(PanelObject("Ads"));
    game::ads::PanelLoadAds* panel = Only();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RequestsFor("sandbox-native-overlay"), 0) << "nothing before the panel shows";
    panel->ShowPanel();
    // Gives the sandbox time to answer the request, so the overlay is on screen for the check
    // below.
    Seconds(2);
    EXPECT_EQ(RequestsFor("sandbox-native-overlay"), 1);
    EXPECT_TRUE(sandbox().Presentation().nativeOverlay.has_value());
    // Together with the 2 s above this makes 12 s, beyond the end of the countdown.
    Seconds(10);
    panel->btnCountDown->onClick.Raise();
    EXPECT_EQ(panel->overlay(), nullptr);
    EXPECT_FALSE(sandbox().Presentation().nativeOverlay.has_value());
    // The next showing frames a new ad.
    panel->ShowPanel();
    Seconds(2);
    // The count runs over the whole test: one request for each of the two showings.
    EXPECT_EQ(RequestsFor("sandbox-native-overlay"), 2);
    EXPECT_TRUE(sandbox().Presentation().nativeOverlay.has_value());
}

TEST_F(PanelLoadAdsTest, NoOverlayAdIsAskedForWhileAdvertisingIsRemoved) {
    Open(PanelObject("Ads"));
    game::ads::PanelLoadAds* panel = Only();
    ASSERT_NE(panel, nullptr);
    // Set before ShowPanel, because showing is what triggers the request.
    game::ads::GameConfig::IsRemoveAds = true;
    panel->ShowPanel();
    Seconds(2);
    // The panel itself still opens; only the ad is left out.
    EXPECT_TRUE(panel->panel->activeSelf());
    EXPECT_EQ(RequestsFor("sandbox-native-overlay"), 0);
}

TEST_F(PanelLoadAdsTest, ASecondPanelDestroysItselfAndTheFirstOutlivesTheScene) {
    // Both panels come from the same scene, and the one listed first is expected to stay.
    Open(PanelObject("First") + "," + PanelObject("Second"));
    game::ads::PanelLoadAds* panel = Only();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->name(), "First");
    // The next scene is empty, so a panel found afterwards can only be the one that was kept.
    ASSERT_TRUE(world->LoadSceneFromJson("HIPPO_SCENE", R"({"objects": []})"));
    world->Step();
    EXPECT_EQ(Only(), panel);
}

}  // namespace
