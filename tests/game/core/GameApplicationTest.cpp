/*
 * Drives the application host through scene loads and frames in a test world and checks what it
 * leaves behind: preferences, log lines, the registry's state and the remove-ads button.
 * LoadHostScene builds the first scene with the host in it, Load completes a further load, and
 * world.Step runs the frame in which start, update and delayed destruction take effect, so where
 * an assertion stands between these calls matters. The registry is reached through the shared Game
 * instance; recorders put into it write to one journal, which is cleared just before the stretch
 * to be measured.
 */
#include "game/core/GameApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/ads/GameConfig.h"
#include "game/core/Game.h"
#include "game/core/IPlayerManager.h"
#include "game/core/ITimerManager.h"

namespace {

using core_test::Journal;
using core_test::RecordingManager;
using game::core::Game;
using game::core::GameApplication;
using ::testing::ElementsAre;

// Serves purely as the key under which a recorder is registered, so the declaration needs no
// definition.
struct KeyX;

class GameApplicationTest : public core_test::SceneTest {};

TEST_F(GameApplicationTest, BootsRegistersOnceCountsLoadsAndInitialisesTheRegistryAtStart) {
    engine::ScopedLogCapture log;
    LoadHostScene();
    EXPECT_EQ(log.Count("Register event.........."), 1);
    EXPECT_EQ(log.Count(">>>>>>>>>>>>>>SceneWasLoadedEventHandler........."), 1);
    EXPECT_EQ(prefs.GetInt("Play_Game"), 1);
    ASSERT_NE(GameApplication::instance(), nullptr);
    EXPECT_EQ(GameApplication::instance()->gameObject()->scene(), engine::World::kKeptAlive);
    // The load fills the registry but leaves its managers uninitialised; that waits for the host's
    // start step in the first frame.
    EXPECT_FALSE(Game::Instance().Managers()[0]->IsInited());

    world.Step();
    for (auto* m : Game::Instance().Managers()) EXPECT_TRUE(m->IsInited());
    EXPECT_EQ(Game::Instance().GetManager<game::core::IPlayerManager>()->GetAnimals().size(), 4u);
}

TEST_F(GameApplicationTest, ASecondHostDestroysItselfAndTheFirstKeepsRunning) {
    LoadHostScene();
    world.Step();
    GameApplication* first = GameApplication::instance();
    Game::Instance().ChangeManager<KeyX>(std::make_unique<RecordingManager>("x"));

    // Opened after the first host has registered, so a count of 0 below means that the duplicate
    // never registered for the load event.
    engine::ScopedLogCapture log;
    Load("_1_CHOOSE_LEVEL", "[ " + core_test::HostObjectJson("HIPPO_SCENE") + " ]");
    // The first load counted 1. Had the duplicate registered as well, this single load would have
    // been counted twice and given 3.
    EXPECT_EQ(prefs.GetInt("Play_Game"), 2);  // exactly one more for this load
    EXPECT_EQ(log.Count("Register event.........."), 0);
    Journal().clear();
    world.Step();  // the duplicate goes at this frame's flush
    EXPECT_EQ(GameApplication::instance(), first);
    auto hosts = world.FindAll("Application");
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0], first->gameObject());
    // Both hosts updating would list the pair twice: ChooseGamePage, x, ChooseGamePage, x.
    EXPECT_THAT(core_test::JournalOf(".Update"), ElementsAre("ChooseGamePage", "x"));  // once

    Journal().clear();
    Load("_0_MAIN_MENU");
    EXPECT_EQ(prefs.GetInt("Play_Game"), 3);
    // The duplicate's startedScene took no part: the first host's gives the menu state.
    EXPECT_EQ(CurrentPageName(), "MainMenuPage");
}

