// The gorilla level on its authored scene: the counting rules with their exact goals, the
// three part ends and the stage steps between them, the brackets and the rows of teeth they
// join, driven by the tools' reports and home-comings as the tools send them, and by the
// finger for the brackets.

#include <cmath>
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
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/GorillaGameState.h"
#include "game/core/IUIManager.h"
#include "game/levels/LevelTestSupport.h"
#include "game/levels/gorilla/GorillaGamepage.h"
#include "game/levels/gorilla/GorillaGameplayController.h"
#include "game/levels/gorilla/GorillaGameplayManager.h"
#include "game/levels/gorilla/GorillaProgressManager.h"
#include "game/tools/BrecketComponent.h"
#include "game/tools/BrecketsController.h"
#include "game/tools/DragHandler.h"
#include "game/treatment/PositionHolder.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::PointerSpace;
using engine::Vector2;
using game::core::Game;
using game::levels::gorilla::GorillaGamepage;
using game::levels::gorilla::GorillaGameplayController;
using game::levels::gorilla::GorillaGameplayManager;
using game::levels::gorilla::GorillaProgressManager;
using game::tools::BrecketComponent;
using game::tools::BrecketsController;
using Disease = game::treatment::Enumerators::TypeOfDisease;
using Phase = game::treatment::Enumerators::GamePhases;

// Plays the gorilla's stages by sending reports and PhaseEnded calls directly, and places brackets
// either by a scripted finger or by telling the page which tooth has one. A shared base holds the
// world and the helpers; one fixture runs it at 60 frames a second and another at several rates.
// The stage helpers chain from the tweezers to the lamp to the brackets, so a bracket test first
// passes through both earlier parts. Phases change at once with a report, while the bar's step,
// the tables and the wires need simulated time, which is why waits stand between the steps.
constexpr const char* kUp = "LargeCharacter/Head/Mouth/Open/Teeth/Up";
constexpr const char* kDown = "LargeCharacter/Head/Mouth/Open/Teeth/Down";

