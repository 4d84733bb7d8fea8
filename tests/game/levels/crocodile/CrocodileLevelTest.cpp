// The crocodile level on its authored scene: the counting rules with their exact goals, the
// three part ends and the stage steps between them, driven by the tools' reports and
// home-comings as the tools send them.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/CrocodileGameState.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/IUIManager.h"
#include "game/core/TimerManager.h"
#include "game/levels/LevelTestSupport.h"
#include "game/levels/crocodile/CrocodileGamepage.h"
#include "game/levels/crocodile/CrocodileGameplayController.h"
#include "game/levels/crocodile/CrocodileGameplayManager.h"
#include "game/levels/crocodile/CrocodileProgressManager.h"
#include "game/tools/AirToolDragComponent.h"
#include "game/tools/DragHandler.h"
#include "game/treatment/PositionHolder.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace {

using game::core::Game;
using game::levels::crocodile::CrocodileGamepage;
using game::levels::crocodile::CrocodileGameplayController;
using game::levels::crocodile::CrocodileGameplayManager;
using game::levels::crocodile::CrocodileProgressManager;
using Disease = game::treatment::Enumerators::TypeOfDisease;
using Phase = game::treatment::Enumerators::GamePhases;

// Each test starts with the crocodile's state set on the real scene and then plays it in simulated
// time. Most tests skip the tools: they hand reports to the gameplay manager, tell the page that a
// tool came home and let frames run so that the stage steps can play out, while three use scripted
// pointer input. The To... helpers build on each other, so a test can begin at the brushing, at
// the finished first part or at the nozzle. Results are read from the progress state, the scene
// objects and the trace, which keeps the parts ended and the sounds played.
class CrocodileLevelTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so the reset leaves no game from an
    // earlier test and the prefs installed here are this fixture's own. The fixed seed makes
    // random choices repeat from run to run.
    CrocodileLevelTest() {
        Game::ResetInstance();
        game::treatment::PositionHolder::Reset();
        engine::PlayerPrefs::Install(&prefs);
        engine::Random::Shared().Seed(11);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    }
    // The body runs before the members are destroyed: the game goes while the world still exists,
    // and the prefs pointer is cleared before the store it points to is gone.
    ~CrocodileLevelTest() override {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    // The scene must be loaded before the state is set, since the state builds the page on it. A
    // failed check here makes gtest skip the test body, so the tests use page(), gameplay() and
    // progress() without null checks.
    void SetUp() override {
        ASSERT_TRUE(level_test::LoadLevelScene(
            world, "CROCODILE_SCENE", game::treatment::Enumerators::GameScene::CROCODILE_SCENE));
        game::core::CrocodileGameState().SetState();
        ASSERT_NE(page(), nullptr) << "the crocodile's page did not build";
        ASSERT_NE(gameplay(), nullptr);
        ASSERT_NE(progress(), nullptr);
    }

    CrocodileGamepage* page() const { return level_test::CurrentPage<CrocodileGamepage>(); }
    CrocodileGameplayController* controller() const { return page()->crocodileController(); }
    CrocodileGameplayManager* gameplay() const {
        return level_test::CurrentGameplay<CrocodileGameplayManager>();
    }
    CrocodileProgressManager* progress() const {
        return level_test::CurrentProgress<CrocodileProgressManager>();
    }
    // The count is asked of the concrete TimerManager, hence the cast from the interface the game
    // hands out.
    size_t Timers() const {
        return dynamic_cast<game::core::TimerManager*>(
                   Game::Instance().GetManager<game::core::ITimerManager>())
            ->TimerCount();
    }
    engine::GameObject* Object(const std::string& path) const {
        return level_test::LevelObject(world, path);
    }
    bool Active(const std::string& path) const {
        return level_test::LevelObjectActive(world, path);
    }
    // The path must exist, as the object is used unchecked. An object without a DragHandler reads
    // as not draggable.
    bool DragActive(const std::string& path) const {
        auto* drag = Object(path)->GetComponent<game::tools::DragHandler>();
        return drag && drag->isDragActive;
    }
    // Turns seconds into frames of the world's 1/60 s step. Adding a half before the cut rounds to
    // the nearest frame, so 1.5 s gives 90 frames and a product a hair under a whole number does
    // not lose one.
    void Seconds(float s) { world.Step(static_cast<int>(s * 60 + 0.5f)); }
    // Sends the reports one by one with no frame between them, so the count can be checked before
    // any timer moves. With n at 0 nothing is sent.
    void Report(Disease type, int n = 1) {
        for (int i = 0; i < n; ++i) gameplay()->UpdatePlayerProgress(type);
    }
    Phase CurrentPhase() const { return gameplay()->GetCurrentGameState(); }
    // The numbers of the ended parts in the order they ended, so a part that ended twice would
    // show up as a repeated number.
    std::vector<int> Parts() const { return level_test::PartsEnded(trace); }

    // The opening is over and the first table stands with the brush's step begun.
    void ToBrushing() {
        Seconds(10);
        ASSERT_EQ(progress()->CurrentState(), 1);
        ASSERT_TRUE(Active("Table_First"));
    }
    // The first part's work is done: only the probe's way home is missing.
    void ToFirstPartDone() {
        ToBrushing();
        Report(Disease::DIRT, 306);
        Seconds(1.5f);
        Report(Disease::RABBISH, 3);
        Seconds(1.5f);
        Report(Disease::CARIES_PART_1, 9);
        ASSERT_TRUE(page()->IsReadyToChangeState());
    }
    // The nozzle's panel has come in with the nozzle's step.
    void ToAir() {
        ToFirstPartDone();
        page()->PhaseEnded(1);
        Seconds(5);
        ASSERT_EQ(progress()->CurrentState(), 5);
    }

    // The step must stay at 1/60 s, because Seconds() counts 60 frames to the second.
    testing_support::TestWorld world{1.0 / 60.0};
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;
};

