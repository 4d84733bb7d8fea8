// The lion level on its authored scene: the counting rules with their exact goals, the four
// part ends and the tables between them, the opening's timing, and a toothbrush put back on
// the very frame of its last report at the frame rates a phone may run.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/IUIManager.h"
#include "game/core/LionGameState.h"
#include "game/levels/LevelTestSupport.h"
#include "game/levels/lion/LionGamepage.h"
#include "game/levels/lion/LionGameplayController.h"
#include "game/levels/lion/LionGameplayManager.h"
#include "game/levels/lion/LionProgressManager.h"
#include "game/tools/DentClipComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/SyringeComponent.h"
#include "game/treatment/PositionHolder.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace {

using game::core::Game;
using game::levels::lion::LionGamepage;
using game::levels::lion::LionGameplayController;
using game::levels::lion::LionGameplayManager;
using game::levels::lion::LionProgressManager;
using Disease = game::treatment::Enumerators::TypeOfDisease;
using Phase = game::treatment::Enumerators::GamePhases;

// Builds and plays one lion level in a world whose step length the caller chooses, so that the
// same play can be checked at several frame rates. It is a plain class, not a fixture:
// LionLevelTest holds one at 60 steps a second, while other tests build their own, even several in
// turn. The To... helpers run one after the other to bring the level to a table, after which tests
// send reports and home-comings or, for the clip, pointer actions. What happened is read from the
// phase, which moves with the count, the progress state, which follows later, and the trace log.
class LionLevel {
  public:
    // The game instance and the position holder are global, so both are reset before the scene
    // loads; otherwise a level built earlier in the same run would leak into this one. The load
    // result is kept in loaded because a fatal assertion cannot be used in a constructor; callers
    // assert it themselves.
    explicit LionLevel(double dt) : world(dt) {
        Game::ResetInstance();
        game::treatment::PositionHolder::Reset();
        engine::PlayerPrefs::Install(&prefs);
        engine::Random::Shared().Seed(11);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        loaded = level_test::LoadLevelScene(world, "LION_SCENE",
                                            game::treatment::Enumerators::GameScene::LION_SCENE);
        game::core::LionGameState().SetState();
    }
    // Clears the globals while the world and the preferences still exist, so a test may build the
    // next level right after this one.
    ~LionLevel() {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    LionGamepage* page() const { return level_test::CurrentPage<LionGamepage>(); }
    LionGameplayController* controller() const { return page()->lionController(); }
    LionGameplayManager* gameplay() const {
        return level_test::CurrentGameplay<LionGameplayManager>();
    }
    LionProgressManager* progress() const {
        return level_test::CurrentProgress<LionProgressManager>();
    }
    engine::GameObject* Object(const std::string& path) const {
        return level_test::LevelObject(world, path);
    }
    bool Active(const std::string& path) const {
        return level_test::LevelObjectActive(world, path);
    }
    // Rounds instead of cutting off, as 1 / (1 / 144.0) may come out slightly under 144 and would
    // otherwise give 143.
    int Hz() const { return static_cast<int>(1.0 / world.dt() + 0.5); }
    // Scales with the world's own rate: 1.5 s is 45 steps at 30 Hz and 216 at 144 Hz.
    void Seconds(float s) { world.Step(static_cast<int>(s * static_cast<float>(Hz()) + 0.5f)); }
    // Makes all n reports on the current frame; the world does not step in between.
    void Report(Disease type, int n = 1) {
        for (int i = 0; i < n; ++i) gameplay()->UpdatePlayerProgress(type);
    }
    Phase CurrentPhase() const { return gameplay()->GetCurrentGameState(); }
    std::vector<int> Parts() const { return level_test::PartsEnded(trace); }
    // The opening is over and the tweezers' step has begun on the first table.
    void ToTweezers() {
        Seconds(10);
        // Fatal assertions here leave just the helper, and the calling test continues.
        ASSERT_EQ(progress()->CurrentState(), 1);
        ASSERT_TRUE(Active("Table_First"));
    }
    // Part 1 passed; the second table has come with the syringe's step.
    void ToSyringe() {
        ToTweezers();
        Report(Disease::RABBISH, 3);
        // Lets the delayed change of the bar's step pass before the next goal is reached.
        // LionBrushPutBackAtOnce covers the case where the last such change is still waiting when
        // the part ends.
        Seconds(1.5f);
        Report(Disease::DIRT, 306);
        // Accepted because the 306th dirt report came just before; one report earlier the call
        // would leave the first table standing.
        page()->PhaseEnded(1);
        Seconds(5);
        ASSERT_EQ(progress()->CurrentState(), 4);
    }
    // Part 2 passed; the third table has come with the new teeth's step.
    void ToNewTeeth() {
        ToSyringe();
        Report(Disease::SYRINGE, 68);
        Seconds(1.5f);
        Report(Disease::TEETH_PULLING, 8);
        // The second part waits for this home-coming, unlike the third, which ends with its last
        // report.
        page()->PhaseEnded(2);
        Seconds(5);
        ASSERT_EQ(progress()->CurrentState(), 7);
    }

    // Declared first and so destroyed last, after the trace log and the preferences.
    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;
    bool loaded = false;
};

class LionLevelTest : public ::testing::Test {
  protected:
    // The level is a member and already built by now, so its results are checked here, where a
    // fatal failure can still stop the test body.
    void SetUp() override {
        ASSERT_TRUE(level.loaded);
        ASSERT_NE(level.page(), nullptr) << "the lion's page did not build";
        ASSERT_NE(level.gameplay(), nullptr);
        ASSERT_NE(level.progress(), nullptr);
    }
    LionLevel level{1.0 / 60.0};
};

TEST_F(LionLevelTest, EachPhaseAdvancesAtItsGoal) {
    struct Step {
        Disease type;
        int goal;
        Phase next;
    };
    level.ToTweezers();
    for (Step s :
         {Step{Disease::RABBISH, 3, Phase::TOOTH_BRUSH}, Step{Disease::DIRT, 306, Phase::INJECTION},
          Step{Disease::SYRINGE, 68, Phase::DENT_CLIP},
          Step{Disease::TEETH_PULLING, 8, Phase::SETTING_TOOTH},
          Step{Disease::IMPLANT_SETTING, 4, Phase::COVERING_CREAM},
          Step{Disease::CRACK_CREAMING, 2, Phase::POLISHING}}) {
        SCOPED_TRACE(static_cast<int>(s.type));
        const Phase before = level.CurrentPhase();
        // Stops one short of the goal. For the tweezers that is 2 of 3: the two foreign reports
        // that follow would carry the count past the goal if they were added to it, yet the phase
        // must stay until the third proper one.
        level.Report(s.type, s.goal - 1);
        level.Report(Disease::WHITING, 2);  // not the lion's work
        EXPECT_EQ(level.CurrentPhase(), before);
        level.Report(s.type);
        EXPECT_EQ(level.CurrentPhase(), s.next);
        // No PhaseEnded is sent in this test: the phases advance by counts alone, whatever the
        // tables do. The wait gives the bar time to follow.
        level.Seconds(1.5f);
    }
    // Handled apart from the loop because no phase follows the polishing; its end shows in the
    // "last" field of the phase event.
    level.Report(Disease::POLISHING, 502);
    ASSERT_FALSE(level.trace.Of("phase").empty());
    EXPECT_NE(level.trace.Of("phase").back().Find("last"), nullptr) << "the treatment is over";
}

TEST_F(LionLevelTest, TheSyringesBarIsFullAtSixtyFourWhileThePartNeedsSixtyEight) {
    level.ToSyringe();
    // The bar and the phase use different goals. At 64 the bar reads full after a second, but the
    // injection goes on until four more reports make 68.
    level.Report(Disease::SYRINGE, 64);
    level.Seconds(1);
    EXPECT_FLOAT_EQ(level.progress()->ValueForMotion(), 1.0f);
    EXPECT_EQ(level.CurrentPhase(), Phase::INJECTION);
    level.Report(Disease::SYRINGE, 4);
    EXPECT_EQ(level.CurrentPhase(), Phase::DENT_CLIP);
}

TEST_F(LionLevelTest, TheToothbrushHomeBeforeItsLastReportDoesNotEndPartOne) {
    level.ToTweezers();
    level.Report(Disease::RABBISH, 3);
    level.Seconds(1.5f);
    level.Report(Disease::DIRT, 305);
    level.page()->PhaseEnded(1);
    level.Seconds(3);
    EXPECT_TRUE(level.Parts().empty());
    EXPECT_TRUE(level.Active("Table_First"));

    level.Report(Disease::DIRT);
    level.page()->PhaseEnded(1);
    // A list with a single 1 also shows that the refused home-coming at 305 left no part event
    // behind.
    EXPECT_EQ(level.Parts(), std::vector<int>{1});
    level.Seconds(5);
    EXPECT_FALSE(level.Active("Table_First"));
    EXPECT_TRUE(level.Active("Table_Second"));
    EXPECT_TRUE(level.Active("LargeCharacter/Head/Mouth/Open/Targets"));
}

TEST(LionLevelParts, AnyPartNumberButTwoThreeAndFourPassesPartOne) {
    for (int n : {0, 1, 5, -1}) {
        SCOPED_TRACE(n);
        // A new level for each number, destroyed at the end of the round, so no part end carries
        // over to the next.
        LionLevel fresh{1.0 / 60.0};
        ASSERT_TRUE(fresh.loaded);
        fresh.ToTweezers();
        // The 309 reports and the home-coming all fall on one frame; the counts have to be full,
        // or the part end would be refused.
        fresh.Report(Disease::RABBISH, 3);
        fresh.Report(Disease::DIRT, 306);
        fresh.page()->PhaseEnded(n);
        // The event carries the number exactly as it was passed in, even -1, although it is part
        // one that was passed.
        EXPECT_EQ(fresh.Parts(), std::vector<int>{n});
        fresh.Seconds(5);
        EXPECT_TRUE(fresh.Active("Table_Second")) << "part one passed";
    }
}

TEST_F(LionLevelTest, PartThreeEndsByItselfAtTheFourthTooth) {
    level.ToNewTeeth();
    level.Report(Disease::IMPLANT_SETTING, 3);
    // After three teeth the list still holds the two parts passed by the helper. No PhaseEnded
    // follows the fourth, so the 3 that appears can come just from the report.
    EXPECT_EQ(level.Parts(), (std::vector<int>{1, 2}));
    level.Report(Disease::IMPLANT_SETTING);
    EXPECT_EQ(level.Parts(), (std::vector<int>{1, 2, 3})) << "no tool had to come home";
    level.Seconds(5);
    EXPECT_FALSE(level.Active("Table_Third"));
    EXPECT_TRUE(level.Active("Table_Fourth"));
}

TEST_F(LionLevelTest, ThePolisherHomeAfterItsGoalClosesTheMouth) {
    level.ToNewTeeth();
    level.Report(Disease::IMPLANT_SETTING, 4);
    level.Seconds(5);
    level.Report(Disease::CRACK_CREAMING, 2);
    level.Seconds(1.5f);
    level.Report(Disease::POLISHING, 501);
    // At 501 of 502 the polisher's home-coming is refused, and the same call after one more report
    // is accepted.
    level.page()->PhaseEnded(4);
    EXPECT_EQ(level.Parts(), (std::vector<int>{1, 2, 3}));
    level.Report(Disease::POLISHING);
    level.page()->PhaseEnded(4);
    EXPECT_EQ(level.Parts(), (std::vector<int>{1, 2, 3, 4}));
    level.Seconds(3);
    EXPECT_FALSE(level.Active("Table_Fourth"));
    EXPECT_FALSE(level.Active("LargeCharacter")) << "the mouth has closed";
}

// The clip let go during its pull on an upper tooth is never lost: with a panel over the
// place where it was let go, once the pull is over it glides home with the tooth in its jaws
// and is taken from its table to the bin; with nothing over it, it stays on the tooth for
// the child to take again.
class LionClipLetGoMidPull : public LionLevelTest, public ::testing::WithParamInterface<bool> {
  protected:
    // Queues the action without stepping, unlike a press by hand; nothing happens until the world
    // steps.
    void Hand(engine::PointerAction a) {
        level.world.Service<engine::PointerInput>().script().Push(a);
    }
    // Queues 20 moves and then steps 22 frames. Taken one a frame, that leaves room for a press
    // queued before the moves and one frame to spare.
    void Carry(engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 20; ++i)
            Hand(engine::PointerAction::Move(from + (to - from) * (i / 20.0f),
                                             engine::PointerSpace::Scene));
        level.world.Step(22);
    }
};

