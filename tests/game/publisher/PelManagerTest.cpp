// The publisher plug-in bridge: the one manager made from its template, the colour text, the
// support screens' ad switch, the banner at start-up, the store links and the reward.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/AdsFixture.h"
#include "game/publisher/AndroidExtra.h"
#include "game/publisher/IRewardMessageReceiver.h"
#include "game/publisher/NotifierReward.h"
#include "game/publisher/PelManager.h"
#include "game/publisher/PelSDK.h"
#include "game/publisher/PelSupport.h"

using game::ads::AdType;
using game::publisher::PelManager;
using game::publisher::PelSDK;
using game::publisher::PelSupport;

namespace {

// Template fills the %s with the bare word true or false, so the JSON holds a real boolean. The
// text is used as a printf format, so a literal percent sign added here would have to be doubled.
const char* kTemplate = R"({"components": [
    {"type": "PelManager", "bannerStartAwake": %s, "rewardCallback": true},
    {"type": "AndroidExtra", "storeIdentifier": ""}]})";

class PelManagerTest : public ads_testing::AdsTest {
  protected:
    // Writes the template before a test body runs, with the start-up banner off. A test that needs
    // it on calls Template again before Create.
    PelManagerTest() { Template(false); }
    void Template(bool startAwake) {
        char buf[512];
        // The filled text stays under 200 characters. Past 511, snprintf would cut it and leave
        // broken JSON rather than overrun the buffer.
        std::snprintf(buf, sizeof buf, kTemplate, startAwake ? "true" : "false");
        assets.Write("resources/_PelManager.json", buf);
    }
    int Count(const std::string& name) { return static_cast<int>(world->FindAll(name).size()); }
};

TEST_F(PelManagerTest, ASecondCreateReturnsFalseAndMakesNothing) {
    Scene("_1_CHOOSE_LEVEL");
    EXPECT_TRUE(PelManager::Create());
    EXPECT_TRUE(log.Contains("Create _PelManager ..."));
    ASSERT_NE(PelManager::instance(), nullptr);
    EXPECT_EQ(PelManager::instance()->gameObject()->name(), "_PelManager");
    EXPECT_TRUE(PelSDK::isInit());
    EXPECT_TRUE(PelManager::screenKeptAwake());
    // Counted after the first Create, so a second call that made a root object under some other
    // name would show up too.
    int roots = static_cast<int>(world->AllRoots().size());
    EXPECT_FALSE(PelManager::Create());
    EXPECT_EQ(static_cast<int>(world->AllRoots().size()), roots);
    EXPECT_EQ(Count("_PelManager"), 1);
    Scene("HIPPO_SCENE");  // kept across scene loads
    EXPECT_EQ(Count("_PelManager"), 1);
}

TEST_F(PelManagerTest, ColourAsText) {
    struct Case {
        engine::Color c;
        const char* text;
    };
    // Each channel is multiplied by 255 and cut down, not rounded: 0.5 gives 127.5 and so 7F,
    // where rounding would give 80, and 0.999 gives 254.7 and so FE. Alpha has no part in the
    // text, as the rows with alpha 0 and 0.2 show.
    const Case cases[] = {{{1, 0.5f, 0, 1}, "#FF7F00"},
                          {{0, 0, 0, 0}, "#000000"},
                          {{1, 1, 1, 0.2f}, "#FFFFFF"},
                          {{0.2f, 0.4f, 0.6f, 1}, "#336699"},
                          {{0.999f, 0.001f, 0.5f, 1}, "#FE007F"}};
    for (const auto& c : cases) EXPECT_EQ(PelManager::ColorToText(c.c), c.text) << c.text;
}

TEST_F(PelManagerTest, SupportScreensStopInterstitialsOnceAdsAreHidden) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"));
    auto& ads = StartUp();
    Seconds(1.5);
    // Without a loaded ad, the later check that nothing is on screen would pass for the wrong
    // reason.
    ASSERT_TRUE(ads.IsAdReady(AdType::Interstitial));
    PelSupport::AdsHide(false);  // not opened: nothing changes
    EXPECT_TRUE(PelSupport::isAds());
    PelSupport::AdsHide(true);
    PelSupport::InterstitialShow();
    // Both shows get one frame before the check, so the missing ad here and the visible one below
    // are judged under the same conditions.
    world->Step();
    EXPECT_FALSE(sandbox().Presentation().fullScreen.has_value());
    PelManager::InterstitialShow();  // the scene loads still go through the facade
    world->Step();
    EXPECT_TRUE(sandbox().Presentation().fullScreen.has_value());
}

TEST_F(PelManagerTest, TheBannerIsRequestedAtStartUpOnlyWhenTheTemplateSaysSo) {
    for (bool awake : {false, true}) {
        SCOPED_TRACE(awake);
        // Restart comes first so that neither the manager nor the requests of the first pass are
        // left: a surviving manager would make Create return false below.
        Restart();
        Template(awake);
        Configure(ads_testing::Unit("Banner", "Banner", "banner"));
        StartUp();
        ASSERT_TRUE(PelManager::Create());
        EXPECT_EQ(RequestsFor("banner"), awake ? 1 : 0);
    }
}

TEST_F(PelManagerTest, AnEmptyStoreIdentifierBecomesTheApplicationsOwn) {
    Scene("_1_CHOOSE_LEVEL");
    ASSERT_TRUE(PelManager::Create());
    auto* data = PelManager::adUnitData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StoreIdentifier(), game::publisher::AndroidExtra::kApplicationIdentifier);
    EXPECT_EQ(data->RateLink(),
              "https://play.google.com/store/apps/details?id=com.zozirar.dentist");
    EXPECT_EQ(data->MoreGamesLink(), "https://play.google.com/store/search?q=pub:Zozirar%20Games");
}

// Both a component and a receiver, so that it can sit on the object given to RewardShow. It joins
// the four arguments into one string, and a single comparison then checks them all.
class Receiver : public engine::Component, public game::publisher::IRewardMessageReceiver {
  public:
    void OnRewardMessage(const std::string& method, bool rewarded, const std::string& key,
                         const std::string& value) override {
        got.push_back(method + "|" + (rewarded ? "true" : "false") + "|" + key + "|" + value);
    }
    std::vector<std::string> got;
};

TEST_F(PelManagerTest, ARewardGoesOnceToTheStoredParentWhenANotifierWasMade) {
    game::publisher::NotifierReward before;  // before Init: no platform notifier
    EXPECT_EQ(before.platform(), nullptr);
    // The platform side of a notifier is settled when the notifier is constructed, so Init has to
    // run before the second one is made.
    PelSDK::Init("", false);
    game::publisher::NotifierReward notifier;
    ASSERT_NE(notifier.platform(), nullptr);
    Scene("_1_CHOOSE_LEVEL");
    auto* go = world->CreateObject("Shop");
    auto* r = go->AddComponent<Receiver>();
    PelManager::RewardShow(go, "OnCoins", "coins", "10");
    // No ad is shown here: the platform callback is called by hand. The first call delivers the
    // method, key and value that RewardShow stored and uses them up, so the second finds nothing
    // to deliver.
    notifier.platform()->onAdRewarded(0, 2, "", "");
    notifier.platform()->onAdRewarded(0, 2, "", "");
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0], "OnCoins|true|coins|10");
    EXPECT_TRUE(log.Contains("_Reward___OnAdRewarded___sdkads___2"));
}

}  // namespace
