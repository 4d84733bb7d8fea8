// The hippo level on its authored scene: the counting rules, the part ends and the stage
// steps between them, driven by the tools' reports and home-comings as the tools send them.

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
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/GippoGameState.h"
#include "game/core/IUIManager.h"
#include "game/levels/LevelTestSupport.h"
#include "game/levels/hippo/GippoGamepage.h"
#include "game/levels/hippo/GippoGameplayController.h"
#include "game/levels/hippo/GippoGameplayManager.h"
#include "game/levels/hippo/GippoProgressManager.h"
#include "game/tools/DragHandler.h"
#include "game/tools/TamponComponent.h"
#include "game/treatment/PositionHolder.h"
#include "game/treatment/TreatmentTestSupport.h"
#include "game/ui/EndPanel.h"

namespace {

using game::core::Game;
using game::levels::hippo::GippoGamepage;
using game::levels::hippo::GippoGameplayController;
using game::levels::hippo::GippoGameplayManager;
using game::levels::hippo::GippoProgressManager;
using Disease = game::treatment::Enumerators::TypeOfDisease;
using Phase = game::treatment::Enumerators::GamePhases;

// Plays the hippo level on a world of 1/60 s steps and checks when it moves on. A test first calls
// one of the To... helpers, each later one running the one before it, so progress builds up in the
// page, the gameplay manager and the progress manager. From there Report feeds work counts to the
// gameplay manager, PhaseEnded tells the page that a tool is home, and Seconds lets delayed
// changes run. Results are read back from the progress state, the active scene objects and the
// trace log. The swab fixture further down replaces the direct reports of its step with pointer
// presses, moves and releases.
class GippoLevelTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so prefs can be installed by address here. The
    // fixed seed makes the draws from the shared generator repeat from run to run.
    GippoLevelTest() {
        engine::PlayerPrefs::Install(&prefs);
        engine::Random::Shared().Seed(11);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    }
    // This body runs while the members still exist: the game instance goes first, then the global
    // preferences pointer is cleared before prefs itself is destroyed, so the next test does not
    // start with a dangling pointer.
    ~GippoLevelTest() override {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    // The hippo's scene with the sound player the start scene keeps alive, and the level's
    // managers installed as its state does.
    void SetUp() override {
        ASSERT_TRUE(level_test::LoadLevelScene(
            world, "HIPPO_SCENE", game::treatment::Enumerators::GameScene::HIPPO_SCENE));
        game::core::GippoGameState().SetState();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // page(), gameplay() and progress() without checking for null.
        ASSERT_NE(page(), nullptr) << "the hippo's page did not build";
        ASSERT_NE(gameplay(), nullptr);
        ASSERT_NE(progress(), nullptr);
    }

    GippoGamepage* page() const { return level_test::CurrentPage<GippoGamepage>(); }
    // Dereferences the page unchecked and so relies on the assertion in SetUp.
    GippoGameplayController* controller() const { return page()->gippoController(); }
    GippoGameplayManager* gameplay() const {
        return level_test::CurrentGameplay<GippoGameplayManager>();
    }
    GippoProgressManager* progress() const {
        return level_test::CurrentProgress<GippoProgressManager>();
    }
    engine::GameObject* Object(const std::string& path) const {
        return level_test::LevelObject(world, path);
    }
    bool Active(const std::string& path) const {
        return level_test::LevelObjectActive(world, path);
    }
    // Turns seconds into whole steps, rounding to the nearest: 1.5 s gives 90 steps. The factor 60
    // has to match the step length given to world below; changing one alone would shift each wait
    // in these tests.
    void Seconds(float s) { world.Step(static_cast<int>(s * 60 + 0.5f)); }
    // Sends all n reports without stepping the world, so they fall on the same frame and delayed
    // effects wait for the next Seconds. A count of zero sends nothing, which the table of cases
    // in the part-one test relies on.
    void Report(Disease type, int n = 1) {
        for (int i = 0; i < n; ++i) gameplay()->UpdatePlayerProgress(type);
    }
    // A missing brush or handler is recorded as a failure and then read as false, so the test goes
    // on instead of crashing.
    bool BrushDragActive() const {
        engine::GameObject* brush = Object("Table_First/Toothbrush_Gippo");
        auto* drag = brush ? brush->GetComponent<game::tools::DragHandler>() : nullptr;
        EXPECT_NE(drag, nullptr);
        return drag && drag->isDragActive;
    }
    Phase CurrentPhase() const { return gameplay()->GetCurrentGameState(); }
    // Counts the part ends since the fixture was built, so the number includes those passed by the
    // To... helpers.
    int PartEvents() const { return static_cast<int>(trace.Of("part").size()); }

    // --- the level up to a point, as the tools would play it ---
    // The opening is over and the first table stands with the brush's step begun.
    void ToBrushing() {
        Seconds(10);
        // A fatal assertion in a helper leaves just that helper; the calling test still runs on. A
        // wrong state here therefore tends to bring further failures after it, and the first one
        // reported is the one to read.
        ASSERT_EQ(progress()->CurrentState(), 1);
    }
    // The first stage is done and the x-ray machine stands ready for its tap.
    void ToRentgen() {
        ToBrushing();
        // A step changes one second after its goal, so the steps come a while apart.
        Report(Disease::DIRT, 306);
        Seconds(1.5f);
        Report(Disease::WHITING, 306);
        Seconds(1.5f);
        Report(Disease::STONES, 306);
        // The part end is accepted because dirt, whiting and stones have all reached 306 by now.
        // With one of them short, this call would change nothing and the x-ray machine would not
        // come.
        page()->PhaseEnded(1);
        Seconds(4);
        ASSERT_EQ(progress()->CurrentState(), 5);
    }
    // The scan is done and the second table has risen with the syringe's step.
    void ToInjection() {
        ToRentgen();
        // Calls the page's button handler directly, without a pointer, so the machine's collider
        // plays no part in this tap.
        page()->ExecuteButton(Object("Xray"), {});
        Seconds(2);
        // One scan report is enough, and it ends the x-ray part by itself, so no PhaseEnded call
        // follows as it does after the brush.
        Report(Disease::PHLUS_SCAN);
        Seconds(8);
        ASSERT_EQ(progress()->CurrentState(), 7);
    }
    // The cut is open and the third table has risen with the swabs' step.
    void ToWoundCare() {
        ToInjection();
        // The 19th syringe report also ends its part without a home-coming. The wait after it lets
        // the bar's step change before the cuts are reported.
        Report(Disease::SYRINGE, 19);
        Seconds(1.5f);
        Report(Disease::CUTTING, 4);
        // Four cuts alone do not bring the pus, so it is started by hand before the part is ended.
        page()->ActivatePus();
        page()->PhaseEnded(4);
        Seconds(6);
        ASSERT_EQ(progress()->CurrentState(), 10);
    }

    // Members are destroyed in reverse order, so the world outlives both the preferences and the
    // trace log.
    testing_support::TestWorld world{1.0 / 60.0};
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;
};

TEST_F(GippoLevelTest, TheBrushStepEndsExactlyAtThe306thDirtReport) {
    ToBrushing();
    // One short of the goal, followed by a wait longer than the one-second delay, so a change that
    // came too early would have shown by the checks below.
    Report(Disease::DIRT, 305);
    Seconds(2);
    EXPECT_EQ(CurrentPhase(), Phase::TOOTH_BRUSH);
    EXPECT_EQ(progress()->CurrentState(), 1);

    Report(Disease::DIRT);
    // The phase moves within the report call itself, while the progress state follows by timer.
    // The two disagree for a second, and tests must wait before reading the state.
    EXPECT_EQ(CurrentPhase(), Phase::MAKE_TEETH_WHITE);
    // The two waits close in on the delay: after 54 steps (0.9 s) the state is still 1, and after
    // 12 more (1.1 s in all) it is 2.
    Seconds(0.9f);
    EXPECT_EQ(progress()->CurrentState(), 1) << "the step changes one second later";
    Seconds(0.2f);
    EXPECT_EQ(progress()->CurrentState(), 2);
    EXPECT_EQ(progress()->MaxProgress(), 306);

    // Further brushing reports change nothing.
    Report(Disease::DIRT, 10);
    Seconds(2);
    EXPECT_EQ(CurrentPhase(), Phase::MAKE_TEETH_WHITE);
    EXPECT_EQ(progress()->CurrentState(), 2);
}

TEST_F(GippoLevelTest, ABrushHomeBeforeTheCleaningIsDoneDoesNotEndPartOne) {
    struct Case {
        int dirt, whiting, stones;
    };
    ToBrushing();
    int dirt = 0, whiting = 0, stones = 0;
    // The cases hold running totals, and the loop reports just the difference to the last one.
    // Going from {306, 0, 0} to {306, 306, 0} sends no dirt, 306 whiting and no stones. The last
    // case is a single stones report short of the goal.
    for (Case c : {Case{0, 0, 0}, Case{306, 0, 0}, Case{306, 306, 0}, Case{306, 306, 305}}) {
        Report(Disease::DIRT, c.dirt - dirt);
        Report(Disease::WHITING, c.whiting - whiting);
        Report(Disease::STONES, c.stones - stones);
        dirt = c.dirt, whiting = c.whiting, stones = c.stones;
        // The home-coming is sent in each case, and the wait gives a wrongly accepted part end
        // time to show in the tables.
        page()->PhaseEnded(1);
        Seconds(2);
        SCOPED_TRACE(testing::Message() << c.dirt << " " << c.whiting << " " << c.stones);
        EXPECT_EQ(PartEvents(), 0);
        EXPECT_TRUE(Active("Table_First"));
        EXPECT_FALSE(Active("Xray"));
        EXPECT_TRUE(BrushDragActive());
    }

    Report(Disease::STONES);
    EXPECT_TRUE(page()->IsReadyToChangeState());
    page()->PhaseEnded(1);
    // The part event and the locked brush are checked before the world steps, as both come with
    // the call itself. The tables need the four seconds that follow.
    EXPECT_EQ(PartEvents(), 1);
    EXPECT_FALSE(BrushDragActive());
    Seconds(4);
    EXPECT_FALSE(Active("Table_First"));
    EXPECT_TRUE(Active("Xray"));
    EXPECT_TRUE(Active("XrayCharacter"));
    EXPECT_EQ(CurrentPhase(), Phase::RENTGEN);
}

TEST_F(GippoLevelTest, OnlyTheFirstTapOnTheXrayMachineBringsTheScreen) {
    ToRentgen();
    // The slot may have sounded on the way here, so the count is kept as a baseline and just what
    // the taps add is checked.
    const int before = trace.SoundCount(35);
    EXPECT_FALSE(Active("XrayScreen"));

    page()->ExecuteButton(Object("Xray"), {});
    EXPECT_EQ(trace.SoundCount(35), before + 1);
    Seconds(3);
    EXPECT_TRUE(Active("XrayScreen"));
    // Taken after three seconds, when the machine and the screen have come to rest. The second tap
    // must leave both positions exactly equal to these, so an earlier reading would fail on
    // ordinary movement.
    const engine::Vector3 machine = Object("Xray")->transform()->position();
    const engine::Vector3 screen = Object("XrayScreen")->transform()->position();
    EXPECT_FLOAT_EQ(machine.z, -0.6f) << "the machine waits aside";

    page()->ExecuteButton(Object("Xray"), {});
    Seconds(2);
    // The second tap is still counted; it just has no effect on sound, positions or phase.
    EXPECT_EQ(controller()->taps(), 2);
    EXPECT_EQ(trace.SoundCount(35), before + 1);
    EXPECT_EQ(Object("Xray")->transform()->position(), machine);
    EXPECT_EQ(Object("XrayScreen")->transform()->position(), screen);
    EXPECT_EQ(CurrentPhase(), Phase::RENTGEN);
}

// The x-ray step's tool is the screen the machine brings: while the machine waits for the
// child's tap the child can act (the countdown counts), and the screen it brings is then the
// tool in reach.
TEST_F(GippoLevelTest, TheXrayMachineWaitingForItsTapIsInTheChildsReach) {
    ToRentgen();
    Seconds(2);
    ASSERT_TRUE(progress()->ToolInPlay());
    ASSERT_FALSE(Active("XrayScreen"));
    EXPECT_TRUE(progress()->ToolInReach()) << "the machine waits for its tap";
    auto* machine = Object("Xray")->GetComponent<engine::Collider2D>();
    // Reach depends on the collider being enabled, not merely on the machine being visible. It is
    // switched on again afterwards so that the rest of the test starts from a machine that can be
    // tapped.
    machine->SetEnabled(false);
    EXPECT_FALSE(progress()->ToolInReach()) << "a machine that cannot be tapped";
    machine->SetEnabled(true);

    page()->ExecuteButton(Object("Xray"), {});
    Seconds(3);
    EXPECT_TRUE(Active("XrayScreen"));
    EXPECT_TRUE(progress()->ToolInReach()) << "the screen lies ready";
    // The test leaves the machine's own collider enabled, so the answer can turn false here just
    // because reach now looks at the screen.
    Object("XrayScreen")->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(progress()->ToolInReach()) << "the screen is the tool now, not the machine";
}

TEST_F(GippoLevelTest, AfterTheScanTheCloseUpToothShowsBeforeTheSecondTableRises) {
    ToRentgen();
    page()->ExecuteButton(Object("Xray"), {});
    Seconds(2);
    Report(Disease::PHLUS_SCAN);
    // The phase is already the injection's, although its table and target are still seconds away;
    // the checks below follow that gap.
    EXPECT_EQ(CurrentPhase(), Phase::INJECTION);
    EXPECT_EQ(PartEvents(), 2) << "the x-ray part ends by itself";

    // Two seconds after the report the x-ray objects are gone and the tooth stands alone. The
    // injection target stays hidden until the table is there, which the check at seven seconds
    // confirms.
    Seconds(2);
    EXPECT_TRUE(Active("DetailTooth"));
    EXPECT_FALSE(Active("Xray"));
    EXPECT_FALSE(Active("XrayScreen"));
    EXPECT_FALSE(Active("XrayCharacter"));
    EXPECT_FALSE(Active("Table_Second"));
    EXPECT_FALSE(Active("DetailTooth/ToothBackground/InjectTarget/InjectionTarget"));

    Seconds(5);
    EXPECT_TRUE(Active("Table_Second"));
    EXPECT_TRUE(Active("DetailTooth/ToothBackground/InjectTarget/InjectionTarget"));
    EXPECT_EQ(progress()->CurrentState(), 7);

    // A second scan report changes nothing.
    Report(Disease::PHLUS_SCAN);
    EXPECT_EQ(CurrentPhase(), Phase::INJECTION);
}

TEST_F(GippoLevelTest, TheCutLineShowsAtThe19thSyringeReport) {
    ToInjection();
    Report(Disease::SYRINGE, 18);
    EXPECT_FALSE(Active("DetailTooth/ToothBackground/CutLine"));
    EXPECT_EQ(CurrentPhase(), Phase::INJECTION);

    Report(Disease::SYRINGE);
    EXPECT_TRUE(Active("DetailTooth/ToothBackground/CutLine"));
    EXPECT_FALSE(Active("DetailTooth/ToothBackground/InjectTarget/InjectionTarget"));
    EXPECT_EQ(CurrentPhase(), Phase::SCALPEL);
    // Parts one and two were passed on the way here, and the 19th report has ended the third
    // without any PhaseEnded call.
    EXPECT_EQ(PartEvents(), 3);

    // The syringe arriving in the bin reports once more; nothing advances twice.
    Report(Disease::SYRINGE);
    EXPECT_EQ(CurrentPhase(), Phase::SCALPEL);
}

TEST_F(GippoLevelTest, ThePusGrowsOnlyAfterTheCutIsOpenWhileTheAbscessFades) {
    ToInjection();
    Report(Disease::SYRINGE, 19);
    Seconds(1.5f);
    Report(Disease::CUTTING, 4);
    Seconds(1);
    EXPECT_FALSE(Active("DetailTooth/ToothBackground/Pus")) << "the fourth cut alone shows no pus";
    EXPECT_TRUE(Active("DetailTooth/ToothBackground/CutLine"));

    // Object finds the pus while it is still inactive, so its starting scale can be read before
    // ActivatePus shows it.
    engine::GameObject* pus = Object("DetailTooth/ToothBackground/Pus");
    engine::GameObject* abscess = Object("DetailTooth/ToothBackground/Abscess");
    auto* abscessSprite = abscess->GetComponent<engine::SpriteRenderer>();
    const float startScale = pus->transform()->localScale().x;
    page()->ActivatePus();
    EXPECT_TRUE(pus->activeSelf());
    EXPECT_FALSE(Active("DetailTooth/ToothBackground/CutLine"));
    EXPECT_EQ(trace.SoundCount(36), 1);

    // Each pus step (every 0.03 s) grows the pus and takes 0.03 off the abscess.
    for (int step = 0; step < 3; ++step) {
        const float alpha = abscessSprite->alpha();
        const float scale = pus->transform()->localScale().x;
        int frames = 0;
        // Steps frame by frame until the alpha moves. The exact comparison is meant, as the alpha
        // stays untouched between pus steps. At 60 frames a second 0.03 s is 1.8 frames, so a
        // change is due after one or two; the limit of 3 ends the loop if the fade has stopped.
        while (abscessSprite->alpha() == alpha && frames < 3) {
            world.Step(1);
            ++frames;
        }
        SCOPED_TRACE(step);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, 2) << "one pus step every 0.03 s";
        EXPECT_NEAR(abscessSprite->alpha(), alpha - 0.03f, 1e-5f);
        EXPECT_GT(pus->transform()->localScale().x, scale);
    }
    EXPECT_GT(pus->transform()->localScale().x, startScale);

