// The panel over an interstitial: shown when one opens, gone 2 s after it closes, with a
// shrink that a new interstitial stops.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ads/PanelInterClose.h"

namespace {

using game::ads::AdType;

// Loads a scene with the panel and raises the ad events directly on the AdManager, so the rows
// decide exactly when an ad opens or closes.
class PanelInterCloseTest : public ads_testing::AdsTest {
  protected:
    game::ads::AdManager& Open() {
        Configure(ads_testing::Unit("Inter", "Interstitial", "inter"));
        game::ads::AdManager& ads = StartUp();
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(world->LoadSceneFromJson("_1_CHOOSE_LEVEL", R"({"objects": [
          {"name": "Panel", "components": [{"type": "PanelInterClose", "panelContent": "Content"}],
           "children": [{"name": "Content"}]}]})"));
        // Looked up before the first step, in which the panel hides its content.
        content = world->Find("Panel/Content");
        world->Step();
        return ads;
    }
    float Scale() const { return content->transform()->localScale().x; }
    engine::GameObject* content = nullptr;
};

TEST_F(PanelInterCloseTest, ShowsWhileAnInterstitialCoversTheGameAndShrinksAway2sAfterItCloses) {
    game::ads::AdManager& ads = Open();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->activeSelf()) << "hidden from the first frame";

    // The rows run in order in one world, so time and panel state carry over from each to the
    // next.
    struct Step {
        const char* what;
        AdType shown, closed;  // AdType::Banner: none
        double seconds;
        bool active;
        float scale;
    };
    // Rows three and four belong together: the interstitial arrives 1.9 s after the close, and 3 s
    // later, 4.9 s after that close, the content is still at full size. The 2.35 s in row five are
    // the 2 s wait plus time for the shrink.
    const Step steps[] = {
        {"an app-open ad leaves it hidden", AdType::AppOpen, AdType::AppOpen, 3.0, false, 1.0f},
        {"an interstitial opens", AdType::Interstitial, AdType::Banner, 0.1, true, 1.0f},
        {"1.9 s after the close it still shows", AdType::Banner, AdType::Interstitial, 1.9, true,
         1.0f},
        {"a new interstitial stops the shrink", AdType::Interstitial, AdType::Banner, 3.0, true,
         1.0f},
        {"closed: 2.35 s later it is gone", AdType::Banner, AdType::Interstitial, 2.35, false,
         0.0f},
        {"the next interstitial shows it at full size", AdType::Interstitial, AdType::Banner, 0.1,
         true, 1.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Shown is raised before closed, so the first row can open and close an app-open ad in one
        // go.
        if (s.shown != AdType::Banner) ads.TriggerAdShown(s.shown);
        if (s.closed != AdType::Banner) ads.TriggerAdClosed(s.closed);
        Seconds(s.seconds);
        EXPECT_EQ(content->activeSelf(), s.active);
        EXPECT_NEAR(Scale(), s.scale, 1e-4);
    }
}

}  // namespace
