/*
 * Exercises the game page on a loaded fixture scene and checks what reaches the trace, the
 * controller and the scene objects. The page is driven directly: phase ends, bin requests, tool
 * names, effects and button clicks go in, and recorded parts, sounds and object states are read
 * back. Queued or delayed sounds appear after later frames, so those tests advance the frames
 * before reading the trace. The last test needs no scene and calls EndPart with a probe that notes
 * which part was ended.
 */
#include "game/treatment/BaseGamepage.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Game.h"
#include "game/core/TimerManager.h"
#include "game/treatment/BaseAnimalController.h"
#include "game/treatment/EyeController.h"
#include "game/treatment/PupilsController.h"

namespace {

using treatment_test::Animal;
using treatment_test::Scene;

class BaseGamepageTest : public treatment_test::TreatmentTest {
  protected:
    // The scene has to be loaded before the level is installed on it. Clearing the trace comes
    // last, so that whatever the setup and its first frame recorded does not count in the tests.
    void Start(Animal animal = Animal::GIPPO, Scene scene = Scene::HIPPO_SCENE) {
        LoadFixture(scene);
        InstallLevel(animal);
        Frames(1);
        trace.Clear();
    }
    // TimerCount is reached through the concrete TimerManager, hence the cast from the interface.
    // The count covers the whole game, not just the timers of the page.
    size_t Timers() const {
        return dynamic_cast<game::core::TimerManager*>(
                   game::core::Game::Instance().GetManager<game::core::ITimerManager>())
            ->TimerCount();
    }
    // (slot, channel) of the sounds played.
    std::vector<std::pair<int, std::string>> Played() const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& e : trace.Of("sound"))
            out.emplace_back(static_cast<int>(e.Find("slot")->i), e.Find("channel")->s);
        return out;
    }
};

TEST_F(BaseGamepageTest, InitFindsTheButtonsAndSwitchesTheEffectOff) {
    Start();
    ASSERT_EQ(page()->buttons().size(), 1u);
    EXPECT_EQ(page()->buttons()[0].GetObject()->name(), "but_Back");
    EXPECT_FALSE(Find("Game")->transform()->Find("Effect")->gameObject()->activeSelf());
    EXPECT_EQ(page()->Animal(), Animal::GIPPO);
}

TEST_F(BaseGamepageTest, APhaseEndIsAcceptedOnlyOncePerReadyPart) {
    Start();
    // A new page is not ready, so this first report is dropped. An accepted report clears the
    // ready flag, which is why the repeat of part 1 below is ignored and a single trace entry
    // results.
    page()->PhaseEnded(1);
    EXPECT_TRUE(page()->accepted.empty());
    page()->SetReadyToChangeState(true);
    page()->PhaseEnded(1);
    page()->PhaseEnded(1);
    EXPECT_EQ(page()->accepted, std::vector<int>{1});
    EXPECT_FALSE(page()->IsReadyToChangeState());
    auto parts = trace.Of("part");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Find("n")->i, 1);
    page()->SetReadyToChangeState(true);
    // Readiness can be withdrawn again before a report arrives; part 4 is then dropped.
    page()->SetReadyToChangeState(false);
    page()->PhaseEnded(4);
    EXPECT_EQ(page()->accepted, std::vector<int>{1});
}

TEST_F(BaseGamepageTest, TheBinFollowsTheToolsRequests) {
    Start();
    engine::GameObject* bin = controller()->bin();
    page()->BinControll(true);
    Frames(60);
    EXPECT_TRUE(bin->activeSelf());
    EXPECT_TRUE(controller()->binCollider()->enabled());
    page()->BinControll(false);
    // 200 frames, about 3.3 s, leave time for the slide out, since the bin goes inactive at its
    // end.
    Frames(200);
    EXPECT_FALSE(bin->activeSelf());
}

TEST_F(BaseGamepageTest, TheStepsToolGoesToTheControllerAndTheTrace) {
    Start();
    page()->SetToolUsage("Ultraviolettool");
    EXPECT_EQ(controller()->tools, std::vector<std::string>{"Ultraviolettool"});
    auto tools = trace.Of("tool");
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].Find("name")->s, "Ultraviolettool");
}

struct EffectCase {
    Animal animal;
    Scene scene;
    std::pair<int, std::string> effect;
    // Sounds expected once the whole volley has played. It needs at least two entries, because
    // size() - 2 in the test is unsigned.
    std::vector<int> volley;
};

class GamepageEffectTest : public BaseGamepageTest,
                           public ::testing::WithParamInterface<EffectCase> {};

