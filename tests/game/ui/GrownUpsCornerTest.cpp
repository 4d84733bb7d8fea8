// The grown-ups' corner in the game's own menu scenes: opened only through the parent gate,
// the remove-ads purchase and the restore inside it, the switches and the privacy page.
#include "game/ui/GrownUpsCorner.h"

#include <string>

#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/services/ParentSettings.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace {

using game::ads::GameConfig;
using game::services::ParentSettings;
using game::ui::GrownUpsCorner;

constexpr const char* kRemoveAdsId = "com.zozirar.removeads";

class GrownUpsCornerTest : public menu_test::MenuTest {
  protected:
    void Boot(bool room) {
        if (room) {
            BootRoom();
            FinishIntro();
        } else {
            BootMenu();
            world.Step(120);  // the menu has faded up
        }
        world.Step(60);  // the store has answered its initialisation
    }
    engine::GameObject* Corner(const std::string& path) {
        return world.Find("GrownUpsCorner/" + path);
    }
    bool Open() const {
        auto* corner = world.FindObjectOfType<GrownUpsCorner>();
        return corner && corner->isOpen();
    }
    void TapLock() { TapUi(world.Find("Canvas/LockButton")); }
    void OpenCorner() {
        TapLock();
        gate_test::AnswerRight();
        world.Step();
        ASSERT_NE(Corner("Panel"), nullptr) << "the corner did not open";
    }
    void TapCorner(const std::string& path) {
        engine::GameObject* go = Corner(path);
        ASSERT_NE(go, nullptr) << path;
        TapUi(go);
    }
    std::string Status() {
        return Corner("Panel/Card/Status")->GetComponent<engine::Text>()->text();
    }
    sdk::purchasing::SandboxPurchasingService& store() {
        return world.Service<sdk::purchasing::SandboxPurchasingService>();
    }
    size_t AdRequests() { return world.Service<sdk::ads::SandboxAdsService>().requests().size(); }
};

class CornerInEachScene : public GrownUpsCornerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CornerInEachScene, TheLockOpensTheCornerOnlyAfterTheRightAnswerAndClosingAsksNothing) {
    Boot(GetParam());
    TapLock();
    EXPECT_EQ(gate_test::AskedFor(), "corner");
    EXPECT_FALSE(Open());
    gate_test::AnswerWrong(2);
    world.Step();
    EXPECT_FALSE(Open()) << "a wrong answer opened the corner";

    OpenCorner();
    EXPECT_TRUE(Open());
    // The card covers the scene: the lock behind it takes no press, and no question comes.
    TapLock();
    EXPECT_EQ(gate_test::OpenGate(), nullptr);

    TapCorner("Panel/Card/CloseButton");
    EXPECT_FALSE(Open());
    EXPECT_EQ(gate_test::OpenGate(), nullptr) << "closing asked the gate";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CornerInEachScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Room" : "Menu"; });

TEST_F(GrownUpsCornerTest, RemoveAdsBuysOnceThroughTheButtonsOwnClickAndIsHiddenAfterwards) {
    Boot(false);
    OpenCorner();
    engine::GameObject* button = Corner("Panel/Card/butRemoveAds");
    ASSERT_NE(button, nullptr) << "the button shows while ads are on";
    TapCorner("Panel/Card/butRemoveAds");
    EXPECT_LT(button->transform()->localScale().x, 1.0f) << "the button's squeeze";
    world.Step(10);  // the squeeze is over: the purchase starts
    EXPECT_EQ(store().purchaseRequests().size(), 1u);
    world.Step(70);  // the store approves after a second
    EXPECT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_EQ(prefs.GetInt("remove_ads"), 1);
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr) << "still offered after the purchase";
    EXPECT_EQ(store().purchaseRequests().size(), 1u);

    // Opened again: still hidden, and the card says why.
    TapCorner("Panel/Card/CloseButton");
    OpenCorner();
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr);
    EXPECT_EQ(Status(), GrownUpsCorner::RESTORED);
}

TEST_F(GrownUpsCornerTest, AfterARestartWithAdsRemovedTheButtonIsNotOffered) {
    prefs.SetInt("remove_ads", 1);  // bought in an earlier run
    Boot(true);
    ASSERT_TRUE(GameConfig::IsRemoveAds);
    OpenCorner();
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr);
    EXPECT_NE(Corner("Panel/Card/RestoreButton"), nullptr);
}

