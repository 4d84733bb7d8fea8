// The grown-ups' corner in the game's own menu scenes: opened only through the parent gate,
// the remove-ads purchase and the restore inside it, the switches and the privacy page.
#include "game/ui/GrownUpsCorner.h"

#include <string>

#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/PointerInput.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/services/ParentSettings.h"
#include "game/services/SentData.h"
#include "game/ui/SoundButton.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace {

using game::ads::GameConfig;
using game::services::ParentSettings;
using game::ui::GrownUpsCorner;

// The restore cases put this product on the store account to stand for an earlier purchase.
constexpr const char* kRemoveAdsId = "com.zozirar.removeads";

// Gives the tests one route into the corner, through the lock and the parent gate, and looks its
// parts up by path again each time, because parts come and go as pages change and ads are removed.
class GrownUpsCornerTest : public menu_test::MenuTest {
  protected:
    // Starts in the waiting room when room is true, else in the main menu. Preferences meant to
    // come from an earlier run must be written before this call. The closing 60 frames matter to
    // the purchase and restore tests, which need a store that is ready.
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
    // Null means that the part is not showing, and the tests use that to check that a page or
    // button is gone.
    engine::GameObject* Corner(const std::string& path) {
        return world.Find("GrownUpsCorner/" + path);
    }
    // Searches for the component on each call, since a scene change can replace it, and counts a
    // scene without a corner as closed.
    bool Open() const {
        auto* corner = world.FindObjectOfType<GrownUpsCorner>();
        return corner && corner->isOpen();
    }
    void TapLock() { TapUi(world.Find("Canvas/LockButton")); }
    // Needs a closed corner, because an open card covers the lock. A failed ASSERT leaves just
    // this helper, not the test that called it.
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
    // The count covers the whole run, so a test takes it before a step and compares afterwards.
    size_t AdRequests() { return world.Service<sdk::ads::SandboxAdsService>().requests().size(); }
    // The tick and the line that say ads are off, where the remove-ads button was.
    bool ShowsAdsOff() {
        engine::GameObject* line = Corner("Panel/Card/AdsOff");
        // A missing line or tick is an ordinary false, so callers can also expect the line to be
        // absent. A line that shows in the wrong place or with the wrong words fails the test
        // here.
        if (!line || !Corner("Panel/Card/AdsOff/Tick")) return false;
        const auto* rect = line->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition().x, -340.0f) << "not in the button's place";
        EXPECT_EQ(rect->anchoredPosition().y, 200.0f) << "not in the button's place";
        EXPECT_EQ(Corner("Panel/Card/AdsOff/Label")->GetComponent<engine::Text>()->text(),
                  GrownUpsCorner::ADS_OFF);
        return true;
    }
    // The screen point at the centre of a UI element of the corner (while it shows).
    engine::Vector2 ScreenOf(const std::string& path) {
        // Converts the centre from canvas to screen coordinates, which is what pointer input uses.
        // Ask for the point while the corner is open and keep it, as the element cannot be looked
        // up after closing.
        auto* rect = Corner(path)->GetComponent<engine::RectTransform>();
        return rect->canvas()->CanvasToScreen(rect->canvasRect().center());
    }
    // Presses a bare point rather than an element, so it also works where a button no longer
    // exists.
    void PressAt(engine::Vector2 at) {
        auto& script = world.Service<engine::PointerInput>().script();
        script.Push(engine::PointerAction::Press(at));
        script.Push(engine::PointerAction::Release(at));
        world.Step();
    }
};

