#include "game/ui/Timer.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SceneSingleton.h"
#include "game/services/ParentSettings.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/ui/EndPanel.h"

namespace {

using game::core::PersistentSingleton;
using game::core::SceneSingleton;
using game::ui::EndPanel;
using game::ui::Timer;

// The level around the countdown, as far as the countdown sees it: is a step's tool in play?
class PlayGate : public game::treatment::IPlayerProgressManager {
  public:
    void UpdateProgress() override {}
    void SetNextState() override {}
    void DeactivateListeners() override {}
    void SetTargetObject(engine::GameObject*) override {}
    void PhaseCompleted() override { inPlay = false; }
    bool ToolInPlay() const override { return inPlay; }
    bool ToolInReach() const override { return inPlay; }
    bool IsInited() const override { return inited; }
    void SetIsInited(bool value) override { inited = value; }
    void Init() override { inited = true; }
    void Update() override {}
    void Deactivate() override {}

    bool inPlay = false;
    bool inited = false;
};

PlayGate* InstallPlayGate() {
    auto gate = std::make_unique<PlayGate>();
    PlayGate* raw = gate.get();
    game::core::Game::Instance().ChangeManager<game::treatment::IPlayerProgressManager>(
        std::move(gate));
    return raw;
}

using ui_test::OwnPrefs;

class TimerTest : public ui_test::UiTest {
  protected:
    void LoadLevel(const char* scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        world.Step();  // Start
    }
    std::string Shown() {
        return world.Find("Canvas/TimerPanel/Text")->GetComponent<engine::Text>()->text();
    }
    engine::GameObject* timerPanel() { return world.FindAll("TimerPanel").at(0); }
};

TEST_F(TimerTest, StartsIdleWithItsPanelHidden) {
    LoadLevel("CROCODILE_SCENE");
    Timer* timer = Timer::instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->remainingDuration, 200);
    EXPECT_FALSE(timerPanel()->activeSelf());
    StepSeconds(3);
    EXPECT_EQ(timer->remainingDuration, 200);  // nothing counts before Begin
}

TEST_F(TimerTest, BeginShowsThePanelAndCountsWholeSeconds) {
    LoadLevel("CROCODILE_SCENE");
    Timer* timer = Timer::instance();
    timer->Begin();
    EXPECT_TRUE(timerPanel()->activeSelf());
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(timer->remainingDuration, 199);
    StepSeconds(1.0);
    EXPECT_EQ(Shown(), "199");
    StepSeconds(9.0);
    EXPECT_EQ(Shown(), "190");
    EXPECT_EQ(timer->remainingDuration, 189);
}