TEST_F(CrocodileLevelTest, EachStepAdvancesExactlyAtItsGoalAndOnlyOnce) {
    struct Step {
        Disease type;
        int goal;
        Phase next;
    };
    ToBrushing();
    // The goals come in level order, as each step's end opens the next. The last laser step is
    // left out because no phase follows it; it is reported after the loop.
    for (Step s : {Step{Disease::DIRT, 306, Phase::PINCET}, Step{Disease::RABBISH, 3, Phase::ZOND},
                   Step{Disease::CARIES_PART_1, 9, Phase::AIR},
                   Step{Disease::AIR_TOOL, 1, Phase::BORMACHINE},
                   Step{Disease::CARIES_PART_2, 306, Phase::GEL},
                   Step{Disease::CARIES_PART_3, 9, Phase::LASER}}) {
        SCOPED_TRACE(static_cast<int>(s.type));
        const Phase before = CurrentPhase();
        // One short of the goal, 305 of 306 for the dirt, must not advance. For the nozzle, whose
        // goal is 1, this sends nothing and the next report alone makes the step.
        Report(s.type, s.goal - 1);
        EXPECT_EQ(CurrentPhase(), before);
        Report(s.type);
        EXPECT_EQ(CurrentPhase(), s.next);
        // Reports past the goal change nothing, nor do reports the crocodile does not count.
        Report(s.type, 3);
        Report(Disease::WHITING, 2);
        EXPECT_EQ(CurrentPhase(), s.next);
        // Gives the stage step time to play before the next tool's reports begin.
        Seconds(1.5f);
    }
    Report(Disease::CARIES_PART_4, 306);
    EXPECT_EQ(trace.Of("phase").size(), 7u) << "six advances and the treatment's end";
}

TEST_F(CrocodileLevelTest, TheProbeHomeBeforeTheNinthTouchDoesNotEndPartOne) {
    ToBrushing();
    Report(Disease::DIRT, 306);
    Seconds(1.5f);
    Report(Disease::RABBISH, 3);
    Seconds(1.5f);
    Report(Disease::CARIES_PART_1, 8);
    // The probe is home after 8 of 9 touches. The part needs both the full count and a homecoming
    // that follows it, so the table stays and the probe can still be dragged.
    page()->PhaseEnded(1);
    Seconds(2);
    EXPECT_TRUE(Parts().empty());
    EXPECT_TRUE(Active("Table_First"));
    EXPECT_TRUE(DragActive("Table_First/Zond"));

    Report(Disease::CARIES_PART_1);
    page()->PhaseEnded(1);
    EXPECT_EQ(Parts(), std::vector<int>{1});
    // No frame has run since the part ended, so the drags must have been switched off within the
    // PhaseEnded call itself. The table leaves only later, during the five seconds below.
    EXPECT_FALSE(DragActive("Table_First/Zond")) << "the part's tools stop following at once";
    EXPECT_FALSE(DragActive("Table_First/Toothbrush"));
    EXPECT_FALSE(DragActive("Table_First/Pincet"));
    Seconds(5);
    EXPECT_FALSE(Active("Table_First"));
    EXPECT_TRUE(Active("WaterAndAirTool"));
    EXPECT_TRUE(Object("WaterAndAirTool/AirToolDragger")
                    ->GetComponent<game::tools::AirToolDragComponent>()
                    ->enabled());
    EXPECT_EQ(progress()->CurrentState(), 5);
}