// Not a googletest class itself, so that a plain fixture and a parameterised one can both inherit
// it beside their own test base.
class GorillaLevel {
  protected:
    // The world's step is taken from the parameter and not from hz_, which is declared later and
    // has no value yet when world is built.
    explicit GorillaLevel(int hz) : world(1.0 / hz), hz_(hz) {
        Game::ResetInstance();
        game::treatment::PositionHolder::Reset();
        engine::PlayerPrefs::Install(&prefs);
        engine::Random::Shared().Seed(11);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    }
    // The body runs while world and prefs are still alive, so the game is reset and the global
    // prefs pointer cleared before either is destroyed.
    ~GorillaLevel() {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    // Separate from SetUp so that a test can build the level again in the middle of its body,
    // after Game::ResetInstance. A failed assertion leaves only this function: googletest skips
    // the test body after a failed SetUp, but a later call returns to its caller.
    void Build() {
        ASSERT_TRUE(level_test::LoadLevelScene(
            world, "GORILLA_SCENE", game::treatment::Enumerators::GameScene::GORILLA_SCENE));
        game::core::GorillaGameState().SetState();
        ASSERT_NE(page(), nullptr) << "the gorilla's page did not build";
        ASSERT_NE(gameplay(), nullptr);
        ASSERT_NE(progress(), nullptr);
    }

    GorillaGamepage* page() const { return level_test::CurrentPage<GorillaGamepage>(); }
    GorillaGameplayController* controller() const { return page()->gorillaController(); }
    // Reached through the page and its controller, so it is valid only once Build has succeeded.
    BrecketsController* rows() const { return controller()->brecketsController(); }
    GorillaGameplayManager* gameplay() const {
        return level_test::CurrentGameplay<GorillaGameplayManager>();
    }
    GorillaProgressManager* progress() const {
        return level_test::CurrentProgress<GorillaProgressManager>();
    }
    GameObject* Object(const std::string& path) const {
        return level_test::LevelObject(world, path);
    }
    bool Active(const std::string& path) const {
        return level_test::LevelObjectActive(world, path);
    }
    // False also stands for an object with no DragHandler; a path that is not in the scene must
    // not be passed, as the object is used unchecked.
    bool DragActive(const std::string& path) const {
        auto* drag = Object(path)->GetComponent<game::tools::DragHandler>();
        return drag && drag->isDragActive;
    }
    // Converts by the fixture's own rate and rounds to the nearest frame, so the same wait lasts
    // equally long at each rate: 1.5 s is 45 frames at 30 Hz and 216 at 144 Hz.
    void Seconds(float s) {
        world.Step(static_cast<int>(std::lround(s * static_cast<float>(hz_))));
    }
    void Report(Disease type, int n = 1) {
        for (int i = 0; i < n; ++i) gameplay()->UpdatePlayerProgress(type);
    }
    Phase CurrentPhase() const { return gameplay()->GetCurrentGameState(); }
    std::vector<int> Parts() const { return level_test::PartsEnded(trace); }
    // Names the step by its icon. An index outside the list gives "?", which matches no tool, so a
    // comparison fails with a readable text and nothing is read past the end.
    std::string StepTool() const {
        const auto& states = progress()->StateData();
        const int i = progress()->CurrentState();
        return i >= 0 && i < static_cast<int>(states.size()) ? states[i].IconPath : "?";
    }

    // The opening is over and the tweezers' step has begun.
    void ToTweezers() {
        Seconds(10);
        ASSERT_EQ(StepTool(), "Pincet");
        ASSERT_TRUE(Active("Table_First"));
    }
    // The second table stands with the lamp's step begun.
    void ToLamp() {
        // The brush is home right after its last report, with no wait between, so the bar's step
        // and the change of table are pending together. Six seconds let both finish.
        ToTweezers();
        Report(Disease::RABBISH, 3);
        Seconds(1.5f);
        Report(Disease::DIRT, 306);
        page()->PhaseEnded(1);
        Seconds(6);
        ASSERT_EQ(StepTool(), "Ultraviolettool");
    }
    // The third table stands with the brackets' step begun.
    void ToBrackets() {
        // Repeats the pattern for part two: 306 of WHITING, a pause, 306 of STONES, then the way
        // home. Both the bar's step and the phase are checked, because they move at different
        // moments.
        ToLamp();
        Report(Disease::WHITING, 306);
        Seconds(1.5f);
        Report(Disease::STONES, 306);
        page()->PhaseEnded(2);
        Seconds(6);
        ASSERT_EQ(StepTool(), "Breckets");
        ASSERT_EQ(CurrentPhase(), Phase::BRECKETS_SET);
    }

    // --- the finger, in scene units, one action a frame ---
    void Push(PointerAction a) {
        // A frame runs after each action, so press, moves and release are seen one by one and the
        // level can react in between.
        world.Service<engine::PointerInput>().script().Push(a);
        world.Step();
    }
    void Down(Vector2 p) { Push(PointerAction::Press(p, PointerSpace::Scene)); }
    void Up(Vector2 p) { Push(PointerAction::Release(p, PointerSpace::Scene)); }
    // Moves to `to` in small steps, then holds still there for `seconds`.
    void Carry(Vector2 from, Vector2 to, float seconds) {
        // Starts at 1 because the finger is already at the start point; the twentieth move has the
        // factor 20/20 and lands exactly on the target.
        for (int i = 1; i <= 20; ++i)
            Push(PointerAction::Move(from + (to - from) * (static_cast<float>(i) / 20),
                                     PointerSpace::Scene));
        // The same point is sent again each frame, so the finger stays down and still: 0.8 s at 60
        // Hz are 48 such moves, on top of the 20 frames of travel.
        for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(hz_)); ++i)
            Push(PointerAction::Move(to, PointerSpace::Scene));
    }
    static Vector2 Where(GameObject* go) { return go->transform()->position().xy(); }
    // Holder n (0 to 5) of a row, and the centre of the place it takes a bracket at.
    GameObject* Holder(bool top, int n) const {
        // The holders are children 6 to 11 of a row, so holder 4 is child 10. Reordering the row's
        // children in the scene breaks this lookup.
        return Object(top ? kUp : kDown)->transform()->children()[6 + n]->gameObject();
    }
    // The collider's offset is in the holder's local space; transforming it takes in the holder's
    // position, turn and scale. The holder's own position would miss the centre whenever the
    // offset is not zero.
    static Vector2 PlaceOf(GameObject* holder) {
        auto* c = holder->GetComponent<engine::Collider2D>();
        const Vector2 o = c->offset();
        return holder->transform()->TransformPoint(engine::Vector3{o.x, o.y, 0}).xy();
    }
    // The controller keeps ownership; the pointer is good only until the level is built anew.
    BrecketComponent* Bracket(int i) const { return controller()->breckets()[i].get(); }
    // Folds the angle into 0 to 180, so leaning left and right compare alike: 350 becomes 10, and
    // 10 stays 10. Smaller means more upright.
    float Tilt(int tooth, bool top) const {
        float z = rows()->Tooth(tooth, top)->transform()->localEulerAngles().z;
        return z > 180 ? 360 - z : z;
    }
    // A wire's length is the sideways scale of its "Line" child, 0 while it has not grown.
    float LineLength(int piece, bool top) const {
        return rows()->Wire(piece, top)->transform()->Find("Line")->localScale().x;
    }

    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;

  private:
    int hz_;
};