TEST_F(GameApplicationTest, EachFrameUpdatesTheRegistryWithTheFrameTime) {
    LoadHostScene();
    int fired = 0;
    struct Owner {
        int* fired;
        void Fire(const game::core::TimerParameters&) { ++*fired; }
    } owner{&fired};
    // The handler calls owner through its address, so owner has to live until the last step below.
    Game::Instance().GetManager<game::core::ITimerManager>()->AddTimer(
        game::core::OnTimerHandler::Of<&Owner::Fire>(&owner), {}, 0.05f, false);
    // A frame lasts 0.02 s: two make 0.04, short of 0.05, and the third makes 0.06. The timer can
    // fire there only if the very first frame, which also runs the start step, passes its time on.
    world.Step(2);  // 0.04 s
    EXPECT_EQ(fired, 0);
    world.Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(GameApplicationTest, AFailingManagerUpdateIsLoggedAndTheNextFrameRunsNormally) {
    LoadHostScene("_0_MAIN_MENU");  // a scene with a page
    world.Step();
    auto failing = std::make_unique<RecordingManager>("x");
    // The registry takes ownership below; this pointer stays usable as long as the entry for KeyX
    // is not replaced.
    RecordingManager* raw = failing.get();
    raw->failUpdate = true;
    Game::Instance().ChangeManager<KeyX>(std::move(failing));
    Journal().clear();
    {
        engine::ScopedLogCapture log;
        world.Step();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_THAT(log.lines()[0].text,
                    ::testing::HasSubstr("Application (GameApplication) Update"));
    }
    raw->failUpdate = false;
    world.Step();
    // The failing call is among the four, since the recorder journals an update even when it then
    // fails.
    EXPECT_EQ(core_test::JournalOf(".Update").size(), 4u);  // menu page and x, two frames
}

struct ButtonCase {
    bool buttonPresent;
    bool isRemoveAds;
    // Read only when buttonPresent is set; the two cases without a button just check that the call
    // logs nothing.
    bool expectActive;
};

class RemoveAdsButton : public GameApplicationTest,
                        public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(RemoveAdsButton, IsShownExactlyWhileAdvertisingIsNotRemoved) {
    const auto& c = GetParam();
    LoadHostScene();
    if (c.buttonPresent) Load("_0_MAIN_MENU", R"([ { "name": "butRemoveAds" } ])");
    // Opened after the loads, which write log lines of their own.
    engine::ScopedLogCapture log;
    GameApplication::instance()->SetStateBtnRemove(c.isRemoveAds);
    EXPECT_TRUE(log.lines().empty());
    if (!c.buttonPresent) return;
    auto all = world.FindAll("butRemoveAds");
    // The button must be found even when switched off, as in the case {true, true, false}.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->activeSelf(), c.expectActive);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveAdsButton,
                         ::testing::Values(ButtonCase{true, false, true},
                                           ButtonCase{true, true, false},
                                           ButtonCase{false, true, false},
                                           ButtonCase{false, false, false}));

TEST_F(GameApplicationTest, APurchaseStoresRemoveAdsAndHidesTheButtonIfThereIsOne) {
    LoadHostScene();
    GameApplication::instance()->OnPurchasesucces("any.product");
    EXPECT_EQ(prefs.GetInt("remove_ads"), 1);

    // Put back to 0 so that the 1 read below can only come from the second purchase. The product
    // name plays no part: "any.product" and "" have the same effect.
    prefs.SetInt("remove_ads", 0);
    Load("_0_MAIN_MENU", R"([ { "name": "butRemoveAds" } ])");
    GameApplication::instance()->OnPurchasesucces("");
    EXPECT_EQ(prefs.GetInt("remove_ads"), 1);
    EXPECT_FALSE(world.FindAll("butRemoveAds")[0]->activeSelf());
}

TEST_F(GameApplicationTest, AStartedSceneThatIsNoSceneNameStopsTheLoad) {
    engine::ScopedLogCapture log;
    // "HIPPO" is no scene name, while "HIPPO_SCENE" is. The world is called directly because the
    // load's result, false, is part of the check.
    EXPECT_FALSE(world.LoadSceneFromJson(
        "LOADING", R"({ "objects": [ )" + core_test::HostObjectJson("HIPPO") + " ] }"));
    EXPECT_TRUE(log.Contains("startedScene"));
    EXPECT_EQ(GameApplication::instance(), nullptr);
}

}  // namespace

namespace {

TEST_F(GameApplicationTest, AManagerFailingInTheRegistrysInitDoesNotStopTheHostsOwnStart) {
    // The loading scene gets the menu's state with no menu in it: its page fails to start.
    game::ads::GameConfig::IsRemoveAds = true;
    LoadHostScene();
    auto failing = std::make_unique<RecordingManager>("x");
    failing->failInit = true;
    Game::Instance().ChangeManager<KeyX>(std::move(failing));  // its Init fails here too
    // Created before the step, so that the host's start finds it and, with IsRemoveAds true,
    // switches it off.
    engine::GameObject* button = world.CreateObject("butRemoveAds");
    engine::ScopedLogCapture log;
    world.Step();
    EXPECT_TRUE(log.Contains("Application (GameApplication) Game.Init")) << "the failure is told";
    EXPECT_FALSE(button->activeSelf()) << "the start step went on after the failure";
    // The flag is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not return early, so this line is reached even when they fail.
    game::ads::GameConfig::RestoreDefaults();
}

}  // namespace