TEST_P(LionClipLetGoMidPull, IsNeverLostUnderAPanel) {
    const bool covered = GetParam();
    level.ToSyringe();
    level.Report(Disease::SYRINGE, 68);
    level.Seconds(3);
    ASSERT_EQ(level.CurrentPhase(), Phase::DENT_CLIP);
    engine::GameObject* clip = level.Object("Table_Second/DentClip");
    auto* jaws = clip->GetComponentInChildren<game::tools::DentClipComponent>();
    // The highest bad tooth: an upper one.
    engine::GameObject* tooth = nullptr;
    // The first tooth is taken as a start, then replaced by any that lies strictly higher; of two
    // at the same height the first stays.
    for (engine::Transform* t :
         level.Object("LargeCharacter/Head/Mouth/Open/BadTeeth")->transform()->children())
        if (!tooth || t->position().y > tooth->transform()->position().y) tooth = t->gameObject();
    ASSERT_NE(tooth, nullptr);
    const engine::Vector2 reach{-0.5f, 1.68f};  // the jaws from the finger
    const engine::Vector2 home = clip->transform()->position().xy();
    // The finger goes where the jaws will meet the tooth. With this reach, a tooth at (1, 3) needs
    // the finger at (1.5, 1.32).
    const engine::Vector2 onTooth = tooth->transform()->position().xy() - reach;
    Hand(engine::PointerAction::Press(home, engine::PointerSpace::Scene));
    Carry(home, onTooth);
    level.Seconds(1.3f);  // the grip comes after a second on the tooth
    // canReturn is false while the clip pulls. Without this check a release outside the pull would
    // pass for the case under test.
    ASSERT_FALSE(jaws->canReturn) << "the clip is not pulling";
    Hand(engine::PointerAction::Release(onTooth, engine::PointerSpace::Scene));
    // The release is just queued above, so the clip's resting place is read after two steps have
    // carried it out.
    level.world.Step(2);
    const engine::Vector3 leftAt = clip->transform()->position();
    if (covered) {
        // A card over the whole clip where it was let go, and everything above it.
        auto* cam = engine::Camera::main();
        // The height of a point 1.5 units below the clip, as a share of the screen height. Used as
        // the lower anchor, with 1 as the upper one and no extra size, it makes the card span the
        // full width from there to the top.
        const float below =
            cam->WorldToScreenPoint(leftAt - engine::Vector3{0, 1.5f, 0}).y / cam->pixelHeight();
        engine::GameObject* card =
            level.world.CreateObject("Card", level.world.Find("Canvas")->transform());
        auto* rect = card->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, below});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        card->AddComponent<engine::Image>();
        // One step lets the new card take its place before the pointer is asked what lies under
        // the clip.
        level.world.Step(1);
        auto& pointer = level.world.Service<engine::PointerInput>();
        const engine::Vector3 at = cam->WorldToScreenPoint(leftAt);
        ASSERT_EQ(pointer.TargetAt({at.x, at.y}), card) << "the card does not lie over the clip";
    }
    // Taken after the release, so the difference later shows just whether the clip was put down at
    // home.
    const int putDowns = level.trace.SoundCount(10);
    level.Seconds(2);  // the pull is over
    // Holds with and without the card: the pull is finished either way, and the two cases differ
    // only in where the clip goes next.
    ASSERT_NE(jaws->badToothPart.get(), nullptr) << "the tooth is in the clip's jaws";
    if (!covered) {
        EXPECT_EQ(level.trace.SoundCount(10), putDowns);
        EXPECT_LT((clip->transform()->position() - leftAt).magnitude(), 0.01f)
            << "the clip stays on the tooth";
        // The uncovered case is done here; the rest checks the way home and to the bin.
        return;
    }
    level.Seconds(2);
    EXPECT_EQ(level.trace.SoundCount(10), putDowns + 1) << "the clip did not come home";
    EXPECT_LT((clip->transform()->position().xy() - home).magnitude(), 0.01f);
    // From its table to the bin: the pulled tooth is dropped and counted.
    int pulled = 0;
    // The pull itself has made one report, and the drop into the bin must make the second. Adding
    // the comparison counts 1 for each match.
    for (const auto& e : level.trace.Of("report")) pulled += e.Find("type")->s == "TEETH_PULLING";
    ASSERT_EQ(pulled, 1);
    const engine::Vector2 bin = level.world.Find("Bin")->transform()->position().xy();
    Hand(engine::PointerAction::Press(home, engine::PointerSpace::Scene));
    // The reach is taken off again, so that the jaws and not the finger end up over the bin.
    Carry(home, bin - reach);
    level.Seconds(0.5f);
    Hand(engine::PointerAction::Release(bin - reach, engine::PointerSpace::Scene));
    level.Seconds(2);
    pulled = 0;
    for (const auto& e : level.trace.Of("report")) pulled += e.Find("type")->s == "TEETH_PULLING";
    EXPECT_EQ(pulled, 2) << "the tooth did not reach the bin";
}

