// The remove-ads purchase: initialisation, the purchase flow and its failures, what a
// purchase switches off at once, and what survives a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "game/ads/GameConfig.h"
#include "game/core/CoreTestSupport.h"
#include "game/core/Game.h"
#include "game/core/GameApplication.h"
#include "game/ui/C_Button.h"

using game::ads::AdManager;
using game::ads::AdType;
using game::ads::GameConfig;
using game::services::IAPManager;
using sdk::purchasing::SandboxPurchasingService;

namespace {

// The tests share one timing: the store is still starting at 0.3 s and ready by 0.6 s, and a
// purchase is answered about 1 s after its dialog opens. Create hooks both outcomes of a purchase
// to the two lists, so a test can check that one was raised and the other was not.
class IAPManagerTest : public services_testing::ServicesTest {
  protected:
    IAPManager& Create() {
        Scene("_1_CHOOSE_LEVEL");
        IAPManager* m = IAPManager::Instance();
        m->Init();
        m->OnPurchaseSuccess.Add(engine::Handler<const std::string&>::Fn(
            this, nullptr, [this](const std::string& id) { successes.push_back(id); }));
        m->OnPurchaseFail.Add(engine::Handler<const std::string&>::Fn(
            this, nullptr, [this](const std::string& id) { failures.push_back(id); }));
        return *m;
    }
    // Keeps the order in which the steps were traced, so a test can check the sequence and not
    // just that each step took place.
    std::vector<std::string> PurchaseOps() {
        std::vector<std::string> out;
        for (const auto& e : trace.events)
            if (e.ev() == "purchase") out.push_back(e.Find("op")->s);
        return out;
    }
    std::vector<std::string> successes, failures;
};

TEST_F(IAPManagerTest, APurchaseBeforeInitialisationDoesNothing) {
    IAPManager& m = Create();
    m.Purchase();
    Seconds(0.3);
    m.Purchase();
    // Long enough for the store to become ready and answer, so a request that had been put aside
    // for later would show. An early purchase is dropped without even a failure event.
    Seconds(3);
    EXPECT_TRUE(m.isInitialized());
    EXPECT_TRUE(store().purchaseRequests().empty());
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(log.Contains(">>>>>>>>>>>IAPManager Start init iap.........."));
    EXPECT_TRUE(log.Contains(">>>>>>>IAPManager OnInitialized"));
}

TEST_F(IAPManagerTest, AFailedInitialisationLeavesPurchaseWithoutEffect) {
    assets.Write("config/purchasing_sandbox.json", R"({"initializationFails": true})");
    IAPManager& m = Create();
    Seconds(1);
    EXPECT_TRUE(log.Contains(">>>>>>>IAPManager OnInitializeFailed"));
    m.Purchase();
    Seconds(3);
    EXPECT_TRUE(store().purchaseRequests().empty());
    EXPECT_EQ(store().initializeCalls(), 1);  // no retry
}

TEST_F(IAPManagerTest, AnApprovedPurchaseRemovesAdsAndIsReportedComplete) {
    IAPManager& m = Create();
    Seconds(0.6);
    m.Purchase();
    // The dialog opens within the call, with no frame in between. The flag checked below must stay
    // false until the store has approved, not just while the request is being made.
    ASSERT_TRUE(store().dialog().has_value());
    EXPECT_EQ(store().dialog()->productId, "com.zozirar.removeads");
    EXPECT_FALSE(GameConfig::IsRemoveAds);
    Seconds(1.1);
    EXPECT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_THAT(successes, ::testing::ElementsAre("com.zozirar.removeads"));
    EXPECT_TRUE(failures.empty());
    // A product stays pending until it is reported complete to the store, so an empty list shows
    // that the manager confirmed the delivery.
    EXPECT_TRUE(store().pending().empty());
    EXPECT_TRUE(store().owned().count("com.zozirar.removeads"));
    EXPECT_THAT(PurchaseOps(),
                ::testing::ElementsAre("init", "initialized", "purchase", "success"));
}

TEST_F(IAPManagerTest, AFailedOrCancelledPurchaseOnlyRaisesTheFailure) {
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        assets.Write("config/purchasing_sandbox.json",
                     std::string(R"({"purchase": {"answer": ")") + answer + R"("}})");
        // Starts new services after the answer file has changed, so that each pass runs on its own
        // answer and has no manager or purchase from the pass before.
        RestartServices();
        // The lists belong to the fixture and outlive the restart, so they have to be emptied by
        // hand.
        successes.clear();
        failures.clear();
        IAPManager& m = Create();
        Seconds(0.6);
        m.Purchase();
        Seconds(1.5);
        EXPECT_THAT(failures, ::testing::ElementsAre("com.zozirar.removeads"));
        EXPECT_TRUE(successes.empty());
        EXPECT_FALSE(GameConfig::IsRemoveAds);
        EXPECT_TRUE(store().owned().empty());
        EXPECT_TRUE(log.Contains(">>>>>>>OnPurchaseFailed 2"));
    }
}

TEST_F(IAPManagerTest, BuyingAnOwnedProductAgainFails) {
    IAPManager& m = Create();
    Seconds(0.6);
    m.Purchase();
    Seconds(1.5);
    ASSERT_EQ(successes.size(), 1u);
    m.Purchase();
    // One frame is enough here: an owned product is refused without the wait for an answer. The
    // logged reason is 1, where a cancelled or failed purchase gives 2.
    world->Step();
    EXPECT_THAT(failures, ::testing::ElementsAre("com.zozirar.removeads"));
    EXPECT_TRUE(log.Contains(">>>>>>>OnPurchaseFailed 1"));
}

TEST_F(IAPManagerTest, ARestoreProcessesWhatTheAccountOwnsAsAPurchaseOnceTheStoreIsReady) {
    IAPManager& m = Create();
    std::vector<bool> finished;
    m.OnRestoreFinished.Add(
        engine::Handler<bool>::Fn(this, nullptr, [&](bool ok) { finished.push_back(ok); }));
    store().AddOwnedOnAccount(m.removeAdsId);
    // Answered with false inside the call, and the store is never asked. The request is not kept
    // either: restoring after the store is ready takes a second call.
    m.Restore();  // the store is not ready yet
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(store().restoreRequests(), 0);

    Seconds(1);
    m.Restore();
    Seconds(1);
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
    // A restored product takes the same path as a bought one, success event and flag included, but
    // without a purchase request, so nothing is paid twice.
    EXPECT_THAT(successes, ::testing::ElementsAre(m.removeAdsId));
    EXPECT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_TRUE(store().purchaseRequests().empty());
    EXPECT_TRUE(store().pending().empty()) << "not reported complete";
    // (The store is initialised on the manager's first frame, after the early restore.)
    EXPECT_THAT(PurchaseOps(),
                ::testing::ElementsAre("restore", "restore_failed", "init", "initialized",
                                       "restore", "success", "restored"));
}

TEST_F(IAPManagerTest, TheManagerIsNoneOnceDestroyed) {
    IAPManager& m = Create();
    world->Destroy(m.gameObject());
    // Destruction takes effect on the step. Instance must then give null: neither the destroyed
    // manager nor a newly made one.
    world->Step();
    EXPECT_EQ(IAPManager::Instance(), nullptr);
}

// The whole way from the remove-ads button to the next launch, with the host listening.
class RemoveAdsPurchase : public services_testing::ServicesTest {
  protected:
    // Preferences go to a folder on disk for this test, so that the stored flag is still there
    // after the services restart.
    RemoveAdsPurchase() : dir(testing_support::MakeTempDir("remove_ads")) {
        disk = std::make_unique<engine::PrefsStore>(dir);
        engine::PlayerPrefs::Install(disk.get());
    }
    // The order matters. The world and the game go first, while the preferences they may use still
    // exist. The fixture's own store is installed again before the disk store is freed, because
    // PlayerPrefs was given a plain pointer to it. The folder goes last.
    ~RemoveAdsPurchase() override {
        world.reset();
        game::core::Game::ResetInstance();
        engine::PlayerPrefs::Install(&prefs);
        disk.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> disk;
    core_test::SceneClassSubstitutes substitutes;  // the menu's managers and page
};

TEST_F(RemoveAdsPurchase, WhileABannerShowsRemovesItStoresTheFlagAndNoAdLoadsAfterARestart) {
    Configure(ads_testing::Unit("Banner", "Banner", "banner") + "," +
              ads_testing::Unit("Inter", "Interstitial", "inter"));
    AdManager& ads = StartUp();
    ASSERT_TRUE(world->LoadSceneFromJson("_0_MAIN_MENU", R"({"objects": [
        {"name": "Application", "components": [{"type": "GameApplication"}]},
        {"name": "butRemoveAds"}]})"));
    world->Step();  // the host's start step subscribes to the purchase
    ads.ShowAd(AdType::Banner, "menu");
    Seconds(1.5);
    // The banner has to be on screen before the purchase, or its absence afterwards would prove
    // nothing.
    ASSERT_EQ(sandbox().Presentation().banners.size(), 1u);
    ASSERT_TRUE(world->Find("butRemoveAds"));

