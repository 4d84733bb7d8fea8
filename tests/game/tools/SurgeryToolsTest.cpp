// The syringe on the hippo's and the lion's targets, its refill and its way into the bin; the
// scalpel's strokes; the cotton swabs on the pus; the healing spray; the x-ray machine and
// screen.

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DragHandler.h"
#include "game/tools/KnifeComponent.h"
#include "game/tools/PusComponent.h"
#include "game/tools/SprayComponent.h"
#include "game/tools/SyringeComponent.h"
#include "game/tools/TamponComponent.h"
#include "game/tools/TargetHP.h"
#include "game/tools/XRayScreenComponent.h"

namespace tools_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using game::tools::SyringeComponent;

class SurgeryToolsTest : public ToolTest {
  protected:
    void SetUp() override { Load("Surgery"); }
    SyringeComponent* Syringe() const {
        return Get<SyringeComponent>("Table/Syringe/SyringePointer");
    }
    // The syringe's needle (1 above the tool) on p.
    void NeedleAt(Vector2 p) { PlaceAt(Find("Table/Syringe"), {p.x, p.y - 1}); }
    int Reports() const { return gameplay->Count(Disease::SYRINGE); }
};

TEST_F(SurgeryToolsTest, HippoInjectionWaitsForTheDwellAndGivesNineteenReports) {
    SetPhase(Phase::INJECTION);
    Syringe()->IsUsable = true;
    NeedleAt({0, 2});
    Frames(20);  // 0.4 s on the target: the dwell is not over
    EXPECT_EQ(Reports(), 0);
    Frames(15);
    ASSERT_GT(Reports(), 0);
    const int before = Reports();
    const float level = Syringe()->MedicineLevel();
    // Leaving starts the dwell over; back on, it goes on from the current level.
    NeedleAt({0, 0});
    Frames(3);
    NeedleAt({0, 2});
    Frames(20);
    EXPECT_EQ(Reports(), before);
    EXPECT_FLOAT_EQ(Syringe()->MedicineLevel(), level);
    ASSERT_GT(RunUntil([&] { return Syringe()->isEmpty; }, 200), 0);
    EXPECT_EQ(Reports(), 19);
    EXPECT_FLOAT_EQ(Syringe()->MedicineLevel(), 0);
    Frames(40);  // an empty syringe does nothing on the target
    EXPECT_EQ(Reports(), 19);
    EXPECT_EQ(page->effects.size(), 1u);
}

TEST_F(SurgeryToolsTest, BottleRefillsOnlyAnEmptySyringe) {
    SetPhase(Phase::INJECTION);
    Syringe()->IsUsable = true;
    NeedleAt({0, 2});
    Frames(40);
    const float level = Syringe()->MedicineLevel();
    ASSERT_LT(level, 1);
    ASSERT_FALSE(Syringe()->isEmpty);
    PlaceAt(Find("Table/Syringe"), {-2, -1});  // on the bottle, not empty
    Frames(30);
    EXPECT_FLOAT_EQ(Syringe()->MedicineLevel(), level);
    NeedleAt({0, 2});
    ASSERT_GT(RunUntil([&] { return Syringe()->isEmpty; }, 300), 0);
    PlaceAt(Find("Table/Syringe"), {-2, -1});
    ASSERT_GT(RunUntil([&] { return !Syringe()->isEmpty; }, 100), 0);
    EXPECT_FLOAT_EQ(Syringe()->MedicineLevel(), 1);
    EXPECT_EQ(Find("Table/Syringe/Medicine")->transform()->localScale().z, 1);
}

TEST_F(SurgeryToolsTest, LionTargetTakesSixteenHitsAndIsFinishedOnTheNextStep) {
    SetPhase(Phase::INJECTION);
    Syringe()->IsUsable = true;
    GameObject* target = Find("Target");
    NeedleAt({-2, 2});
    ASSERT_GT(
        RunUntil([&] { return target->GetComponent<game::tools::TargetHP>()->GetHP() <= 0; }, 200),
        0);
    EXPECT_EQ(Reports(), 16);
    EXPECT_TRUE(target->activeSelf());
    Frames(1);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(Reports(), 17);
    EXPECT_TRUE(Syringe()->isEmpty);
    EXPECT_EQ(sounds.Count(24), 1);  // the squirt, 0.08 s into the contact
}