    // Even from a full alpha of 1, steps of 0.03 would need 34 rounds, a little over a second, so
    // two seconds see the fade out.
    Seconds(2);
    EXPECT_GE(pus->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(abscess->activeSelf());
    const float grown = pus->transform()->localScale().x;
    Seconds(1);
    // Compared exactly: a growth that went on in tiny amounts would fail here.
    EXPECT_EQ(pus->transform()->localScale().x, grown) << "the pus stops at full size";
}

TEST_F(GippoLevelTest, TheLastScarEndsTheLevelOnlyOnceTheSprayIsHome) {
    ToWoundCare();
    Report(Disease::TAMPON_ACTION, 160);
    EXPECT_EQ(CurrentPhase(), Phase::SCAR_CURE);
    Seconds(2);
    EXPECT_EQ(progress()->CurrentState(), 11);

    // 124 reports are one short of the goal; the single report after them makes 125 and readies
    // the page.
    Report(Disease::SCAR, 124);
    EXPECT_FALSE(page()->IsReadyToChangeState());
    Report(Disease::SCAR);
    EXPECT_TRUE(page()->IsReadyToChangeState());
    auto phases = trace.Of("phase");
    ASSERT_FALSE(phases.empty());
    EXPECT_NE(phases.back().Find("last"), nullptr) << "the treatment is over";
    // There is no phase after the scars, so the phase value stays as it is and the end shows in
    // the "last" field of the phase event instead.
    EXPECT_EQ(CurrentPhase(), Phase::SCAR_CURE);

    // A long wait without the spray's home-coming, to show that no timer ends the fifth part in
    // its place.
    Seconds(5);
    EXPECT_EQ(PartEvents(), 4) << "the fifth stage waits for the spray";
    EXPECT_TRUE(Active("Table_Third"));
    EXPECT_EQ(progress()->CurrentState(), 11);

    page()->PhaseEnded(5);
    EXPECT_EQ(PartEvents(), 5);
    Seconds(3);
    EXPECT_FALSE(Active("Table_Third"));
    EXPECT_EQ(progress()->CurrentState(), 12);
    Seconds(14);
    // Exactly one event: a second end panel would fail the test just as a missing one would.
    EXPECT_EQ(trace.Of("end_panel").size(), 1u);
}

// A child plays the swabs in any order: soaks one for a while, puts it back, drops it
// anywhere or on the bin, takes another... After any such start the swab step can still be
// finished, and then the level.
class GippoSwabOrderTest : public GippoLevelTest, public ::testing::WithParamInterface<int> {
  protected:
    using Vector2 = engine::Vector2;