class CornerInEachScene : public GrownUpsCornerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CornerInEachScene, TheLockOpensTheCornerOnlyAfterTheRightAnswerAndClosingAsksNothing) {
    Boot(GetParam());
    TapLock();
    EXPECT_EQ(gate_test::AskedFor(), "corner");
    EXPECT_FALSE(Open());
    // Two right keys come first, so the gate must refuse on the third and not merely on the
    // opening key.
    gate_test::AnswerWrong(2);
    // The gate needs these frames to show the wrong key and close; until then the lock could not
    // open a new question.
    world.Step(gate_test::kWrongFrames);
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
    // The tap starts the squeeze at once, while the purchase request follows when the squeeze has
    // ended.
    EXPECT_LT(button->transform()->localScale().x, 1.0f) << "the button's squeeze";
    world.Step(10);  // the squeeze is over: the purchase starts
    EXPECT_EQ(store().purchaseRequests().size(), 1u);
    // 70 frames of 1/60 s are about 1.17 s, a little more than the second the store takes.
    world.Step(70);  // the store approves after a second
    EXPECT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_EQ(prefs.GetInt("remove_ads"), 1);
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr) << "still offered after the purchase";
    // Counted again after the approval, to catch a second request started by the same tap.
    EXPECT_EQ(store().purchaseRequests().size(), 1u);

    // Opened again: still hidden, and the card says why in its place.
    TapCorner("Panel/Card/CloseButton");
    OpenCorner();
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr);
    EXPECT_TRUE(ShowsAdsOff());
}

TEST_F(GrownUpsCornerTest, AfterARestartWithAdsRemovedTheButtonIsNotOffered) {
    // Written before Boot so that the game finds it while starting, as it would after a restart.
    prefs.SetInt("remove_ads", 1);  // bought in an earlier run
    Boot(true);
    ASSERT_TRUE(GameConfig::IsRemoveAds);
    OpenCorner();
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr);
    EXPECT_TRUE(ShowsAdsOff()) << "the thank-you line after a restart";
    // Restoring stays on offer even when ads are already off.
    EXPECT_NE(Corner("Panel/Card/RestoreButton"), nullptr);
}

// One restore attempt: whether the account owns the product, whether the network is there, and the
// line the card must end on.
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
    // The product is on the account but not in this device's preferences, so the card still offers
    // the purchase until the restore succeeds.
    if (c.owned) store().AddOwnedOnAccount(kRemoveAdsId);
    OpenCorner();
    bool online = c.online;
    // The check reads the local variable by reference, so changing online later switches the
    // network. It has to be uninstalled before the test returns, since the variable ends with it.
    // Installing it after Boot lets the store initialise first.
    sdk::ads::NetworkReachability::Install([&] { return online; });
    TapCorner("Panel/Card/RestoreButton");
    if (c.online) {
        EXPECT_EQ(Status(), GrownUpsCorner::ASKING);  // offline, the store refuses at once
    }
    world.Step(60);
    EXPECT_EQ(Status(), c.status);
    // Owning the product is not enough: in the Offline case it is owned, yet ads stay on, the
    // preference reads 0 and the button remains.
    const bool removed = c.owned && c.online;
    EXPECT_EQ(GameConfig::IsRemoveAds, removed);
    EXPECT_EQ(prefs.GetInt("remove_ads"), removed ? 1 : 0);
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds") == nullptr, removed);
    EXPECT_EQ(ShowsAdsOff(), removed) << "the thank-you line after a restore";
    EXPECT_TRUE(store().purchaseRequests().empty()) << "a restore is no purchase";

    // What comes next asks for ads only while they are on: arriving at the menu again.
    online = true;
    const size_t before = AdRequests();
    ASSERT_TRUE(world.LoadSceneNow("_0_MAIN_MENU"));
    world.Step(600);
    // Requests must grow when ads are still on and stay level when they were removed; 600 frames
    // give the menu about ten seconds to ask.
    EXPECT_EQ(AdRequests() > before, !removed);
    sdk::ads::NetworkReachability::Install({});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CornerRestore,
    ::testing::Values(RestoreCase{"Owned", true, true, GrownUpsCorner::RESTORED},
                      RestoreCase{"NothingOwned", false, true, GrownUpsCorner::NOTHING_TO_RESTORE},
                      RestoreCase{"Offline", true, false, GrownUpsCorner::STORE_UNREACHABLE}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties a row of the card to the getter the game reads and the key the choice is stored under, so
// all three can be compared.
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
    // Starting with music off makes the loop cover both directions: this row goes from off to on,
    // with 1 stored.
    prefs.SetInt(ParentSettings::MUSIC_KEY, 0);  // switched off in an earlier run
    Boot(false);
    OpenCorner();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string path = std::string("Panel/Card/") + c.row + "/Switch";
        // Looks the image up on each call, so it reads the picture as it is after the latest tap.
        auto picture = [&] { return Corner(path)->GetComponent<engine::Image>()->sprite(); };
        const bool was = c.read();
        EXPECT_EQ(picture(), was ? GrownUpsCorner::SWITCH_ON : GrownUpsCorner::SWITCH_OFF);
        TapCorner(path);
        EXPECT_EQ(c.read(), !was);
        // The default of -1 makes a key that was never written fail, where a default of 0 would
        // pass for "off".
        EXPECT_EQ(prefs.GetInt(c.key, -1), was ? 0 : 1);
        EXPECT_EQ(picture(), was ? GrownUpsCorner::SWITCH_OFF : GrownUpsCorner::SWITCH_ON);
        // The second tap puts the choice back, so one row leaves nothing behind for the next.
        TapCorner(path);
        EXPECT_EQ(c.read(), was);
    }
}