TEST_F(SurgeryToolsTest, SyringeGoesIntoTheBinForGood) {
    SetPhase(Phase::INJECTION);
    Syringe()->IsUsable = true;
    GameObject* tool = Find("Table/Syringe");
    NeedleAt({2, 2});
    ASSERT_GT(RunUntil([&] { return Reports() == 1; }, 300), 0);
    EXPECT_EQ(tool->transform()->parent()->gameObject()->name(), "HolderPoint");
    EXPECT_FALSE(tool->GetComponent<game::tools::DragHandler>()->enabled());
    EXPECT_FALSE(tool->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(tool->transform()->localScale().x, 0.8f);
    ASSERT_FALSE(page->bin.empty());
    EXPECT_FALSE(page->bin.back());
    Frames(30);
    EXPECT_EQ(Reports(), 1);
}

// Positions of the scalpel (scene y, x = 4) in one stroke; the cut box spans y 0.5 to 1.5.
struct Stroke {
    std::vector<float> ys;
    int counted;  // CUTTING reports after the stroke
};

TEST_F(SurgeryToolsTest, ScalpelCountsOnlyLongDownwardStrokesAndReArmsAboveTwoAndAHalf) {
    SetPhase(Phase::SCALPEL);
    auto* knife = Get<game::tools::KnifeComponent>("Stand/Knife/KnifePointer");
    knife->IsUsable = true;
    GameObject* tool = Find("Stand/Knife");
    const std::vector<Stroke> strokes = {
        {{-1, 1, 3}, 0},                      // upward
        {{3, 1, 0.3f}, 0},                    // downward, shorter than 1
        {{3, 1, -0.5f}, 1}, {{1, -0.5f}, 1},  // not lifted above 2.5: the box is off
        {{3, 1, -0.5f}, 2}, {{3, 1, -0.5f}, 3}, {{3, 1, -0.5f}, 4},  // opens the cut
        {{3, 1, -0.5f}, 4},                                          // nothing more once open
    };
    for (size_t i = 0; i < strokes.size(); ++i) {
        for (float y : strokes[i].ys) {
            PlaceAt(tool, {4, y});
            Frames(2);
        }
        EXPECT_EQ(gameplay->Count(Disease::CUTTING), strokes[i].counted) << "stroke " << i;
    }
    EXPECT_TRUE(knife->isHealed());
    EXPECT_FLOAT_EQ(Find("Mouth/CutBox/Cut")->transform()->localScale().y, 1);
    EXPECT_EQ(page->pusShown, 1);
    EXPECT_EQ(sounds.Count(20), 4);
    EXPECT_TRUE(Find("Mouth/CutBox")->GetComponent<engine::Collider2D>()->enabled());
}

// A child's strokes with the scalpel in the hand, the same in game time at any frame rate:
// down through the cut box, aside, up above the re-arming height and back. Four strokes
// open the cut.
class ScalpelAtFrameRates : public SurgeryToolsTest, public ::testing::WithParamInterface<int> {
  protected:
    // The finger from `from` to `to` in `seconds` of game time, a move on every frame.
    void Sweep(Vector2 from, Vector2 to, float seconds) {
        const int frames = static_cast<int>(seconds * static_cast<float>(GetParam()));
        for (int i = 1; i <= frames; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            world.Frame(1.0 / GetParam());
        }
    }
};

TEST_P(ScalpelAtFrameRates, EveryDownwardStrokeCounts) {
    SetPhase(Phase::SCALPEL);
    auto* knife = Get<game::tools::KnifeComponent>("Stand/Knife/KnifePointer");
    knife->IsUsable = true;
    Press({4, 4});
    Sweep({4, 4}, {4, 3}, 0.3f);
    for (int stroke = 1; stroke <= 4; ++stroke) {
        Sweep({4, 3}, {4, -1}, 0.5f);
        Sweep({4, -1}, {5, -1}, 0.2f);
        Sweep({5, -1}, {5, 3}, 0.4f);
        Sweep({5, 3}, {4, 3}, 0.2f);
        EXPECT_EQ(gameplay->Count(Disease::CUTTING), stroke) << GetParam() << " Hz";
    }
    EXPECT_TRUE(knife->isHealed());
}

INSTANTIATE_TEST_SUITE_P(Hz, ScalpelAtFrameRates, ::testing::Values(50, 144, 240, 500),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(SurgeryToolsTest, TwoSwabsCleanThePusInFiftyEightAndOneHundredSteps) {
    SetPhase(Phase::COTTON);
    auto swabs = world.FindAll("Tampon");
    ASSERT_EQ(swabs.size(), 2u);
    GameObject* pus = Find("Pus");
    const int expectedSteps[] = {58, 100};
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        auto* swab = swabs[i]->GetComponent<game::tools::TamponComponent>();
        const int before = gameplay->Count(Disease::TAMPON_ACTION);
        PlaceAt(swabs[i], {-6, 2});
        ASSERT_GT(RunUntil([&] { return swab->isUsed(); }, 300), 0) << i;
        EXPECT_EQ(gameplay->Count(Disease::TAMPON_ACTION) - before, expectedSteps[i]) << i;
        EXPECT_TRUE(Find("TamponBasket/Tampon/Used") != nullptr);
        EXPECT_TRUE(swabs[i]->transform()->Find("Used")->gameObject()->activeSelf());
        EXPECT_TRUE(page->bin.back());
        if (i == 0) {
            EXPECT_FLOAT_EQ(pus->GetComponent<engine::SpriteRenderer>()->alpha(), 0.7f);
            EXPECT_EQ(pus->GetComponent<game::tools::PusComponent>()->point, 1);
        } else {
            EXPECT_FALSE(pus->activeSelf());
        }
        PlaceAt(swabs[i], {2, 2});
        ASSERT_GT(RunUntil([&] { return !page->bin.back(); }, 600), 0) << i;
        total = gameplay->Count(Disease::TAMPON_ACTION);
        EXPECT_FALSE(swabs[i]->GetComponent<game::tools::DragHandler>()->enabled());
    }
    EXPECT_EQ(total, 160);
}

// A child may put a used swab back and finish with the other one first: the bin must not
// leave while a used swab still waits for it.
TEST_F(SurgeryToolsTest, TheBinStaysWhileAUsedSwabWaitsOutsideIt) {
    SetPhase(Phase::COTTON);
    auto swabs = world.FindAll("Tampon");
    ASSERT_EQ(swabs.size(), 2u);
    auto* first = swabs[0]->GetComponent<game::tools::TamponComponent>();
    auto* second = swabs[1]->GetComponent<game::tools::TamponComponent>();
    const engine::Vector3 home = swabs[0]->transform()->position();

    PlaceAt(swabs[0], {-6, 2});
    ASSERT_GT(RunUntil([&] { return first->isUsed(); }, 300), 0);
    PlaceAt(swabs[0], {home.x, home.y});  // back in the basket, used
    PlaceAt(swabs[1], {-6, 2});
    ASSERT_GT(RunUntil([&] { return second->isUsed(); }, 300), 0);
    PlaceAt(swabs[1], {2, 2});
    const int before = gameplay->Count(Disease::TAMPON_ACTION);
    ASSERT_GT(RunUntil([&] { return gameplay->Count(Disease::TAMPON_ACTION) > before; }, 600), 0);
    ASSERT_FALSE(page->bin.empty());
    EXPECT_TRUE(page->bin.back()) << "the first swab still waits for the bin";

    PlaceAt(swabs[0], {2, 2});
    ASSERT_GT(RunUntil([&] { return !page->bin.back(); }, 600), 0);
    EXPECT_EQ(gameplay->Count(Disease::TAMPON_ACTION), 160);
}

// Pulled into the bin while still in the hand, the swab lets go: the eyes come back.
TEST_F(SurgeryToolsTest, ASwabTakenIntoTheBinWhileHeldIsLetGo) {
    SetPhase(Phase::COTTON);
    GameObject* swab = world.FindAll("Tampon").front();
    auto* tampon = swab->GetComponent<game::tools::TamponComponent>();
    const engine::Vector3 at = swab->transform()->position();
    Press({at.x, at.y});
    Move({-6, 2});
    ASSERT_GT(RunUntil([&] { return tampon->isUsed(); }, 300), 0);
    ASSERT_FALSE(page->pupils.empty());
    EXPECT_EQ(page->pupils.back(), "Tampon");
    Move({2, 2});
    ASSERT_GT(
        RunUntil([&] { return !swab->GetComponent<game::tools::DragHandler>()->enabled(); }, 300),
        0);
    EXPECT_EQ(page->pupils.back(), "") << "let go without waiting for the finger";
    EXPECT_FALSE(swab->GetComponent<game::tools::DragHandler>()->isHeld());
    Release({2, 2});
    RunPointer();
    EXPECT_EQ(page->pupils.back(), "");
}

TEST_F(SurgeryToolsTest, SprayHealsTheCutOnItsHundredAndTwentyFifthStep) {
    SetPhase(Phase::SCAR_CURE);
    Get<game::tools::SprayComponent>("Table/Spray/Nozzle")->IsUsable = true;
    GameObject* spray = Find("Table/Spray");
    GameObject* effect = Find("Table/Spray/SprayEffect");
    GameObject* box = Find("Gum/CutBox");
    PlaceAt(spray, {-4, 3});
    Frames(12);
    ASSERT_GT(gameplay->Count(Disease::SCAR), 0);
    EXPECT_TRUE(effect->activeSelf());
    // Leaving stops the spraying at the physics step that notices it.
    PlaceAt(spray, {-4, -3});
    Frames(1);
    EXPECT_FALSE(effect->activeSelf());
    const int partial = gameplay->Count(Disease::SCAR);
    Frames(5);
    EXPECT_EQ(gameplay->Count(Disease::SCAR), partial);
    PlaceAt(spray, {-4, 3});
    ASSERT_GT(RunUntil([&] { return !box->activeSelf(); }, 300), 0);
    EXPECT_EQ(gameplay->Count(Disease::SCAR), 126);  // 125 steps and the vanishing
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(SurgeryToolsTest, XrayMachineTakesOneTapAndTheScreenReportsTwoSecondsAfterTheDwell) {
    SetPhase(Phase::RENTGEN);
    Press({7, 3.5f});
    Release({7, 3.5f});
    Frames(2);
    Press({7, 3.5f});
    Release({7, 3.5f});
    Frames(2);
    EXPECT_EQ(page->buttons, std::vector<std::string>{"Xray"});

    auto* screen = Get<game::tools::XRayScreenComponent>("Table/XrayScreen/Sensor");
    PlaceAt(Find("Table/XrayScreen"), {7, -2});  // the sensor on the patient
    ASSERT_GT(RunUntil([&] { return screen->isUsed(); }, 100), 0);
    EXPECT_EQ(sounds.Count(34), 1);
    EXPECT_FALSE(Get<game::tools::DragHandler>("Table/XrayScreen")->isDragActive);
    Frames(99);
    EXPECT_EQ(gameplay->Count(Disease::PHLUS_SCAN), 0);
    Frames(2);
    EXPECT_EQ(gameplay->Count(Disease::PHLUS_SCAN), 1);
    EXPECT_EQ(Find("Table/XrayScreen")->GetComponent<engine::Animator>()->currentState(), "Scan");
    Frames(200);
    EXPECT_EQ(gameplay->Count(Disease::PHLUS_SCAN), 1);
}

}  // namespace
}  // namespace tools_test