TEST_F(TimerTest, RunsOutAtMinusOneAfterShowingZero) {
    LoadLevel("CROCODILE_SCENE");
    Timer* timer = Timer::instance();
    timer->Begin();
    StepSeconds(200.0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(timer->remainingDuration, -1);
    StepSeconds(5.0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(timer->remainingDuration, -1);
}

TEST_F(TimerTest, ChangeStateHaltsForGoodAndBeginDoesNotClearIt) {
    LoadLevel("CROCODILE_SCENE");
    Timer* timer = Timer::instance();
    timer->Begin();
    StepSeconds(10.0);
    timer->ChangeState();
    EXPECT_TRUE(timer->stop);
    const int halted = timer->remainingDuration;
    StepSeconds(5.0);
    EXPECT_EQ(timer->remainingDuration, halted);
    timer->ChangeState();  // cleared again: the ended routine does not resume
    StepSeconds(5.0);
    EXPECT_EQ(timer->remainingDuration, halted);

    timer->ChangeState();
    timer->Begin();  // still halted: Begin resets the seconds, not the stop flag
    StepSeconds(3.0);
    EXPECT_EQ(timer->remainingDuration, 200);
}

TEST_F(TimerTest, BeginTwiceCountsOnceASecond) {
    LoadLevel("CROCODILE_SCENE");
    Timer* timer = Timer::instance();
    timer->Begin();
    StepSeconds(4.0);
    timer->Begin();
    StepSeconds(10.0);
    EXPECT_EQ(timer->remainingDuration, 189);
}

// One countdown per level. The first level reaches its countdown through the persistent
// accessor (which keeps it across loads), the end panel through the scene accessor; the
// next level must start, stop and show its own.
TEST_F(TimerTest, TheCountdownOfASecondLevelIsItsOwn) {
    LoadLevel("CROCODILE_SCENE");
    Timer* first = PersistentSingleton<Timer>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->scene(), engine::World::kKeptAlive);
    EXPECT_EQ(SceneSingleton<Timer>::instance(), first);
    first->Begin();
    StepSeconds(30.0);
    SceneSingleton<Timer>::instance()->ChangeState();
    EndPanel::instance()->isShow = true;
    world.Step();
    EXPECT_EQ(world.Find("Canvas/EndPanel/Panel/Time")->GetComponent<engine::Text>()->text(),
              "Time Remain: " + std::to_string(first->remainingDuration));
    StepSeconds(15.5);  // the panel leaves for the choose-animal scene
    ASSERT_EQ(world.activeScene().name, "_1_CHOOSE_LEVEL");
    world.Step();
    EXPECT_TRUE(world.FindAll("Countdown").empty());  // the carried-over countdown went

    LoadLevel("HIPPO_SCENE");
    Timer* second = PersistentSingleton<Timer>::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SceneSingleton<Timer>::instance(), second);
    second->Begin();
    EXPECT_EQ(second->remainingDuration, 199);
    EXPECT_EQ(Shown(), "200");  // this level's display, not the first level's
    StepSeconds(150.0);
    SceneSingleton<Timer>::instance()->ChangeState();
    EXPECT_TRUE(second->stop);
    EndPanel::instance()->isShow = true;
    world.Step();
    EXPECT_EQ(world.Find("Canvas/EndPanel/Panel/Time")->GetComponent<engine::Text>()->text(),
              "Time Remain: " + std::to_string(second->remainingDuration));
    EXPECT_LT(second->remainingDuration, 60);  // about 49: one star, not the first level's two
    EXPECT_FALSE(world.Find("Canvas/EndPanel/Panel/Star2"));
    EXPECT_TRUE(world.Find("Canvas/EndPanel/Panel/Star1"));
}

// Straight from one level into the next: before the carried-over countdown has gone, both
// accessors already pass over it.
TEST_F(TimerTest, AccessorsPassOverACountdownCarriedIntoTheNextLevel) {
    LoadLevel("CROCODILE_SCENE");
    Timer* first = PersistentSingleton<Timer>::Instance();
    first->Begin();
    StepSeconds(2.0);
    engine::Ref<Timer> firstRef = first;

    ASSERT_TRUE(world.LoadSceneNow("LION_SCENE"));
    Timer* scene = SceneSingleton<Timer>::instance();
    Timer* persistent = PersistentSingleton<Timer>::Instance();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene, first);
    EXPECT_EQ(persistent, scene);
    EXPECT_FALSE(first->BelongsToActiveScene());
    world.Step();
    EXPECT_FALSE(firstRef);  // it destroyed itself with the load
    EXPECT_EQ(scene->remainingDuration, 200);
}

// The countdown counts only while the child can act: held before the first tool is in play,
// between steps and parts, and while the game is paused; the display holds with it.
TEST_F(TimerTest, HoldsWhileNoToolIsInPlayAndWhileTheGameIsPaused) {
    LoadLevel("CROCODILE_SCENE");
    PlayGate* gate = InstallPlayGate();
    Timer* timer = Timer::instance();
    timer->Begin();  // the first table comes in; its tool is not in play yet
    StepSeconds(6.0);
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(timer->runningSeconds(), 0.0);

    gate->inPlay = true;
    StepSeconds(10.0);
    EXPECT_EQ(Shown(), "190");
    gate->PhaseCompleted();  // a table change
    StepSeconds(7.5);
    EXPECT_EQ(Shown(), "190");
    EXPECT_EQ(timer->remainingDuration, 189);

    gate->inPlay = true;
    world.SetPaused(true);  // an ad over the game, or the game in the background
    StepSeconds(30.0);
    world.SetPaused(false);
    EXPECT_EQ(Shown(), "190");
    StepSeconds(5.0);
    EXPECT_EQ(Shown(), "185");
    EXPECT_NEAR(timer->runningSeconds(), 15.0, 0.02);
}

