// The drill, the laser, the filling spoon with its bottle, the air and water nozzles and the
// cream tube on a small fixture: what each does on its spot, in its phase only, and the
// edges a child runs into (leaving a spot mid-way, letting go while the spoon presses,
// releasing the nozzle beside the air point).

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/AirToolComponent.h"
#include "game/tools/BorMachineComponent.h"
#include "game/tools/GelTubeComponent.h"
#include "game/tools/LaserComponent.h"
#include "game/tools/PlombaToolComponent.h"
#include "game/tools/StepToolReach.h"
#include "game/tools/WaterToolComponent.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace tools_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using game::tools::AirToolComponent;
using game::tools::BorMachineComponent;
using game::tools::LaserComponent;
using game::tools::PlombaToolComponent;
using game::treatment::PositionHolder;

constexpr Vector2 kDrillOnSpot{-6, 1.3f};  // the head on the first CariesPart2
constexpr Vector2 kLaserOnSpot{-3, 1.3f};  // the tip on the CariesPart4
constexpr Vector2 kAway{-6, -3};

class CariesAndNozzleToolsTest : public ToolTest {
  protected:
    void SetUp() override {
        PositionHolder::Reset();
        Load("Crocodile", Scene::CROCODILE_SCENE);
    }
    float Alpha(GameObject* spot) const {
        return spot->GetComponent<engine::SpriteRenderer>()->alpha();
    }
    bool PeriodPlaying() { return engine::AudioSource::Find(world, "au_soundPeriod").isPlaying(); }
    GameObject* Spot(const char* name, size_t i = 0) const { return world.FindAll(name)[i]; }
};

TEST_F(CariesAndNozzleToolsTest, ToolsRecordTheirRestPlacesWhenTheyStart) {
    struct Case {
        const char* name;
        engine::Vector3 rest;
    };
    for (Case c : {Case{"Bormachine", {-6, 0, 0}}, Case{"LaserTool", {-3, 0, 0}},
                   Case{"PlombaTool", {0, 0, 0}}, Case{"GelBottle", {3, 0, 0}},
                   Case{"AirToolDragger", {5, 0, 0}}, Case{"WaterToolDragger", {2, 0, 0}}}) {
        const engine::Vector3 p = PositionHolder::GetPositionByName(c.name);
        EXPECT_FLOAT_EQ(p.x, c.rest.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, c.rest.y) << c.name;
    }
}

TEST_F(CariesAndNozzleToolsTest, DrillAndLaserWorkOnlyOnTheirSpotInTheirPhaseWithTheLevelsLeave) {
    struct Case {
        const char* what;
        Phase phase;
        bool usable;
        int drillReports;
        int laserReports;
    };
    for (Case c : {Case{"drill phase", Phase::BORMACHINE, true, 102, 0},
                   Case{"laser phase", Phase::LASER, true, 0, 102},
                   Case{"not usable", Phase::BORMACHINE, false, 0, 0},
                   Case{"other phase", Phase::GEL, true, 0, 0}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gameplay->reports.clear();
        SetPhase(c.phase);
        Get<BorMachineComponent>("Table/Bormachine/BorRotation")->IsUsable = c.usable;
        Get<LaserComponent>("Table/LaserTool/LaserPoint")->IsUsable = c.usable;
        PlaceAt(Find("Table/Bormachine"), kDrillOnSpot);
        PlaceAt(Find("Table/LaserTool"), kLaserOnSpot);
        Frames(150);
        EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_2), c.drillReports);
        EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_4), c.laserReports);
        EXPECT_EQ(Spot("CariesPart2")->activeSelf(), c.drillReports == 0);
        EXPECT_EQ(Spot("CariesPart4")->activeSelf(), c.laserReports == 0);
        // The second drill spot, out of reach, is untouched.
        EXPECT_FLOAT_EQ(Alpha(Spot("CariesPart2", 1)), 1.0f);
    }
}