INSTANTIATE_TEST_SUITE_P(Panel, LionClipLetGoMidPull, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Covered" : "Free"; });

TEST_F(LionLevelTest, TheFirstTableComesAtPointEightAndSoundFiveAtPointEightNine) {
    // Waits up to 1200 steps (20 s) for the mouth, because the times below are measured from the
    // frame it shows, not from the start of the level.
    int frames = 0;
    while (!level.Active("LargeCharacter") && frames < 1200) {
        level.world.Step();
        ++frames;
    }
    ASSERT_TRUE(level.Active("LargeCharacter")) << "the mouth never opened";
    const double dt = level.world.dt();
    // Searches the whole log so far. Events without a slot are passed over.
    auto soundFive = [&] {
        for (const auto& e : level.trace.Of("sound"))
            if (e.Find("slot") && e.Find("slot")->i == 5) return true;
        return false;
    };
    int tableAt = -1, soundAt = -1;
    // Looks for at most 120 steps (2 s) and keeps the first step at which each thing is seen. One
    // that does not come stays at -1 and fails the check below.
    for (int i = 1; i <= 120 && (tableAt < 0 || soundAt < 0); ++i) {
        level.world.Step();
        if (tableAt < 0 && level.Active("Table_First")) tableAt = i;
        if (soundAt < 0 && soundFive()) soundAt = i;
    }
    // A step and a half is allowed either way, as events land on whole frames: 0.8 s is 48 steps,
    // so 47 to 49 pass. For 0.89 s, which is 53.4 steps, 52 to 54 pass.
    EXPECT_NEAR(tableAt * dt, 0.8, 1.5 * dt);
    EXPECT_NEAR(soundAt * dt, 0.89, 1.5 * dt);
}

// The brush's 306th report advances the bar's step a second later; put back at once, the
// second table arrives while that change still waits, and its own step must follow it.
class LionBrushPutBackAtOnce : public ::testing::TestWithParam<int> {};

TEST_P(LionBrushPutBackAtOnce, StillLeadsToTheSyringesStep) {
    // 1.0 makes this a division of doubles; with two integers the step length would be zero.
    LionLevel level{1.0 / GetParam()};
    ASSERT_TRUE(level.loaded);
    level.ToTweezers();
    level.Report(Disease::RABBISH, 3);
    level.Seconds(1.5f);
    level.Report(Disease::DIRT, 306);
    level.page()->PhaseEnded(1);  // the brush home on the same frame
    level.Seconds(6);
    // State 4 shows that the delayed change did not overwrite the step that came with the table.
    // The pointer check below looks at the same thing from the tool's side.
    EXPECT_EQ(level.progress()->CurrentState(), 4);
    auto* syringe = level.Object("Table_Second/Syringe/SyringePointer")
                        ->GetComponent<game::tools::SyringeComponent>();
    EXPECT_TRUE(syringe->IsUsable) << "the syringe's step was lost";
}

// The rates place the one-second delay and the table's arrival on different frames, so an order
// that holds at 60 Hz is also tried at 30, 144 and 240.
INSTANTIATE_TEST_SUITE_P(FrameRates, LionBrushPutBackAtOnce, ::testing::Values(30, 60, 144, 240),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