// Only the probe's homecoming may close part one. The brush is moved by the real pointer here, so
// its own drag code decides what is reported.
TEST_F(CrocodileLevelTest, TheToothbrushComingHomeEndsNoPart) {
    ToFirstPartDone();
    // The brush picked up and let go: it glides home and reports nothing to the page.
    auto& pointer = world.Service<engine::PointerInput>();
    const engine::Vector2 brush = Object("Table_First/Toothbrush")->transform()->position().xy();
    pointer.script().Push(engine::PointerAction::Press(brush, engine::PointerSpace::Scene));
    pointer.script().Push(engine::PointerAction::Move(brush + engine::Vector2{0.5f, 1.5f},
                                                      engine::PointerSpace::Scene));
    pointer.script().Push(engine::PointerAction::Release(brush + engine::Vector2{0.5f, 1.5f},
                                                         engine::PointerSpace::Scene));
    Seconds(3);
    EXPECT_GE(trace.SoundCount(10), 1) << "the brush came home";
    EXPECT_TRUE(Parts().empty());
    EXPECT_TRUE(page()->IsReadyToChangeState());
}

TEST_F(CrocodileLevelTest, SeatingTheNozzleEndsPartTwoAtOnceAndTheSecondTableRises) {
    ToAir();
    Report(Disease::AIR_TOOL);
    // Unlike parts one and three, this end needs no PhaseEnded call: the single seat report is
    // enough. The extra brackets keep the macro from splitting the list at its comma.
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(page()->IsReadyToChangeState());
    Seconds(4);
    EXPECT_TRUE(Active("Table_Second"));
    EXPECT_EQ(progress()->CurrentState(), 6);
    // A second seat report changes nothing.
    Report(Disease::AIR_TOOL);
    EXPECT_EQ(CurrentPhase(), Phase::BORMACHINE);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2}));
}

TEST_F(CrocodileLevelTest, TheLasersWayHomeAfterTheLastStepEndsTheTreatment) {
    ToAir();
    Report(Disease::AIR_TOOL);
    Seconds(4);
    Report(Disease::CARIES_PART_2, 306);
    Seconds(1.5f);
    Report(Disease::CARIES_PART_3, 9);
    Seconds(1.5f);
    Report(Disease::CARIES_PART_4, 305);
    // The laser is home at 305 of 306, so the third part must stay open; the same call after the
    // last report ends it.
    page()->PhaseEnded(3);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2})) << "not before the last laser step";
    Report(Disease::CARIES_PART_4);
    page()->PhaseEnded(3);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(DragActive("Table_Second/LaserTool"));
    EXPECT_FALSE(DragActive("Table_Second/Bormachine"));
    EXPECT_FALSE(DragActive("Table_Second/PlombaTool"));
    Seconds(5);
    EXPECT_FALSE(Active("Table_Second"));
    EXPECT_FALSE(Active("WaterAndAirTool"));
    // The nozzle must hang directly under the panel again, not under its drag handle or in the
    // mouth.
    EXPECT_EQ(Object("WaterAndAirTool/AirTool")->transform()->parent()->gameObject()->name(),
              "WaterAndAirTool");
}