class GorillaLevelTest : public GorillaLevel, public ::testing::Test {
  protected:
    GorillaLevelTest() : GorillaLevel(60) {}
    void SetUp() override { Build(); }
};

// PhaseEnded is not called, so the first four goals are seen to move phase and step without any
// part ending.
TEST_F(GorillaLevelTest, EachStepAdvancesExactlyAtItsGoalAndTheTwelfthBracketOnlyThePhase) {
    struct Step {
        Disease type;
        int goal;
        Phase next;
        bool stepToo;  // the bar's step moves on with the phase (a second later)
    };
    ToTweezers();
    // The last row names the phase it already has, BRECKETS_SET: no phase follows it, so the check
    // before and the check after the twelfth bracket expect the same value.
    for (Step s : {Step{Disease::RABBISH, 3, Phase::TOOTH_BRUSH, true},
                   Step{Disease::DIRT, 306, Phase::MAKE_TEETH_WHITE, true},
                   Step{Disease::WHITING, 306, Phase::CLEANING_STONES, true},
                   Step{Disease::STONES, 306, Phase::BRECKETS_SET, true},
                   Step{Disease::BRECKETS, 12, Phase::BRECKETS_SET, false}}) {
        SCOPED_TRACE(static_cast<int>(s.type));
        const Phase before = CurrentPhase();
        // Taken before the goal is met, as the step is compared with it 1.2 s later: one more for
        // the first four rows, unchanged for the brackets.
        const int stepBefore = progress()->CurrentState();
        Report(s.type, s.goal - 1);
        EXPECT_EQ(CurrentPhase(), before);
        Report(s.type);
        EXPECT_EQ(CurrentPhase(), s.next);
        // Reports past the goal change nothing, nor do reports the gorilla does not count.
        Report(s.type, 3);
        Report(Disease::CARIES_PART_1, 2);
        EXPECT_EQ(CurrentPhase(), s.next);
        // The twelfth bracket's step comes only with the end of part three, 1.5 s on.
        Seconds(1.2f);
        EXPECT_EQ(progress()->CurrentState(), stepBefore + (s.stepToo ? 1 : 0));
        // Completes 1.5 s since the goal, so the next row starts on a settled bar.
        Seconds(0.3f);
    }
    const auto phases = trace.Of("phase");
    ASSERT_EQ(phases.size(), 5u) << "four advances and the treatment's end";
    // The fifth entry comes from the twelfth bracket, which leaves the phase as it is but is
    // marked as the last.
    EXPECT_TRUE(phases.back().Find("last"));
}

TEST_F(GorillaLevelTest, TheStoneCleanerHomeBeforeBothGoalsOfPartTwoDoesNotEndIt) {
    ToLamp();
    Report(Disease::WHITING, 306);
    Seconds(1.5f);
    // WHITING is complete and STONES is one short, so the way home that follows must be ignored.
    // The list keeps only the 1 that came from ToLamp.
    Report(Disease::STONES, 305);
    page()->PhaseEnded(2);
    Seconds(2);
    EXPECT_EQ(Parts(), std::vector<int>{1});
    EXPECT_TRUE(Active("Table_Second"));
    EXPECT_TRUE(DragActive("Table_Second/StoneTool"));

    // The 305 earlier reports still count after the refused way home, so one is enough.
    Report(Disease::STONES);
    page()->PhaseEnded(2);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(DragActive("Table_Second/StoneTool")) << "the part's tools stop following";
    EXPECT_FALSE(DragActive("Table_Second/Ultraviolettool"));
    Seconds(6);
    EXPECT_FALSE(Active("Table_Second"));
    EXPECT_TRUE(Active("Table_Third"));
    EXPECT_EQ(StepTool(), "Breckets");
}