TEST_F(CariesAndNozzleToolsTest,
       LeavingASpotStopsTheDrillsSprayAndSoundAtOnceAndItsHeadASecondLater) {
    SetPhase(Phase::BORMACHINE);
    game::ui::C_Audio::f_SetPeriod(18, 0.3f);
    auto* drill = Get<BorMachineComponent>("Table/Bormachine/BorRotation");
    drill->IsUsable = true;
    GameObject* tool = Find("Table/Bormachine");
    GameObject* spray = Find("Table/Bormachine/BorEffect");
    EXPECT_FALSE(spray->activeSelf());
    EXPECT_FALSE(drill->headSpinning());

    PlaceAt(tool, kDrillOnSpot);
    Frames(40);
    EXPECT_TRUE(spray->activeSelf());
    EXPECT_TRUE(drill->headSpinning());
    EXPECT_TRUE(PeriodPlaying());
    EXPECT_GT(gameplay->Count(Disease::CARIES_PART_2), 30);

    // Mid-spot away: spray and sound stop at once (at the next physics step, which still
    // grinds once), the head spins on for a second.
    PlaceAt(tool, kAway);
    Frames(1);
    const int reports = gameplay->Count(Disease::CARIES_PART_2);
    Frames(1);
    EXPECT_FALSE(spray->activeSelf());
    EXPECT_FALSE(PeriodPlaying());
    EXPECT_TRUE(drill->headSpinning());
    Frames(46);
    EXPECT_TRUE(drill->headSpinning());
    Frames(6);
    EXPECT_FALSE(drill->headSpinning()) << "a drill put down mid-spot stops spinning";
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_2), reports);

    // Back to finish the spot: 102 in all; the head stops a second after the last step.
    PlaceAt(tool, kDrillOnSpot);
    const int steps = RunUntil([&] { return !Spot("CariesPart2")->activeSelf(); }, 200);
    ASSERT_GT(steps, 0);
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_2), 102);
    EXPECT_EQ(page->effects.size(), 1u);
    Frames(45);
    EXPECT_TRUE(drill->headSpinning());
    Frames(10);
    EXPECT_FALSE(drill->headSpinning());
    EXPECT_FALSE(spray->activeSelf());
}

// The spoon's filling point, scene position of the tool for it, and the pointer's path.
constexpr Vector2 kSpoonHome{0, -3};
constexpr float kGelAbove = 0.85f * 0.8f;         // in hand the spoon is scaled 0.8 ...
constexpr float kSin = 0.6018f, kCos = -0.7986f;  // ... and turned 143 degrees
Vector2 ToolFor(Vector2 gel) {
    return {gel.x + kGelAbove * kSin, gel.y - kGelAbove * kCos};
}
constexpr Vector2 kBottle{3, -0.5f};
constexpr Vector2 kCaries3{0, 2};

class SpoonTest : public CariesAndNozzleToolsTest {
  protected:
    void SetUp() override {
        CariesAndNozzleToolsTest::SetUp();
        SetPhase(Phase::GEL);
        spoon = Get<PlombaToolComponent>("Table/PlombaTool/Spoon/Gel");
        spoon->IsUsable = true;
        tool = Find("Table/PlombaTool");
        Press(kSpoonHome);
        Frames(2);
    }
    // Carries the tool until its gel is at `gel`, a frame per move, then holds for `frames`.
    void GoTo(Vector2 gel, int frames = 30) {
        Move(ToolFor(gel));
        Frames(frames);
    }
    Vector2 ToolAt() const { return tool->transform()->position().xy(); }

    PlombaToolComponent* spoon = nullptr;
    GameObject* tool = nullptr;
};

TEST_F(SpoonTest, FillsOnlyAfterTheBottleAndAHalfSecondRest) {
    // Straight onto the spot without filling: nothing, however long it rests.
    GoTo(kCaries3, 80);
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_3), 0);
    EXPECT_TRUE(spoon->canBeUsed()) << "rested, but it carries nothing";
    // Through the bottle, back on the spot: nothing before 0.5 s of rest, then one press.
    GoTo(kBottle);
    EXPECT_TRUE(spoon->isLoaded());
    EXPECT_TRUE(Find("PlombaBottle/PlombaToolBottleFull")->activeSelf());
    Move(ToolFor(kCaries3));
    ASSERT_GT(RunUntil([&] { return spoon->isTargeted(); }, 40), 0);
    EXPECT_FALSE(Find("PlombaBottle/PlombaToolBottleFull")->activeSelf());
    const int rested = RunUntil([&] { return gameplay->Count(Disease::CARIES_PART_3) == 1; }, 60);
    EXPECT_GE(rested, 24) << "half a second of rest at 0.02 s a frame";
    EXPECT_LE(rested, 27);
    EXPECT_EQ(sounds.Count(21), 1);
    EXPECT_FALSE(spoon->isLoaded());
    EXPECT_NEAR(Alpha(Spot("CariesPart3")), 0.66f, 1e-4f);
}