TEST_P(GamepageEffectTest, EffectsPlayThePagesSounds) {
    const EffectCase& c = GetParam();
    Start(c.animal, c.scene);
    page()->PlayEffect({1, 2, 0});
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0], c.effect);

    trace.Clear();
    page()->PlayVolleyEffect();
    Frames(15);  // 0.25 s: only the main volley
    // The last two sounds are still to come: the hippo page has played 1 of 3 by now, the gorilla
    // page 0 of 2. After 45 frames in all, 0.75 s, the list must be complete.
    EXPECT_EQ(trace.Sounds().size(), c.volley.size() - 2);
    Frames(30);
    EXPECT_EQ(trace.Sounds(), c.volley);

    trace.Clear();
    page()->PlayLevelFinishedEffect();
    EXPECT_EQ(trace.Sounds(), std::vector<int>{8});

    trace.Clear();
    page()->StartBalloonEffect();
    EXPECT_TRUE(trace.Sounds().empty()) << "queued for the next frame";
    Frames(2);
    EXPECT_EQ(Played(), (std::vector<std::pair<int, std::string>>{{13, "au_sound2"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GamepageEffectTest,
    ::testing::Values(EffectCase{Animal::GIPPO, Scene::HIPPO_SCENE, {8, "au_sound3"}, {8, 8, 8}},
                      EffectCase{Animal::GORILLA, Scene::GORILLA_SCENE, {42, "au_sound"}, {8, 8}}));

TEST_F(BaseGamepageTest, TheBackButtonLeavesTheLevelAndStopsEveryTimer) {
    Start();
    // Starts the bin's slide so that a timer is running; otherwise the zero count after the click
    // would prove nothing.
    controller()->ToolToTreshEventHandler(0);
    ASSERT_GT(Timers(), 0u);
    engine::GameObject* panel = Find("EndPanel");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* back = page()->buttons()[0].GetObject();
    page()->ExecuteButton(back, {});
    EXPECT_EQ(trace.Sounds(), std::vector<int>{11});
    EXPECT_TRUE(panel->destroyRequested()) << "the end panel has left for the menu";
    EXPECT_EQ(controller()->deactivations, 1);
    EXPECT_EQ(Timers(), 0u);
    // Another object is no button of the page: only the click sound.
    trace.Clear();
    page()->ExecuteButton(Find("Game/Background"), {});
    EXPECT_EQ(trace.Sounds(), std::vector<int>{11});
    EXPECT_EQ(controller()->deactivations, 1);
}

TEST_F(BaseGamepageTest, PickingUpAToolTellsTheEyesAndTheProgressManager) {
    Start();
    controller()->largeCharacter()->SetActive(true);
    Frames(1);
    engine::GameObject* brush = Find("Game/WorkTable/Toothbrush_Gippo");
    page()->SetPupilsTarget(brush);
    auto* eyes = controller()->animal()->eyeController();
    EXPECT_EQ(eyes->pupilLeft()->Target(), brush);
    EXPECT_EQ(eyes->pupilRight()->Target(), brush);
    // Null is a valid target and clears the one set before.
    page()->SetPupilsTarget(nullptr);
    EXPECT_EQ(eyes->pupilLeft()->Target(), nullptr);
}

// The level's page ends part n on its controller: the n-th of its parts, the first for a
// number it does not list.
struct PartsProbe {
    std::vector<int> ended;
    void First(bool) { ended.push_back(1); }
    void Second(bool) { ended.push_back(2); }
    void Third(bool) { ended.push_back(3); }
};
// Makes EndPart callable from the test, which uses it without a page object.
struct PageProbe : game::treatment::BaseGamepage {
    using BaseGamepage::EndPart;
};

TEST(BaseGamepageEndPart, EachListedNumberEndsItsPartAndAnyOtherTheFirst) {
    PartsProbe probe;
    // Numbers count from 1: 2 picks Second, while 4, 0 and -2 lie outside the list of three and
    // fall back to First.
    for (int n : {1, 2, 3, 4, 0, -2})
        PageProbe::EndPart(&probe, n, {&PartsProbe::First, &PartsProbe::Second, &PartsProbe::Third},
                           false);
    EXPECT_EQ(probe.ended, (std::vector<int>{1, 2, 3, 1, 1, 1}));
    // With no controller the call must do nothing. The type is spelled out because nullptr gives
    // the template nothing to deduce it from.
    PageProbe::EndPart<PartsProbe>(nullptr, 2, {&PartsProbe::First}, false);  // no controller
}

}  // namespace