TEST_F(GorillaLevelTest, APhaseEndOtherThanTwoOrThreeEndsPartOne) {
    for (int n : {0, 1, 7}) {
        SCOPED_TRACE(n);
        // SetUp has already built a level, and each number needs an untouched first part, so the
        // level is rebuilt every time. Clearing the trace keeps the ends of the previous round out
        // of Parts.
        Game::ResetInstance();
        trace.Clear();
        Build();
        ToTweezers();
        Report(Disease::RABBISH, 3);
        Seconds(1.5f);
        Report(Disease::DIRT, 306);
        page()->PhaseEnded(n);
        // The trace holds the number as it was passed, so 7 gives {7}, and yet it is the first
        // table that leaves and the second that rises.
        EXPECT_EQ(Parts(), std::vector<int>{n});
        Seconds(6);
        EXPECT_FALSE(Active("Table_First"));
        EXPECT_TRUE(Active("Table_Second"));
    }
}

TEST_F(GorillaLevelTest, PartThreeEndsByItselfAtTheTwelfthBracketAndTheMouthCloses) {
    ToBrackets();
    Report(Disease::BRECKETS, 11);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2}));
    // No PhaseEnded call follows: the twelfth report ends the part by itself, in the same frame.
    Report(Disease::BRECKETS);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2, 3}));
    Seconds(1.4f);
    EXPECT_TRUE(Active("Table_Third")) << "still sliding away";
    // The two waits bracket the switch-off: at 1.4 s the table is still active, at 1.6 s it is
    // gone.
    Seconds(0.2f);
    EXPECT_EQ(progress()->CurrentState(), 8) << "the bar has gone on to its last step";
    EXPECT_FALSE(Active("Table_Third")) << "switched off a second after it began to leave";
    EXPECT_TRUE(controller()->largeCharacter()->activeSelf());
    Seconds(2.1f);
    EXPECT_FALSE(controller()->largeCharacter()->activeSelf()) << "the mouth has closed";
    // Long enough for the whole ending, so a second opening of the panel would show in the count
    // too.
    Seconds(20);
    EXPECT_EQ(trace.Of("end_panel").size(), 1u);
}

TEST_F(GorillaLevelTest, TheCelebrationsFirstVolleyIsSilentAndTheLaterTwoPlaySoundEight) {
    // Drops the sounds made while the level was built, so the counts below start from zero.
    trace.Clear();
    page()->PlayVolleyEffect();
    EXPECT_EQ(trace.SoundCount(8), 0);
    // Each wait of 0.4 s, 24 frames, lets one more volley go off, which gives the counts 0, 1 and
    // 2.
    Seconds(0.4f);
    EXPECT_EQ(trace.SoundCount(8), 1);
    Seconds(0.4f);
    EXPECT_EQ(trace.SoundCount(8), 2);
    page()->PlayEffect({0, 0, 0});
    EXPECT_EQ(trace.SoundCount(42), 1);
}

// --- the brackets, by the finger ---