    // Pushes one action and steps one frame, so the number of pointer calls is also the time they
    // take.
    void Pointer(engine::PointerAction a) {
        world.Service<engine::PointerInput>().script().Push(a);
        world.Step(1);
    }
    void Press(Vector2 p) { Pointer(engine::PointerAction::Press(p, engine::PointerSpace::Scene)); }
    void Release(Vector2 p) {
        Pointer(engine::PointerAction::Release(p, engine::PointerSpace::Scene));
    }
    // Moves in equal parts and lands exactly on the target with the last frame: over 20 frames the
    // first move covers 1/20 of the way. With zero frames nothing is sent.
    void Carry(Vector2 from, Vector2 to, int frames) {
        for (int i = 1; i <= frames; ++i)
            Pointer(engine::PointerAction::Move(
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)),
                engine::PointerSpace::Scene));
    }
    // A carry from a point to itself: the finger stays down and sends a move each frame, so time
    // passes with the swab held there.
    void Hold(Vector2 p, int frames) { Carry(p, p, frames); }

    static Vector2 At(engine::GameObject* go) { return go->transform()->position().xy(); }
    static game::tools::DragHandler* Drag(engine::GameObject* swab) {
        return swab->GetComponent<game::tools::DragHandler>();
    }
    static game::tools::TamponComponent* Swab(engine::GameObject* swab) {
        return swab->GetComponent<game::tools::TamponComponent>();
    }
    // A swab taken by the bin has its drag handler disabled, and that is how the tests tell it
    // from one that is merely on its way home.
    bool InPlay(engine::GameObject* swab) const { return Drag(swab)->enabled(); }
    bool BinOpen() const {
        engine::GameObject* bin = world.Find("Game")->transform()->Find("Bin")->gameObject();
        auto* c = bin->GetComponent<engine::Collider2D>();
        return bin->activeInHierarchy() && c && c->enabled();
    }
    engine::GameObject* Pus() const { return Object("DetailTooth/ToothBackground/Pus"); }
    Vector2 BinAt() const { return At(world.Find("Game")->transform()->Find("Bin")->gameObject()); }
    // Let go at p and wait until the swab is home (or taken by the bin).
    void LetGo(engine::GameObject* swab, Vector2 p) {
        // After the release the loop waits up to 300 frames (5 s) for either outcome: the handler
        // is disabled because the bin took the swab, or canDrag is true again because it is home.
        // The extra half second lets what follows settle.
        Release(p);
        for (int i = 0; i < 300 && InPlay(swab) && !Drag(swab)->canDrag(); ++i) world.Step(1);
        Seconds(0.5f);
    }
    void ToBin(engine::GameObject* swab) {
        // The bin is not there all the time, so wait up to 600 frames (10 s) for it to be visible
        // with its collider on. Picking the swab up earlier could end in a drop on nothing.
        for (int i = 0; i < 600 && !BinOpen(); ++i) world.Step(1);
        const Vector2 from = At(swab);
        Press(from);
        Carry(from, BinAt(), 20);
        Hold(BinAt(), 10);
        LetGo(swab, BinAt());
    }

    void SetUp() override {
        GippoLevelTest::SetUp();
        ToWoundCare();
        Seconds(2);
        // Both vectors are filled together, so homes[i] belongs to swabs[i]. The positions are
        // read two seconds after the table has come, when the basket is at rest.
        for (engine::Transform* t : Object("Table_Third/TamponBasket")->transform()->children()) {
            swabs.push_back(t->gameObject());
            homes.push_back(At(t->gameObject()));
        }
        ASSERT_EQ(CurrentPhase(), Phase::COTTON);
    }

    std::vector<engine::GameObject*> swabs;
    std::vector<Vector2> homes;
};