// Tools of a finished part stay frozen: the spoon pressed in the half second between the
// third part's end and its table's leaving lifts where it is and does not follow the finger,
// though its pick-up pose would make it follow.
TEST_F(CrocodileLevelTest, TheSpoonTakenJustAfterTheThirdPartDoesNotFollowTheFinger) {
    ToAir();
    Report(Disease::AIR_TOOL);
    Seconds(4);
    Report(Disease::CARIES_PART_2, 306);
    Seconds(1.5f);
    Report(Disease::CARIES_PART_3, 9);
    Seconds(1.5f);
    Report(Disease::CARIES_PART_4, 306);
    page()->PhaseEnded(3);
    ASSERT_EQ(Parts(), (std::vector<int>{1, 2, 3}));
    // The waits add up: the first press comes 3 frames after the part's end, the second after 3 +
    // 9 + 1 + 18 = 31.
    for (float wait : {0.05f, 0.3f}) {
        SCOPED_TRACE(wait);
        Seconds(wait);
        engine::GameObject* spoon = Object("Table_Second/PlombaTool");
        auto& pointer = world.Service<engine::PointerInput>();
        // Read anew in each round, so a lift left from the first press does not count against the
        // second.
        const engine::Vector2 at = spoon->transform()->position().xy();
        pointer.script().Push(engine::PointerAction::Press(at, engine::PointerSpace::Scene));
        // Eight moves of 0.5 take the finger 4 units up. The spoon may rise a little from being
        // picked up, but a rise of 0.5 or more means it went along.
        for (int i = 1; i <= 8; ++i)
            pointer.script().Push(engine::PointerAction::Move(at + engine::Vector2{0, 0.5f * i},
                                                              engine::PointerSpace::Scene));
        world.Step(9);
        EXPECT_FALSE(DragActive("Table_Second/PlombaTool"));
        EXPECT_LT(spoon->transform()->position().y - at.y, 0.5f) << "it followed the finger";
        pointer.script().Push(engine::PointerAction::Release(at + engine::Vector2{0, 4},
                                                             engine::PointerSpace::Scene));
        world.Step(1);
    }
}

// The seated nozzle leaves its drag handle empty: a tap where the handle hangs plays no
// pick-up sound, gives the eyes nothing and plays no put-down sound.
TEST_F(CrocodileLevelTest, TheEmptyNozzleHandleTakesNoPress) {
    ToAir();
    auto& pointer = world.Service<engine::PointerInput>();
    engine::GameObject* handle = Object("WaterAndAirTool/AirToolDragger");
    engine::GameObject* airPoint = world.Find("AirPoint");
    ASSERT_NE(airPoint, nullptr);
    // The nozzle is carried to the air point and let go there: it seats itself.
    const engine::Vector2 from = handle->transform()->position().xy();
    // The handle's target is the air point less the nozzle's reach: for an air point at (0, 0) the
    // handle goes to (0.04, 0.73), which puts the nozzle's tip on the point.
    const engine::Vector2 to =
        airPoint->transform()->position().xy() - engine::Vector2{-0.04f, -0.73f};
    pointer.script().Push(engine::PointerAction::Press(from, engine::PointerSpace::Scene));
    // Twenty even moves instead of one jump, so the nozzle is carried along the way. The 40 frames
    // leave it resting at the target before the release.
    for (int i = 1; i <= 20; ++i)
        pointer.script().Push(engine::PointerAction::Move(from + (to - from) * (i / 20.0f),
                                                          engine::PointerSpace::Scene));
    world.Step(40);
    pointer.script().Push(engine::PointerAction::Release(to, engine::PointerSpace::Scene));
    Seconds(4);
    ASSERT_EQ(Parts(), (std::vector<int>{1, 2})) << "the nozzle did not seat";
    ASSERT_EQ(handle->transform()->Find("AirTool"), nullptr) << "the nozzle is in the mouth";
    // Carrying the nozzle may have played these sounds already, so the tap is judged against the
    // counts taken now and not against zero.
    const int pickUps = trace.SoundCount(9), putDowns = trace.SoundCount(10);
    const engine::Vector2 empty = handle->transform()->position().xy();
    pointer.script().Push(engine::PointerAction::Press(empty, engine::PointerSpace::Scene));
    world.Step(2);
    EXPECT_NE(pointer.pressedObject(), handle);
    pointer.script().Push(engine::PointerAction::Release(empty, engine::PointerSpace::Scene));
    Seconds(2);
    EXPECT_EQ(trace.SoundCount(9), pickUps);
    EXPECT_EQ(trace.SoundCount(10), putDowns);
}

TEST_F(CrocodileLevelTest, TheBackButtonStopsEveryTimerAndLeavesForTheWaitingRoom) {
    ToBrushing();
    // Without running timers the zero after the button would prove nothing.
    ASSERT_GT(Timers(), 0u);
    engine::GameObject* panel = world.Find("EndPanel");
    ASSERT_NE(panel, nullptr);
    // The first button is the back button. Both checks below come before another frame runs, so
    // the timers must stop and the panel's removal be requested within this call.
    page()->ExecuteButton(page()->buttons()[0].GetObject(), {});
    EXPECT_EQ(Timers(), 0u);
    EXPECT_TRUE(panel->destroyRequested()) << "the end panel has left for the menu";
    Seconds(10);
    EXPECT_EQ(progress()->CurrentState(), 1) << "nothing moves on after the back button";
}

}  // namespace