TEST_F(GorillaLevelTest, ABracketLyingOnTheTableNeverPlacesItself) {
    ToBrackets();
    BrecketComponent* b = Bracket(0);
    GameObject* holder = Holder(true, 2);
    // Put over the place without a hand: it overlaps the holder and waits out the dwell.
    b->transform()->SetPosition(engine::Vector3{PlaceOf(holder).x, PlaceOf(holder).y, 0});
    Seconds(2);
    EXPECT_FALSE(b->isPlaced());
    EXPECT_TRUE(holder->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(gameplay()->CurrentGamePhaseIndex(), 4);
    // The test for an empty list comes first because back() must not be called on one.
    EXPECT_TRUE(trace.Of("report").empty() ||
                trace.Of("report").back().Find("type")->s != std::string("BRECKETS"));
}

TEST_F(GorillaLevelTest, ABracketRestedOnAHolderSnapsOnAndTheHandLetsGo) {
    ToBrackets();
    BrecketComponent* b = Bracket(3);
    GameObject* holder = Holder(false, 4);
    // Read before the press, as the bracket's position changes once it is in hand.
    const Vector2 home = Where(b->gameObject());
    Down(home);
    Carry(home, PlaceOf(holder), 0.8f);
    ASSERT_TRUE(b->isPlaced());
    EXPECT_EQ(b->transform()->parent()->gameObject(), holder);
    // Measured from the holder, now its parent, so the value does not depend on where the finger
    // was when it snapped on.
    EXPECT_NEAR(b->transform()->localPosition().y, -0.6f, 1e-4f);
    // Both colliders go off: the holder takes no second bracket, and this one can no longer be
    // grabbed.
    EXPECT_FALSE(holder->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(b->GetComponent<engine::Collider2D>()->enabled());
    auto* drag = b->GetComponent<game::tools::DragHandler>();
    EXPECT_FALSE(drag->enabled());
    EXPECT_FALSE(drag->isHeld()) << "let go at once";
    EXPECT_TRUE(rows()->HasBracket(4, false));
    EXPECT_FALSE(rows()->HasBracket(4, true));
    // The real finger is lifted only now, after the hand has already let go; this late release
    // must not send the bracket back to the table.
    Up(PlaceOf(holder));
    Seconds(1);
    EXPECT_EQ(b->transform()->parent()->gameObject(), holder) << "it stays on the tooth";
}

TEST_F(GorillaLevelTest, AfterADwellOnOneHolderTheNextHolderTakesTheBracketAtOnce) {
    ToBrackets();
    BrecketComponent* b = Bracket(0);
    GameObject* first = Holder(true, 1);
    GameObject* second = Holder(false, 1);
    const Vector2 home = Where(b->gameObject());
    // The bracket's box overlaps the first holder while its point stays just below it.
    auto* place = first->GetComponent<engine::Collider2D>();
    // Goes down from the place's centre by half of three quarters of the collider's height, and
    // 0.1 more. With a height of 0.8 that is 0.3 + 0.1, so 0.4 below the centre.
    const float below = PlaceOf(first).y - place->size().y * 0.75f * 0.5f - 0.1f;
    Down(home);
    Carry(home, {PlaceOf(first).x, below}, 0.8f);
    // Both conditions are needed for the rest: the dwell has been completed, yet the first holder
    // has not taken the bracket.
    ASSERT_FALSE(b->isPlaced());
    ASSERT_TRUE(b->canBeUsed()) << "the dwell is complete";
    // Down over the holder below: no new dwell needed.
    for (int i = 1; i <= 12 && !b->isPlaced(); ++i)
        Push(PointerAction::Move(PlaceOf(second), PointerSpace::Scene));
    EXPECT_TRUE(b->isPlaced());
    EXPECT_EQ(b->transform()->parent()->gameObject(), second);
    EXPECT_TRUE(rows()->HasBracket(1, false));
    EXPECT_FALSE(rows()->HasBracket(1, true));
}

// --- the rows of teeth ---

TEST_F(GorillaLevelTest, NeighbouringBracketsGrowTheirWireOnceAndTurnTheirTeeth) {
    ToBrackets();
    struct Case {
        std::vector<int> brackets;  // placed in this order on the top row
        std::vector<int> grown;     // wire pieces grown then
        std::vector<int> resting;   // wire pieces still off
    };
    // In the second case 1 and 3 are not neighbours and grow nothing; bracket 2 then completes
    // wires 1 and 2 together. In the third, 5 and 0 show that the row does not close into a ring.
    const Case cases[] = {
        {{2, 3}, {2}, {0, 1, 3, 4}},
        {{1, 3, 2}, {1, 2}, {0, 3, 4}},
        {{5, 0}, {}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brackets.size());
        // Brackets and wires stay once set, so each case needs a fresh level.
        Game::ResetInstance();
        Build();
        ToBrackets();
        std::vector<float> before;
        // The angles must be read before the first bracket is set, since the teeth turn from then
        // on.
        for (int t = 0; t < 6; ++t) before.push_back(Tilt(t, true));
        for (int n : c.brackets) page()->SetBrecket(n, true);
        Seconds(1);
        for (int w : c.grown) {
            EXPECT_TRUE(rows()->Wire(w, true)->activeSelf()) << w;
            EXPECT_GE(LineLength(w, true), 1.3f) << w;
            // Both teeth of a grown wire stood more upright than they did.
            EXPECT_LT(Tilt(w, true), before[w]) << w;
            EXPECT_LT(Tilt(w + 1, true), before[w + 1]) << w;
        }
        for (int w : c.resting) {
            EXPECT_FALSE(rows()->Wire(w, true)->activeSelf()) << w;
            // Exact equality is right here: a wire at rest has never been scaled up.
            EXPECT_EQ(LineLength(w, true), 0.0f) << w;
        }
        // Teeth of the same number exist in both rows; brackets on top must leave the bottom wires
        // alone.
        for (int w = 0; w < 5; ++w) EXPECT_FALSE(rows()->Wire(w, false)->activeSelf());
    }
}

TEST_F(GorillaLevelTest, ALaterBracketGrowsTheNextWireAndAGrownWireDoesNotGrowAgain) {
    ToBrackets();
    page()->SetBrecket(2, false);
    page()->SetBrecket(3, false);
    Seconds(1);
    const float grown = LineLength(2, false);
    ASSERT_GE(grown, 1.4f);
    EXPECT_LE(Tilt(3, false), 3.0f) << "the less crooked tooth of the pair comes upright";
    // Read after the first pair has finished and before bracket 4 is set, so only the second wire
    // can account for a change.
    const float tooth4 = Tilt(4, false);
    page()->SetBrecket(4, false);
    Seconds(1);
    EXPECT_GE(LineLength(3, false), 1.4f);
    EXPECT_LT(Tilt(4, false), tooth4) << "tooth 4 turned (for as long as the shared timer let it)";
    // Compared exactly with the length noted earlier: growing again from the start or any further
    // would give another value.
    EXPECT_EQ(LineLength(2, false), grown) << "wire 2 has not grown again";
    // The same tooth again, or a place outside the row, changes nothing.
    page()->SetBrecket(3, false);
    // Teeth run from 0 to 5, so 9 lies past the end and -1 before the start; both must be ignored
    // without reading outside the row.
    page()->SetBrecket(9, false);
    page()->SetBrecket(-1, false);
    Seconds(1);
    EXPECT_EQ(LineLength(2, false), grown);
}

// --- a tool put back on the frame of its last goal report, at the rates a phone runs ---

class GorillaAtFrameRates : public GorillaLevel, public ::testing::TestWithParam<int> {
  protected:
    // GetParam may be called this early, before the TestWithParam base is built, because it is
    // static and googletest sets the parameter before it creates the fixture.
    GorillaAtFrameRates() : GorillaLevel(GetParam()) {}
    void SetUp() override { Build(); }
};

// Waits are given in seconds and turned into frames by the rate, so 6 s are 180 frames at 30 Hz
// and 1440 at 240 Hz. The outcome must not depend on which timers happen to end in the same frame.
TEST_P(GorillaAtFrameRates, ToolsPutBackWithTheirLastGoalStillLeadOn) {
    ToTweezers();
    Report(Disease::RABBISH, 3);
    Seconds(1.5f);
    // The brush home on the frame of its 306th report: the second table's arrival must not
    // take the place of the bar's pending step.
    Report(Disease::DIRT, 306);
    page()->PhaseEnded(1);
    Seconds(6);
    ASSERT_EQ(StepTool(), "Ultraviolettool");
    Report(Disease::WHITING, 306);
    Seconds(1.5f);
    Report(Disease::STONES, 306);
    // The stone cleaner repeats the brush's case for part two: goal and way home fall in one
    // frame, with the bar's step still pending.
    page()->PhaseEnded(2);
    Seconds(6);
    ASSERT_EQ(StepTool(), "Breckets");
    // The bar showing the right step is not enough: if the third table's arrival were cut short,
    // the brackets or their holders could stay switched off and the level could not be finished.
    for (auto& b : controller()->breckets()) EXPECT_TRUE(b->IsUsable);
    for (auto& h : controller()->brecketHolders()) EXPECT_TRUE(h->enabled());
    Report(Disease::BRECKETS, 12);
    // Half a minute covers the end of part three and the whole ending. Exactly one panel and each
    // part once, in order, show that nothing was lost or doubled on the way.
    Seconds(30);
    EXPECT_EQ(Parts(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(trace.Of("end_panel").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hz, GorillaAtFrameRates, ::testing::Values(30, 60, 144, 240));

}  // namespace
