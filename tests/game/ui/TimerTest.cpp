#include "game/ui/Timer.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/EndPanel.h"

namespace {

using game::core::PersistentSingleton;
using game::core::SceneSingleton;
using game::ui::EndPanel;
using game::ui::Timer;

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

}  // namespace
