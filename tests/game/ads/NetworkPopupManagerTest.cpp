#include "game/ads/NetworkPopupManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneJson.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GateTestSupport.h"

namespace {

using engine::NetworkReachability;
using game::ads::NetworkPopupManager;

// Game seconds per frame. The time limits in the tests leave a frame or two of slack around this
// step.
constexpr double kDt = 0.01;

// The game's watchdog prefab in a level, with two of the level's own buttons on a lower
// canvas: one in a corner, one in the middle of the screen, under the card.
std::string Level() {
    return std::string(R"({ "objects": [ { "prefab": "NetworkPopup" },
        { "name": "Canvas", "components": [ { "type": "Canvas", "sortingOrder": 10 } ],
          "children": [ )") +
           testing_support::UiObject("CornerButton", 20, 20, 200, 200,
                                     R"({ "type": "Image" }, { "type": "Button" })") +
           ", " +
           testing_support::UiObject("MiddleButton", 860, 440, 200, 200,
                                     R"({ "type": "Image" }, { "type": "Button" })") +
           " ] } ] }";
}

class NetworkPopupTest : public ::testing::Test {
  protected:
    NetworkPopupTest() { Restart(); }

    // A fresh run: the old world goes first.
    void Restart() {
        // Both point into the world that is about to be destroyed.
        manager = nullptr;
        popup = nullptr;
        // Without this reset the assignment below would build the new world while the old one is
        // still alive.
        w_.reset();
        w_ = std::make_unique<testing_support::TestWorld>(kDt);
    }
    testing_support::TestWorld& world() { return *w_; }

    // The reachability is set before the scene loads, so the watchdog's first check already sees
    // it. A failed ASSERT returns from this helper only, not from the calling test.
    void Boot(bool online) {
        SetOnline(online);
        ASSERT_TRUE(world().LoadSceneFromJson("Level", Level()));
        world().Step();  // the first frame: the card is put away, the checks start
        manager = world().FindObjectOfType<NetworkPopupManager>();
        ASSERT_NE(manager, nullptr);
        popup = manager->popupPanel();
        ASSERT_NE(popup, nullptr);
    }
    engine::Application& app() { return world().Service<engine::Application>(); }
    // Changes only what the platform reports. The card reacts at the watchdog's next check, so
    // frames have to be stepped afterwards.
    void SetOnline(bool on) {
        app().SetInternetReachability(on ? NetworkReachability::ViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable);
    }
    float Scale() const { return popup->transform()->localScale().x; }
    bool Shown() const { return popup->activeSelf(); }
    // Steps until the log holds the line count times; the game seconds that took, or -1.
    double StepUntilLogged(const char* line, int count, double maxSeconds = 1.0) {
        // The log is read before each step, so a line that is already there gives 0. The 1e-9
        // keeps rounding in the repeated additions of 0.01 from dropping the last pass at
        // maxSeconds.
        for (double t = 0; t <= maxSeconds + 1e-9; t += kDt) {
            if (log.Count(line) >= count) return t;
            world().Step();
        }
        return -1;
    }
    // Rounds to the nearest whole frame: a quotient of 28.9999 becomes 29 frames, where the cast
    // alone would cut it to 28.
    void StepSeconds(double s) { world().Step(static_cast<int>(s / kDt + 0.5)); }
    void Press(engine::GameObject* element) {
        auto* rect = element->GetComponent<engine::RectTransform>();
        // The scripted pointer works in screen coordinates, so the element's centre is converted
        // from its canvas first.
        engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->canvasRect().center());
        auto& script = world().Service<engine::PointerInput>().script();
        // Press and release are queued together before a single step, and the tests count clicks
        // right after it.
        script.Push(engine::PointerAction::Press(at));
        script.Push(engine::PointerAction::Release(at));
        world().Step();
    }

    // Declared before the world, so it is destroyed after it. It also survives Restart, so its
    // counts run on until a test clears them.
    engine::ScopedLogCapture log;
    std::unique_ptr<testing_support::TestWorld> w_;
    NetworkPopupManager* manager = nullptr;
    engine::GameObject* popup = nullptr;
};

TEST_F(NetworkPopupTest, StartingOfflineShowsTheCardOneIntervalLaterGrowingFromZero) {
    Boot(false);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(log.Contains("CheckNetworkRoutine started"));

    double after = StepUntilLogged("ShowPopup called", 1);
    // Boot has already stepped one frame, so the wait starts slightly into the interval. Two
    // frames, 0.02 s, are allowed either way.
    EXPECT_GE(after, manager->checkInterval() - 2 * kDt);
    EXPECT_LE(after, manager->checkInterval() + 2 * kDt);
    EXPECT_TRUE(Shown());
    EXPECT_LT(Scale(), 0.2f) << "the card grows from nothing";

    float largest = 0;
    // Fifty frames are 0.5 s, enough for the growth to end. The peak is kept because the overshoot
    // exists only on the way and the final scale is exactly 1.
    for (int i = 0; i < 50; ++i) {
        world().Step();
        largest = std::max(largest, Scale());
    }
    EXPECT_GT(largest, 1.05f) << "the card overshoots on its way in";
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(manager->isAnimating());

    // Staying offline changes nothing more.
    StepSeconds(2);
    EXPECT_EQ(log.Count("ShowPopup called"), 1);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(NetworkPopupTest, AReturningConnectionShrinksTheCardIn0_3sAndSwitchesItOff) {
    Boot(false);
    // One second covers both the wait for the first check and the whole growth; the assertion
    // below confirms it.
    StepSeconds(1);
    ASSERT_EQ(Scale(), 1.0f);

    SetOnline(true);
    ASSERT_GE(StepUntilLogged("HidePopup called", 1), 0);
    EXPECT_TRUE(manager->isConnected());
    // Stops 0.05 s before the end of the shrink, where the card must still be visible. The further
    // 0.07 s below ends 0.02 s past it.
    StepSeconds(NetworkPopupManager::HIDE_SECONDS - 0.05);
    EXPECT_TRUE(Shown()) << "still shrinking";
    EXPECT_GT(Scale(), 0.0f);
    StepSeconds(0.07);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Scale(), 0.0f);

    // Two more seconds of checks on an unchanged connection must not log either call again.
    StepSeconds(2);
    EXPECT_EQ(log.Count("HidePopup called"), 1);
    EXPECT_EQ(log.Count("ShowPopup called"), 1);
}

TEST_F(NetworkPopupTest, AFlickeringConnectionRestartsTheAnimationsWithoutLeavingTheOldOneRunning) {
    Boot(false);
    ASSERT_GE(StepUntilLogged("ShowPopup called", 1), 0);
    StepSeconds(0.08);
    const float midShow = Scale();
    // Makes sure the growth is really under way, neither barely begun nor finished; otherwise the
    // next steps would not interrupt anything.
    ASSERT_GT(midShow, 0.3f);
    ASSERT_LT(midShow, 1.0f);

    // Back online halfway through the growth: the shrink starts where the card is.
    SetOnline(true);
    ASSERT_GE(StepUntilLogged("HidePopup called", 1), 0);
    const float hideStart = Scale();
    // The card goes on growing until a check notices the connection, so the shrink may start some
    // way from midShow. The upper limit of 1.1 leaves room for the overshoot.
    EXPECT_NEAR(hideStart, midShow, 0.35f) << "the shrink starts from the current size";
    EXPECT_GT(hideStart, 0.0f);
    EXPECT_LT(hideStart, 1.1f);

    // Offline again halfway through the shrink: the growth starts from nothing, and the
    // shrink's end does not switch the card off under it.
    StepSeconds(0.12);
    SetOnline(false);
    // The log still holds the first show, so the second one is awaited with a count of 2.
    ASSERT_GE(StepUntilLogged("ShowPopup called", 2), 0);
    EXPECT_LT(Scale(), 0.2f) << "a show always starts from zero";
    // Runs beyond the moment the interrupted shrink would have ended, so a leftover ending would
    // have had time to switch the card off.
    StepSeconds(NetworkPopupManager::HIDE_SECONDS + 0.2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Scale(), 1.0f);

    // A shrink right after a growth began (sooner than the checks can tell): the growth is
    // stopped, it does not bring the card back once the shrink is done.
    manager->ShowPopup();
    StepSeconds(0.02);
    manager->HidePopup();
    // Runs past the full length of the stopped growth, so a growth still alive would show up in
    // the scale.
    StepSeconds(NetworkPopupManager::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(Shown()) << "the killed growth came back";
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(NetworkPopupTest, TheButtonAsksForTheNetworkSettingsAndLeavesTheCardUp) {
    struct Case {
        const char* name;
        bool hasPage;
        const char* logged;
    };
    for (const Case c : {Case{"desktop: no such page", false, "there is no network settings page"},
                         Case{"phone: the page opens", true, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The log outlives the world, and the checks below must not see lines of the previous
        // case.
        log.Clear();
        Restart();
        int opened = 0;
        // The opener belongs to the Application of the current world, so it is set after Restart.
        // The desktop case leaves it unset.
        if (c.hasPage)
            app().SetNetworkSettingsOpener([&] {
                ++opened;
                return true;
            });
        Boot(false);
        StepSeconds(1);
        ASSERT_EQ(Scale(), 1.0f);

        // The settings page leaves the game: nothing until a grown-up answers the gate.
        Press(manager->okButton()->gameObject());
        StepSeconds(1);
        EXPECT_EQ(app().networkSettingsRequests(), 0);
        EXPECT_EQ(gate_test::AskedFor(), "network_settings");
        gate_test::AnswerRight();
        StepSeconds(1);
        // The request is counted in both cases, while the opener runs only where one was set.
        EXPECT_EQ(app().networkSettingsRequests(), 1);
        EXPECT_EQ(opened, c.hasPage ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_TRUE(Shown()) << "the button hid the card";
        EXPECT_EQ(Scale(), 1.0f);
        EXPECT_EQ(log.Count("HidePopup called"), 0);
    }
}

TEST_F(NetworkPopupTest, PressesBesideTheCardReachTheGameAndPressesOnItDoNot) {
    Boot(false);
    StepSeconds(1);
    ASSERT_EQ(Scale(), 1.0f);
    int corner = 0, middle = 0;
    auto* cornerButton = world().Find("Canvas/CornerButton")->GetComponent<engine::Button>();
    auto* middleButton = world().Find("Canvas/MiddleButton")->GetComponent<engine::Button>();
    cornerButton->onClick.Add(engine::Handler<>::Fn(this, &corner, [&] { ++corner; }));
    middleButton->onClick.Add(engine::Handler<>::Fn(this, &middle, [&] { ++middle; }));

    // Both presses happen with the card up: the corner lies outside it, the middle beneath it.
    Press(cornerButton->gameObject());
    Press(middleButton->gameObject());
    EXPECT_EQ(corner, 1) << "the card covered the whole game";
    EXPECT_EQ(middle, 0) << "a press on the card went through it";

    SetOnline(true);
    // Long enough for a check to notice the connection and for the shrink to finish.
    StepSeconds(1);
    Press(middleButton->gameObject());
    EXPECT_EQ(middle, 1) << "the hidden card still took the press";
}

// The menus show the big card in the middle; a level shows the compact one in its corner, so
// the middle of the screen (the mouth) stays free to play. A scene change while offline swaps
// one for the other at once, at full size, and the card in use follows the scene.
TEST_F(NetworkPopupTest, ALevelShowsTheCompactCardInItsCornerAndTheMenusTheBigOne) {
    Boot(false);
    StepSeconds(1);
    engine::GameObject* big = manager->fullPanel();
    engine::GameObject* compact = manager->compactPanel();
    ASSERT_NE(compact, nullptr);
    EXPECT_TRUE(big->activeSelf());
    EXPECT_FALSE(compact->activeSelf());

    for (const char* scene : {"HIPPO_SCENE", "LION_SCENE"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world().LoadSceneFromJson(scene, Level()));
        world().Step();
        EXPECT_FALSE(big->activeSelf());
        EXPECT_TRUE(compact->activeSelf());
        EXPECT_EQ(compact->transform()->localScale().x, 1.0f);
        EXPECT_EQ(manager->popupPanel(), compact);
        EXPECT_EQ(manager->okButton()->gameObject()->transform()->parent(), compact->transform());
        // In the bottom-left corner, clear of the middle.
        auto* rect = compact->GetComponent<engine::RectTransform>();
        engine::UiRect r = rect->canvasRect();
        EXPECT_LT(r.max.x, 1920 / 4.0f);
        EXPECT_LT(r.max.y, 1080 / 3.0f);
        int middle = 0;
        auto* middleButton = world().Find("Canvas/MiddleButton")->GetComponent<engine::Button>();
        middleButton->onClick.Add(engine::Handler<>::Fn(this, &middle, [&] { ++middle; }));
        Press(middleButton->gameObject());
        EXPECT_EQ(middle, 1) << "the middle of a level is the play's";
    }

    // Its button asks for the settings through the gate as the big card's does.
    Press(manager->okButton()->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(gate_test::AskedFor(), "network_settings");
    gate_test::CloseGate();
    StepSeconds(0.5);

    // Back online in the level: the compact card shrinks away; offline again in a menu, the
    // big card grows in.
    SetOnline(true);
    StepSeconds(1);
    EXPECT_FALSE(compact->activeSelf());
    ASSERT_TRUE(world().LoadSceneFromJson("_1_CHOOSE_LEVEL", Level()));
    world().Step();
    EXPECT_FALSE(big->activeSelf());
    SetOnline(false);
    StepSeconds(1);
    EXPECT_TRUE(big->activeSelf());
    EXPECT_FALSE(compact->activeSelf());
    EXPECT_EQ(big->transform()->localScale().x, 1.0f);
}

TEST_F(NetworkPopupTest, OneWatchdogServesTheRunAcrossSceneLoads) {
    Boot(true);
    // This level brings a second watchdog of its own. The step after it lets the surplus one go
    // before they are counted.
    ASSERT_TRUE(world().LoadSceneFromJson("Next", Level()));
    world().Step();
    auto all = world().FindObjectsOfType<NetworkPopupManager>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], manager) << "the first watchdog stays, the second goes";
    EXPECT_EQ(NetworkPopupManager::instance(), manager);

    SetOnline(false);
    ASSERT_GE(StepUntilLogged("ShowPopup called", 1), 0);
    // Two watchdogs were created, but only one check routine ever started.
    EXPECT_EQ(log.Count("CheckNetworkRoutine started"), 1);
    EXPECT_TRUE(Shown());
}

}  // namespace