struct RestoreCase {
    const char* name;
    bool owned;
    bool online;
    const char* status;
};

class CornerRestore : public GrownUpsCornerTest,
                      public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(CornerRestore, RestoreAsksTheStoreAndAnOwnedProductRemovesTheAdsForGood) {
    const RestoreCase& c = GetParam();
    Boot(false);
    if (c.owned) store().AddOwnedOnAccount(kRemoveAdsId);
    OpenCorner();
    bool online = c.online;
    sdk::ads::NetworkReachability::Install([&] { return online; });
    TapCorner("Panel/Card/RestoreButton");
    if (c.online) {
        EXPECT_EQ(Status(), GrownUpsCorner::ASKING);  // offline, the store refuses at once
    }
    world.Step(60);
    EXPECT_EQ(Status(), c.status);
    const bool removed = c.owned && c.online;
    EXPECT_EQ(GameConfig::IsRemoveAds, removed);
    EXPECT_EQ(prefs.GetInt("remove_ads"), removed ? 1 : 0);
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds") == nullptr, removed);
    EXPECT_TRUE(store().purchaseRequests().empty()) << "a restore is no purchase";

    // What comes next asks for ads only while they are on: arriving at the menu again.
    online = true;
    const size_t before = AdRequests();
    ASSERT_TRUE(world.LoadSceneNow("_0_MAIN_MENU"));
    world.Step(600);
    EXPECT_EQ(AdRequests() > before, !removed);
    sdk::ads::NetworkReachability::Install({});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CornerRestore,
    ::testing::Values(RestoreCase{"Owned", true, true, GrownUpsCorner::RESTORED},
                      RestoreCase{"NothingOwned", false, true, GrownUpsCorner::NOTHING_TO_RESTORE},
                      RestoreCase{"Offline", true, false, GrownUpsCorner::STORE_UNREACHABLE}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* row;
    bool (*read)();
    const char* key;
};

TEST_F(GrownUpsCornerTest, EachSwitchFlipsItsStoredChoiceAndItsPictureShowsIt) {
    const SwitchCase cases[] = {
        {"SoundRow", &ParentSettings::SoundOn, ParentSettings::SOUND_KEY},
        {"MusicRow", &ParentSettings::MusicOn, ParentSettings::MUSIC_KEY},
        {"AnalyticsRow", &ParentSettings::AnalyticsOn, ParentSettings::ANALYTICS_KEY},
        {"RelaxedRow", &ParentSettings::RelaxedPlay, ParentSettings::RELAXED_KEY}};
    prefs.SetInt(ParentSettings::MUSIC_KEY, 0);  // switched off in an earlier run
    Boot(false);
    OpenCorner();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string path = std::string("Panel/Card/") + c.row + "/Switch";
        auto picture = [&] { return Corner(path)->GetComponent<engine::Image>()->sprite(); };
        const bool was = c.read();
        EXPECT_EQ(picture(), was ? GrownUpsCorner::SWITCH_ON : GrownUpsCorner::SWITCH_OFF);
        TapCorner(path);
        EXPECT_EQ(c.read(), !was);
        EXPECT_EQ(prefs.GetInt(c.key, -1), was ? 0 : 1);
        EXPECT_EQ(picture(), was ? GrownUpsCorner::SWITCH_OFF : GrownUpsCorner::SWITCH_ON);
        TapCorner(path);
        EXPECT_EQ(c.read(), was);
    }
}

TEST_F(GrownUpsCornerTest, ThePrivacyPageSaysWhatIsSentAndWhatNeverIsAndLeadsBack) {
    Boot(true);
    OpenCorner();
    TapCorner("Panel/Card/PrivacyButton");
    ASSERT_NE(Corner("Privacy/Card/Text"), nullptr);
    EXPECT_EQ(Corner("Panel"), nullptr);
    const std::string text = Corner("Privacy/Card/Text")->GetComponent<engine::Text>()->text();
    for (const char* said : {"for children", "never personalised", "without any name or identifier",
                             "never does", "location", "contacts", "never sells"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
    TapCorner("Privacy/Card/BackButton");
    EXPECT_NE(Corner("Panel"), nullptr);
    EXPECT_EQ(Corner("Privacy"), nullptr);
}

}  // namespace