TEST_P(GippoSwabOrderTest, AnyStartOfSwabMovesCanStillFinishTheLevel) {
    // A generator of its own, apart from the shared one the game draws from, so the seed alone
    // picks the child's moves.
    engine::Random rng(static_cast<uint64_t>(GetParam()));
    // A child's moves, at random.
    for (int move = 0; move < 10 && CurrentPhase() == Phase::COTTON; ++move) {
        // Swabs in the bin or still gliding home cannot be picked. The list is built anew for each
        // move because the last one may have changed it.
        std::vector<size_t> free;
        for (size_t i = 0; i < swabs.size(); ++i)
            if (InPlay(swabs[i]) && Drag(swabs[i])->canDrag()) free.push_back(i);
        if (free.empty()) break;
        const size_t i = free[static_cast<size_t>(rng.Range(0, static_cast<int>(free.size())))];
        engine::GameObject* swab = swabs[i];
        const Vector2 from = At(swab);
        Press(from);
        // The swab is soaked for anything from no time to 99 frames, so it may be put down unused,
        // partly soaked or used up.
        if (Pus()->activeInHierarchy()) {
            Carry(from, At(Pus()), 12);
            Hold(At(Pus()), rng.Range(0, 100));
        }
        switch (rng.Range(0, 3)) {
            case 0:  // onto the bin, wherever it is
                Carry(At(swab), BinAt(), 15);
                LetGo(swab, BinAt());
                break;
            case 1:  // back into the basket
                Carry(At(swab), homes[i], 15);
                LetGo(swab, homes[i]);
                break;
            default:  // let go right there
                LetGo(swab, At(swab));
                break;
        }
    }
    // Then the swab step is finished: used swabs into the bin, a fresh one on the pus while
    // there is pus.
    for (int round = 0; round < 12 && CurrentPhase() == Phase::COTTON; ++round) {
        engine::GameObject* used = nullptr;
        engine::GameObject* fresh = nullptr;
        for (engine::GameObject* swab : swabs) {
            if (!InPlay(swab)) continue;
            if (Swab(swab)->isUsed() && !used) used = swab;
            if (!Swab(swab)->isUsed() && !fresh) fresh = swab;
        }
        if (used) {
            ToBin(used);
        } else if (fresh && Pus()->activeInHierarchy()) {
            const Vector2 from = At(fresh);
            Press(from);
            Carry(from, At(Pus()), 12);
            // Holds frame by frame for at most 400 frames, so the swab is let go as soon as it
            // counts as used.
            for (int i = 0; i < 400 && !Swab(fresh)->isUsed(); ++i) Hold(At(Pus()), 1);
            LetGo(fresh, At(fresh));
        } else {
            // Nothing can be done this round, for instance with the pus gone, so time is given for
            // changes still under way.
            Seconds(1);
        }
    }
    Seconds(2);
    ASSERT_EQ(CurrentPhase(), Phase::SCAR_CURE) << "seed " << GetParam();
    // At least 160, not exactly: the reports come from the swabs themselves here and may run past
    // the goal.
    EXPECT_GE(gameplay()->tamponCounter(), 160);
    Report(Disease::SCAR, 125);
    page()->PhaseEnded(5);
    Seconds(20);
    EXPECT_EQ(trace.Of("end_panel").size(), 1u) << "seed " << GetParam();
}

// The end of Range is exclusive, so the seeds are 1 to 24.
INSTANTIATE_TEST_SUITE_P(Seeds, GippoSwabOrderTest, ::testing::Range(1, 25));

}  // namespace