TEST_F(SpoonTest, LetGoWhileItPressesItStaysAndGlidesHomeAfterPointEightSeconds) {
    GoTo(kBottle);
    GoTo(kCaries3, 20);
    const int waited = RunUntil([&] { return gameplay->Count(Disease::CARIES_PART_3) == 1; }, 30);
    ASSERT_GT(waited, 0);
    EXPECT_TRUE(spoon->HoldsToolInPlace());
    const Vector2 pressedAt = ToolAt();
    // The finger moves on and lets go: the spoon stays where it pressed.
    Move({4, 4});
    Release({4, 4});
    Frames(30);
    EXPECT_NEAR(ToolAt().x, pressedAt.x, 1e-3f);
    EXPECT_NEAR(ToolAt().y, pressedAt.y, 1e-3f);
    // 0.8 s after the press began it goes home, turned 143 degrees at scale 0.7.
    Frames(12);
    EXPECT_FALSE(spoon->HoldsToolInPlace());
    ASSERT_GT(RunUntil([&] { return (ToolAt() - kSpoonHome).magnitude() < 1e-3f; }, 200), 0);
    EXPECT_NEAR(tool->transform()->eulerAngles().z, 143, 1e-3f);
    EXPECT_NEAR(tool->transform()->localScale().x, 0.7f, 1e-5f);
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_3), 1);
}

// The level countdown holds while the spoon works by itself: pressing its filling in (held
// or let go) and gliding home; it counts again once the spoon lies ready for a new load.
TEST_F(SpoonTest, OutOfTheChildsReachWhileItPressesAndGlidesHome) {
    game::tools::StepToolReach reach;
    reach.SetStepTool("PlombaTool");
    EXPECT_TRUE(reach.InReach()) << "in hand";
    GoTo(kBottle);
    GoTo(kCaries3, 20);
    ASSERT_GT(RunUntil([&] { return gameplay->Count(Disease::CARIES_PART_3) == 1; }, 30), 0);
    EXPECT_FALSE(reach.InReach()) << "pressing, held";
    Release(ToolAt());
    Frames(10);
    EXPECT_FALSE(reach.InReach()) << "pressing, let go";
    ASSERT_GT(RunUntil([&] { return !spoon->HoldsToolInPlace(); }, 40), 0);
    EXPECT_FALSE(reach.InReach()) << "gliding home";
    ASSERT_GT(RunUntil([&] { return reach.InReach(); }, 200), 0);
    EXPECT_NEAR((ToolAt() - kSpoonHome).magnitude(), 0, 1e-3f) << "in reach once it is home";
}

TEST_F(SpoonTest, ASpotTakesThreePressesEachWithAFreshLoad) {
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        if (press > 1) {
            // Held on, the spoon went home by itself; pick it up again.
            Release(ToolAt());
            ASSERT_GT(RunUntil([&] { return (ToolAt() - kSpoonHome).magnitude() < 1e-3f; }, 300),
                      0);
            Frames(2);
            Press(kSpoonHome);
            Frames(2);
        }
        GoTo(kBottle);
        GoTo(kCaries3, 40);
        EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_3), press);
        // Resting longer without a new load adds nothing.
        Frames(30);
        EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_3), press);
    }
    EXPECT_FALSE(Spot("CariesPart3")->activeSelf());
    EXPECT_EQ(page->effects.size(), 1u);
}

// The air nozzle's handle, its tip 0.7 below it (the nozzle hangs down), and the air point.
constexpr Vector2 kHandleHome{5, 1.5f};
constexpr Vector2 kHandleOnPoint{3, -0.3f};

class AirNozzleTest : public CariesAndNozzleToolsTest {
  protected:
    void SetUp() override {
        CariesAndNozzleToolsTest::SetUp();
        SetPhase(Phase::AIR);
        air = Get<AirToolComponent>("WaterAndAirTool/AirToolDragger/AirTool");
        air->IsUsable = true;
        nozzle = air->gameObject();
        handle = Find("WaterAndAirTool/AirToolDragger");
    }
    void DragHandleTo(Vector2 to) {
        Press(kHandleHome);
        Frames(2);
        for (int i = 1; i <= 10; ++i) {
            Move(kHandleHome + (to - kHandleHome) * (static_cast<float>(i) / 10));
            Frames(1);
        }
        Frames(3);
        Release(to);
        Frames(1);
    }
    Vector2 HandleAt() const { return handle->transform()->position().xy(); }

    AirToolComponent* air = nullptr;
    GameObject* nozzle = nullptr;
    GameObject* handle = nullptr;
};

TEST_F(AirNozzleTest, ReleasedBesideTheAirPointItGlidesHomeWithItsHandle) {
    DragHandleTo({1, -0.3f});
    ASSERT_GT(RunUntil([&] { return (HandleAt() - kHandleHome).magnitude() < 1e-3f; }, 300), 0);
    EXPECT_EQ(nozzle->transform()->parent(), handle->transform());
    EXPECT_EQ(gameplay->Count(Disease::AIR_TOOL), 0);
    EXPECT_FALSE(air->seated());
}