TEST_F(GrownUpsCornerTest, ThePrivacyPageSaysWhatIsSentAndWhatNeverIsAndLeadsBack) {
    Boot(true);
    OpenCorner();
    TapCorner("Panel/Card/PrivacyButton");
    ASSERT_NE(Corner("Privacy/Card/Text"), nullptr);
    // The privacy page takes the place of the card; the two do not show together.
    EXPECT_EQ(Corner("Panel"), nullptr);
    const std::string text = Corner("Privacy/Card/Text")->GetComponent<engine::Text>()->text();
    for (const char* said : {"for children", "never personalised", "without any name or identifier",
                             "never does", "location", "contacts", "never sells"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
    // What is sent is the list the code sends from, every line of it, and nothing else.
    EXPECT_NE(text.find(game::services::SentData::PageList()), std::string::npos) << text;
    for (const auto& item : game::services::SentData::Items())
        EXPECT_NE(text.find(item.words), std::string::npos) << item.words;
    // The placeholder in the page's wording must have been replaced by the list, not left standing
    // beside it.
    EXPECT_EQ(text.find(GrownUpsCorner::SENT_PLACE), std::string::npos);
    EXPECT_EQ(text.find("a level was finished"), std::string::npos) << "never sent";
    TapCorner("Privacy/Card/BackButton");
    EXPECT_NE(Corner("Panel"), nullptr);
    EXPECT_EQ(Corner("Privacy"), nullptr);
}

TEST_F(GrownUpsCornerTest, APurchaseWhileTheCardShowsPutsTheThankYouLineInTheButtonsPlace) {
    Boot(true);
    OpenCorner();
    EXPECT_FALSE(ShowsAdsOff()) << "thanked before any purchase";
    TapCorner("Panel/Card/butRemoveAds");
    // 80 frames are about 1.33 s, enough for the short squeeze and the store's second together.
    world.Step(80);  // the squeeze, then the store approves after a second
    ASSERT_TRUE(GameConfig::IsRemoveAds);
    EXPECT_EQ(Corner("Panel/Card/butRemoveAds"), nullptr);
    EXPECT_TRUE(ShowsAdsOff()) << "an empty gap where the button was";
    // The thank-you line already says it, so the status line has to stay empty.
    EXPECT_EQ(Status(), "") << "thanked twice";
}

// Records why the corner closed, in order. It registers itself for its own lifetime, so the trace
// never holds a pointer to a sink that is gone. A close event without a "by" field is noted as
// "button".
class CornerCloseTrace : public engine::TraceSink {
  public:
    CornerCloseTrace() { engine::Trace::AddSink(this); }
    ~CornerCloseTrace() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        // The event name is tested first, so "op" is looked up on corner events alone, where it is
        // expected to exist.
        if (e.ev() != "corner" || e.Find("op")->s != "close") return;
        const auto* by = e.Find("by");
        closes.push_back(by ? by->s : "button");
    }
    std::vector<std::string> closes;
};

// A way for the corner to close without its close button: the reason the trace must give, and the
// steps that bring it about.
struct SelfCloseCase {
    const char* by;
    void (*leave)(testing_support::TestWorld& world);
};

class CornerClosesItself : public GrownUpsCornerTest,
                           public ::testing::WithParamInterface<SelfCloseCase> {};

TEST_P(CornerClosesItself, AndNothingInsideStaysUsableUntilTheGateIsAnsweredAgain) {
    const SelfCloseCase& c = GetParam();
    Boot(false);
    CornerCloseTrace trace;
    OpenCorner();
    // Both points are taken while the card shows; once it has closed there is nothing left to
    // measure.
    const engine::Vector2 removeAds = ScreenOf("Panel/Card/butRemoveAds");
    const engine::Vector2 soundSwitch = ScreenOf("Panel/Card/SoundRow/Switch");
    c.leave(world);
    world.Step();
    EXPECT_FALSE(Open());
    // Comparing the whole list also checks that the corner closed once and not twice.
    EXPECT_EQ(trace.closes, std::vector<std::string>{c.by});

    // Where the buttons were: nothing starts, nothing switches.
    PressAt(removeAds);
    PressAt(soundSwitch);
    world.Step(30);
    EXPECT_TRUE(store().purchaseRequests().empty()) << "a purchase from a closed corner";
    EXPECT_TRUE(ParentSettings::SoundOn());
    EXPECT_FALSE(Open());
    // Opening it again asks the gate again.
    TapLock();
    EXPECT_EQ(gate_test::AskedFor(), "corner");
    EXPECT_FALSE(Open());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CornerClosesItself,
    ::testing::Values(SelfCloseCase{"background",
                                    [](testing_support::TestWorld& world) {
                                        auto& app = world.Service<engine::Application>();
                                        app.SetAppState(engine::AppState::Background);
                                        world.Step(5);
                                        app.SetAppState(engine::AppState::Foreground);
                                    }},
                      SelfCloseCase{
                          "idle",
                          [](testing_support::TestWorld& world) {
                              // Steps by the frame clock instead of counting frames, so the wait
                              // follows IDLE_SECONDS if that changes; the extra 0.1 s takes it
                              // past the limit.
                              const double from = world.Service<engine::Clock>().frameSeconds();
                              while (world.Service<engine::Clock>().frameSeconds() - from <
                                     GrownUpsCorner::IDLE_SECONDS + 0.1)
                                  world.Step();
                          }},
                      SelfCloseCase{"scene",
                                    [](testing_support::TestWorld& world) {
                                        ASSERT_TRUE(world.LoadSceneNow("_1_CHOOSE_LEVEL"));
                                        // The intro has to end before the lock in the new scene
                                        // can be tapped.
                                        world.Step(400);  // the waiting room's intro is over
                                    }}),
    [](const auto& info) { return std::string(info.param.by); });

TEST_F(GrownUpsCornerTest, APressInsideKeepsItOpenAndSixtySecondsWithoutOneCloseIt) {
    Boot(false);
    OpenCorner();
    auto& clock = world.Service<engine::Clock>();
    auto stepFor = [&](double seconds) {
        const double from = clock.frameSeconds();
        while (clock.frameSeconds() - from < seconds) world.Step();
    };
    // The presses fall at about 0, 50 and 100 s. At 100 s the corner has been open longer than the
    // limit but was pressed 50 s ago. After the last press it is still open at 59 s and closed at
    // 60.1 s.
    stepFor(50);
    TapCorner("Panel/Card/Title");  // no button there: a press all the same
    stepFor(50);
    EXPECT_TRUE(Open()) << "closed 100 s after opening although pressed at 50 s";
    TapCorner("Panel/Card/PrivacyButton");  // the privacy page is part of the corner
    stepFor(59);
    EXPECT_TRUE(Open());
    stepFor(1.1);
    EXPECT_FALSE(Open()) << "still open after a minute without a press";
    EXPECT_EQ(Corner("Privacy"), nullptr);
}

TEST_F(GrownUpsCornerTest, APurchasePressedJustBeforeTheCornerClosesDoesNotStart) {
    Boot(false);
    OpenCorner();
    TapCorner("Panel/Card/butRemoveAds");  // the squeeze runs for a moment before the purchase
    // No frame is stepped between the tap and the change of state, so the squeeze is still running
    // when the corner closes.
    world.Service<engine::Application>().SetAppState(engine::AppState::Background);
    world.Service<engine::Application>().SetAppState(engine::AppState::Foreground);
    // A squeeze is over within 10 frames in the purchase test, so a purchase that had survived the
    // closing would show up by now.
    world.Step(60);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(store().purchaseRequests().empty());
}

// The menu's sound button and the corner's sound and music switches, tapped in every order:
// the stored values, the button's picture and the switches' pictures always agree.
TEST_F(GrownUpsCornerTest, TheSoundButtonAndTheCornersSwitchesAgreeThroughEveryOrderOfTaps) {
    Boot(false);
    // The pointer can be kept through all the rounds because the menu scene is never reloaded
    // here.
    auto* button =
        world.Find("Game/Background/UI/SoundButton")->GetComponent<engine::SpriteRenderer>();
    auto check = [&](const std::string& taps) {
        SCOPED_TRACE(taps);
        const bool sound = ParentSettings::SoundOn(), music = ParentSettings::MusicOn();
        // The default of 1 matches a choice that was never stored, which counts as on.
        EXPECT_EQ(prefs.GetInt(ParentSettings::SOUND_KEY, 1), sound ? 1 : 0);
        EXPECT_EQ(prefs.GetInt(ParentSettings::MUSIC_KEY, 1), music ? 1 : 0);
        // One picture stands for two choices: it shows "on" while either sound or music is on, and
        // "off" when both are off.
        EXPECT_EQ(button->image(), sound || music ? game::ui::SoundButton::ON_IMAGE
                                                  : game::ui::SoundButton::OFF_IMAGE);
        // The switches can be looked up only while the card shows, so a closed corner ends the
        // check here.
        if (!Open()) return;
        auto picture = [&](const char* row) {
            return Corner(std::string("Panel/Card/") + row + "/Switch")
                ->GetComponent<engine::Image>()
                ->sprite();
        };
        EXPECT_EQ(picture("SoundRow"),
                  sound ? GrownUpsCorner::SWITCH_ON : GrownUpsCorner::SWITCH_OFF);
        EXPECT_EQ(picture("MusicRow"),
                  music ? GrownUpsCorner::SWITCH_ON : GrownUpsCorner::SWITCH_OFF);
    };
    const char kinds[] = {'B', 'S', 'M'};  // the button, the sound switch, the music switch
    // The number is read as three base-3 digits, lowest first, which gives all 27 orders of three
    // taps. Order 5 has the digits 2, 1, 0 and so taps M, S, B. It is odd, so it starts with music
    // off: M turns music on, S turns sound off, and B then turns both off.
    for (int order = 0; order < 27; ++order) {
        ParentSettings::SetSoundOn(true);
        ParentSettings::SetMusicOn(order % 2 == 0);  // also from a mixed start
        std::string taps;
        for (int i = 0, rest = order; i < 3; ++i, rest /= 3) {
            const char k = kinds[rest % 3];
            taps += k;
            if (k == 'B') {
                // The open card covers the sound button, so it has to be closed before the button
                // can take a tap.
                if (Open()) TapCorner("Panel/Card/CloseButton");
                // Read before the tap, because the button sets both choices to the opposite of
                // "either is on": with sound off and music on, both go off.
                const bool eitherOn = ParentSettings::SoundOn() || ParentSettings::MusicOn();
                Tap("Game/Background/UI/SoundButton");
                EXPECT_EQ(ParentSettings::SoundOn(), !eitherOn) << taps;
                EXPECT_EQ(ParentSettings::MusicOn(), !eitherOn) << taps;
            } else {
                // Two switch taps in a row share one open corner; after a B it has to be opened
                // through the gate again.
                if (!Open()) OpenCorner();
                TapCorner(k == 'S' ? "Panel/Card/SoundRow/Switch" : "Panel/Card/MusicRow/Switch");
            }
            world.Step();
            check(taps);
        }
        // Leaves the corner closed, so each order starts from the same state.
        if (Open()) TapCorner("Panel/Card/CloseButton");
    }
}

}  // namespace