    // The chain under test: the success event reaches the host, which takes down the banner,
    // stores remove_ads as 1 and removes the button, all within the 1.1 s that follow and without
    // a reload of the scene.
    IAPManager::Instance()->Purchase();  // the remove-ads button
    Seconds(1.1);
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("remove_ads"), 1);
    EXPECT_EQ(world->Find("butRemoveAds"), nullptr);

    RestartServices();
    StartUp();
    // Ample time for both configured units to ask for an ad, so an empty request list means that
    // the stored flag was read before any loading began.
    Seconds(5);
    EXPECT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_TRUE(sandbox().requests().empty());
    // The store keeps the product: it is owned, and nothing is left to deliver.
    EXPECT_TRUE(store().owned().count("com.zozirar.removeads"));
    EXPECT_TRUE(store().pending().empty());
}

}  // namespace

TEST_F(IAPManagerTest, TheRemoveAdsButtonStartsThePurchaseAfterItsPress) {
    Create();
    Seconds(0.6);
    // The object gets no other set-up than its name and the button component, so the name is what
    // ties the press to the purchase.
    engine::GameObject* go = world->CreateObject("butRemoveAds");
    auto* button = go->AddComponent<game::ui::C_Button>();
    button->f_Click();
    EXPECT_FALSE(store().dialog().has_value()) << "the button squeezes first";
    // The purchase starts only after the press animation, within 0.2 s, so code that clicks this
    // button must let time run before it looks for the dialog.
    Seconds(0.2);
    ASSERT_TRUE(store().dialog().has_value());
    EXPECT_EQ(store().dialog()->productId, "com.zozirar.removeads");
}