TEST_F(AirNozzleTest, ReleasedOnTheAirPointItSeatsForGoodAndReportsOnce) {
    DragHandleTo(kHandleOnPoint);
    GameObject* point = Find("Spots/AirPoint");
    EXPECT_EQ(nozzle->transform()->parent(), point->transform());
    ASSERT_GT(RunUntil([&] { return air->seated(); }, 200), 0);
    EXPECT_EQ(gameplay->Count(Disease::AIR_TOOL), 1);
    EXPECT_EQ(page->effects.size(), 1u);
    EXPECT_FALSE(nozzle->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(air->enabled());
    EXPECT_EQ(nozzle->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -33);
    EXPECT_EQ(
        Find("Spots/AirPoint/AirTool/Wire")->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
        -33);
    GameObject* puff = Find("Spots/AirPoint/AirTool/AirEffect");
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_EQ(puff->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -22);
    const Vector2 seatedAt = nozzle->transform()->position().xy();
    EXPECT_LT((seatedAt - point->transform()->position().xy()).magnitude(), 0.15f);
    // The handle went home without it; dragging the handle again moves nothing in the mouth.
    ASSERT_GT(RunUntil([&] { return (HandleAt() - kHandleHome).magnitude() < 1e-3f; }, 300), 0);
    DragHandleTo(kHandleOnPoint);
    Frames(60);
    EXPECT_EQ(gameplay->Count(Disease::AIR_TOOL), 1);
    EXPECT_LT((nozzle->transform()->position().xy() - seatedAt).magnitude(), 1e-4f);
}

TEST_F(AirNozzleTest, OutsideItsPhaseOrWithoutTheLevelsLeaveItDoesNotSeat) {
    struct Case {
        const char* what;
        Phase phase;
        bool usable;
    };
    for (Case c :
         {Case{"other phase", Phase::BORMACHINE, true}, Case{"not usable", Phase::AIR, false}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        SetPhase(c.phase);
        air->IsUsable = c.usable;
        DragHandleTo(kHandleOnPoint);
        Frames(120);
        EXPECT_EQ(nozzle->transform()->parent(), handle->transform());
        EXPECT_EQ(gameplay->Count(Disease::AIR_TOOL), 0);
    }
}

// No level has a water step; the water nozzle is checked here on its own.
TEST_F(CariesAndNozzleToolsTest, WaterNozzleSitsOnTheWaterPointInAnyPhase) {
    SetPhase(Phase::TOOTH_BRUSH);
    GameObject* water = Find("WaterAndAirTool/WaterToolDragger/WaterTool");
    EXPECT_FALSE(Find("WaterAndAirTool/WaterToolDragger/WaterTool/WaterEffect")->activeSelf());
    PlaceAt(water, {-7, -1});
    Frames(3);
    GameObject* point = Find("Spots/WaterPoint");
    EXPECT_EQ(water->transform()->parent(), point->transform());
    EXPECT_LT(water->transform()->localPosition().magnitude(), 1e-5f);
    EXPECT_EQ(gameplay->Count(Disease::WATER_TOOL), 1);
    EXPECT_FALSE(water->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(water->GetComponent<game::tools::WaterToolComponent>()->enabled());
    GameObject* effect = Find("Spots/WaterPoint/WaterTool/WaterEffect");
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -23);
    Frames(20);
    EXPECT_EQ(gameplay->Count(Disease::WATER_TOOL), 1);
}

TEST_F(CariesAndNozzleToolsTest, CreamGrowsToFullReportsASecondLaterAndThenNoLongerReacts) {
    SetPhase(Phase::COVERING_CREAM);
    Get<game::tools::GelTubeComponent>("Table/GelBottle/ContactPoint")->IsUsable = true;
    GameObject* crack = Find("Spots/Crack");
    GameObject* cream = Find("Spots/Crack/Cream");
    PlaceAt(Find("Table/GelBottle"), {6, 1.3f});
    ASSERT_GT(RunUntil([&] { return cream->transform()->localScale().x >= 1; }, 100), 0);
    EXPECT_FALSE(crack->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(sounds.Count(28), 1);
    EXPECT_EQ(gameplay->Count(Disease::CRACK_CREAMING), 0);
    Frames(52);
    EXPECT_EQ(gameplay->Count(Disease::CRACK_CREAMING), 1);
    EXPECT_TRUE(crack->GetComponent<engine::Collider2D>()->enabled());
    const float full = cream->transform()->localScale().x;
    Frames(100);
    EXPECT_FLOAT_EQ(cream->transform()->localScale().x, full);
    EXPECT_EQ(gameplay->Count(Disease::CRACK_CREAMING), 1);
    EXPECT_EQ(sounds.Count(28), 1);
}

}  // namespace
}  // namespace tools_test