TEST_F(TimerTest, ACountdownThatRunsOutStillEndsAtMinusOneWhileHeldAtTimes) {
    LoadLevel("CROCODILE_SCENE");
    PlayGate* gate = InstallPlayGate();
    Timer* timer = Timer::instance();
    timer->Begin();
    for (int i = 0; i < 25; ++i) {  // ten seconds of play, two held, over and over
        gate->inPlay = true;
        StepSeconds(10.0);
        gate->inPlay = false;
        StepSeconds(2.0);
    }
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(timer->remainingDuration, -1);
}

TEST_F(TimerTest, RelaxedPlayHidesThePanelAndCountsNothing) {
    OwnPrefs prefs;
    game::services::ParentSettings::SetRelaxedPlay(true);
    LoadLevel("CROCODILE_SCENE");
    InstallPlayGate()->inPlay = true;
    Timer* timer = Timer::instance();
    timer->Begin();
    EXPECT_TRUE(timer->relaxed());
    EXPECT_FALSE(timerPanel()->activeSelf());
    StepSeconds(250.0);
    EXPECT_EQ(timer->remainingDuration, 200);

    // Switched off again (in the menus): the next level counts as specified.
    game::services::ParentSettings::SetRelaxedPlay(false);
    timer->Begin();
    EXPECT_FALSE(timer->relaxed());
    EXPECT_TRUE(timerPanel()->activeSelf());
    StepSeconds(3.0);
    EXPECT_EQ(Shown(), "197");
}

// At every frame rate the countdown shows 200 minus its running seconds, within a frame: a
// wait that overshoots by part of a frame is not carried into the next second.
class TimerFrameRate : public ::testing::TestWithParam<int> {
  protected:
    TimerFrameRate() {
        assets.Write("scenes/build.json", R"(["CROCODILE_SCENE"])");
        assets.Write("scenes/CROCODILE_SCENE.json", ui_test::LevelSceneJson());
    }
    ~TimerFrameRate() override { game::core::Game::ResetInstance(); }

    testing_support::TempAssets assets;
    testing_support::TestWorld world{1.0 / GetParam()};
};

TEST_P(TimerFrameRate, ShowsTwoHundredLessItsRunningSecondsWithinAFrame) {
    ASSERT_TRUE(world.LoadSceneNow("CROCODILE_SCENE"));
    world.Step();
    Timer* timer = Timer::instance();
    timer->Begin();
    auto* text = world.Find("Canvas/TimerPanel/Text")->GetComponent<engine::Text>();
    const int64_t frameUs = std::llround(world.dt() * 1e6);
    int64_t runUs = 0;
    while (runUs < 201 * 1000000LL) {
        world.Step();
        runUs += frameUs;
        const int shown = std::stoi(text->text());
        // Due now, or due a frame ago (the tick of a second that has just begun).
        const int due = std::max(0, 200 - static_cast<int>(runUs / 1000000));
        const int dueBefore = std::max(0, 200 - static_cast<int>((runUs - frameUs) / 1000000));
        ASSERT_TRUE(shown == due || shown == dueBefore)
            << GetParam() << " Hz, after " << runUs / 1e6 << " s: shows " << shown << ", due "
            << due;
    }
    EXPECT_EQ(timer->remainingDuration, -1);
}

INSTANTIATE_TEST_SUITE_P(Hz, TimerFrameRate, ::testing::Values(30, 60, 144, 240),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
