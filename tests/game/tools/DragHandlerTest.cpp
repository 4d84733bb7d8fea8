// Picking tools up and letting them go: the lift, the eyes, the sounds, the glide home with
// its phase report by name, frozen tools, gliding tools, and the drawing orders that the
// multi-sprite handles leave behind.

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DragHandler.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/StepToolReach.h"

namespace tools_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::tools::DragHandler;

class DragHandlerTest : public ToolTest {
  protected:
    void SetUp() override { Load("Carry"); }
    engine::GameObject* Tool() const { return Find("Table/Tool"); }
    Vector3 ToolLocal() const { return Tool()->transform()->localPosition(); }
};

TEST_F(DragHandlerTest, TapLiftsLooksAndGlidesHome) {
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    Press({0.3f, -3.2f});
    Frames(1);
    // Lifted: sound 9, in-hand pose and order, the eyes on the tool, moving to the finger.
    EXPECT_EQ(sounds.slots, std::vector<int>{9});
    EXPECT_EQ(page->pupils, std::vector<std::string>{"Tool"});
    EXPECT_EQ(Tool()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -10);
    EXPECT_FLOAT_EQ(Tool()->transform()->localScale().x, 1);
    EXPECT_NEAR(Tool()->transform()->eulerAngles().z, 20, 1e-3);
    EXPECT_GT(ToolLocal().x, 0);

    Release({0.3f, -3.2f});
    int frames = RunUntil([&] { return drag->canDrag() && sounds.Count(10) == 1; }, 100);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(ToolLocal(), (Vector3{0, 0, 0}));
    EXPECT_EQ(page->pupils, (std::vector<std::string>{"Tool", ""}));
    EXPECT_EQ(Tool()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -2);
    EXPECT_FLOAT_EQ(Tool()->transform()->localScale().x, 0.7f);
    EXPECT_NEAR(Tool()->transform()->eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(sounds.slots, (std::vector<int>{9, 10}));
    EXPECT_TRUE(page->phases.empty());  // "Tool" closes no phase
}

TEST_F(DragHandlerTest, FollowsTheFingerAndCannotBeTakenWhileGliding) {
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    DragThrough({0, -3}, {{1, -2}, {2, -1}, {3, 0}});
    for (int i = 0; i < 4; ++i) Frames(1);
    EXPECT_GT(Tool()->transform()->position().x, 1.5f);  // on its way to the finger
    Frames(1);                                           // released: gliding home
    ASSERT_FALSE(drag->canDrag());
    const Vector3 gliding = Tool()->transform()->position();
    const size_t pupilsBefore = page->pupils.size();
    Press({gliding.x, gliding.y});
    Release({gliding.x, gliding.y});
    Frames(1);
    EXPECT_EQ(sounds.Count(9), 1);  // the second press did nothing
    EXPECT_EQ(page->pupils.size(), pupilsBefore);
    ASSERT_GT(RunUntil([&] { return drag->canDrag(); }, 100), 0);
    EXPECT_EQ(ToolLocal(), (Vector3{0, 0, 0}));
    // From the frame it has arrived it can be taken again.
    Press({0, -3});
    Frames(1);
    EXPECT_EQ(sounds.Count(9), 2);
}

TEST_F(DragHandlerTest, APressOnAGlidingToolIsIgnoredForTheWholeGesture) {
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    DragThrough({0, -3}, {{3, 0}});
    RunPointer();
    ASSERT_FALSE(drag->canDrag());
    const Vector3 gliding = Tool()->transform()->position();
    // The finger goes down on the gliding tool and stays down while the tool arrives.
    Press({gliding.x, gliding.y});
    Frames(1);
    ASSERT_GT(RunUntil([&] { return drag->canDrag(); }, 100), 0);
    Move({gliding.x + 1, gliding.y + 1});
    Move({4, 1});
    Frames(10);
    EXPECT_EQ(ToolLocal(), (Vector3{0, 0, 0})) << "it stays home in its table pose";
    EXPECT_FALSE(drag->isHeld());
    EXPECT_FLOAT_EQ(Tool()->transform()->localScale().x, 0.7f);
    Release({4, 1});
    RunPointer();
    EXPECT_EQ(ToolLocal(), (Vector3{0, 0, 0}));
    EXPECT_EQ(sounds.Count(9), 1);
    EXPECT_EQ(sounds.Count(10), 1);
}

// Taken out of play in the hand, a tool is let go at once: the eyes (and the level's
// reminder, which listens to the same call) come back without waiting for the finger.
TEST_F(DragHandlerTest, AToolTakenOutOfPlayWhileHeldIsLetGo) {
    struct Case {
        const char* how;
        void (*takeOut)(engine::GameObject* tool);
    };
    const Case cases[] = {
        {"handler switched off",
         [](engine::GameObject* t) { t->GetComponent<DragHandler>()->SetEnabled(false); }},
        {"tool switched off", [](engine::GameObject* t) { t->SetActive(false); }},
        {"table switched off",
         [](engine::GameObject* t) { t->transform()->parent()->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        page->pupils.clear();
        Press({0.3f, -3});
        Frames(2);
        ASSERT_EQ(page->pupils, std::vector<std::string>{"Tool"});
        ASSERT_TRUE(Get<DragHandler>("Table/Tool")->isHeld());
        c.takeOut(Tool());
        EXPECT_EQ(page->pupils, (std::vector<std::string>{"Tool", ""}));
        EXPECT_FALSE(Get<DragHandler>("Table/Tool")->isHeld());
        Release({0.3f, -3});
        RunPointer();
        EXPECT_EQ(page->pupils, (std::vector<std::string>{"Tool", ""}));
        // Back in play for the next case.
        Tool()->transform()->parent()->gameObject()->SetActive(true);
        Tool()->SetActive(true);
        Get<DragHandler>("Table/Tool")->SetEnabled(true);
        Tool()->transform()->SetLocalPosition(Vector3{0, 0, 0});
        Frames(1);
    }
}

// The level countdown counts while the step's tool can be taken or worked with, and holds
// while it glides home, is frozen in the hand or is out of play.
TEST_F(DragHandlerTest, TheStepsToolIsInReachOnlyWhileItCanBeTakenOrWorked) {
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    auto* collider = Tool()->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    game::tools::StepToolReach reach;
    EXPECT_FALSE(reach.InReach()) << "no step tool";
    reach.SetStepTool("Tool");
    EXPECT_TRUE(reach.InReach()) << "lying ready";
    Press({0.3f, -3});
    Frames(2);
    ASSERT_TRUE(drag->isHeld());
    EXPECT_TRUE(reach.InReach()) << "in hand";
    drag->isDragActive = false;
    EXPECT_FALSE(reach.InReach()) << "frozen in the hand by an action of its own";
    drag->isDragActive = true;
    Move({2, -1});
    Frames(10);
    Release({2, -1});
    Frames(1);
    ASSERT_FALSE(drag->canDrag());
    EXPECT_FALSE(reach.InReach()) << "gliding home";
    ASSERT_GT(RunUntil([&] { return drag->canDrag(); }, 100), 0);
    EXPECT_TRUE(reach.InReach()) << "home again";

    collider->SetEnabled(false);
    EXPECT_FALSE(reach.InReach()) << "its collider off";
    collider->SetEnabled(true);
    drag->SetEnabled(false);
    EXPECT_FALSE(reach.InReach()) << "its handler off";
    drag->SetEnabled(true);
    Tool()->transform()->parent()->gameObject()->SetActive(false);
    EXPECT_FALSE(reach.InReach()) << "its table away";
    Tool()->transform()->parent()->gameObject()->SetActive(true);
    EXPECT_TRUE(reach.InReach());
    reach.SetStepTool("");
    EXPECT_FALSE(reach.InReach());
}

// After the step's work the child's one move with its tool is to let go of it (the level
// waits for it to come home): the countdown counts while it is still held, and holds once it
// glides home or lies on its table.
TEST_F(DragHandlerTest, AFinishedStepsToolIsInReachOnlyWhileStillHeld) {
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    game::tools::StepToolReach reach;
    reach.SetStepTool("Tool");
    reach.StepDone();
    EXPECT_FALSE(reach.InReach()) << "lying on its table";
    Press({0.3f, -3});
    Frames(2);
    ASSERT_TRUE(drag->isHeld());
    EXPECT_TRUE(reach.InReach()) << "still in the hand";
    drag->isDragActive = false;  // frozen after its phase: letting go is still the move
    EXPECT_TRUE(reach.InReach());
    Release({0.3f, -3});
    Frames(1);
    EXPECT_FALSE(reach.InReach()) << "let go";
    reach.SetStepTool("Tool");  // the next step with the same tool
    EXPECT_TRUE(reach.InReach());
}

TEST_F(DragHandlerTest, FrozenToolLiftsAndGlidesHomeButDoesNotFollow) {
    engine::GameObject* frozen = Find("Table/Frozen");
    DragThrough({3, -3}, {{3.5f, -2}, {4, -1}, {4.5f, 0}});
    for (int i = 0; i < 4; ++i) Frames(1);
    // Press and drag start each lift it and give it to the eyes; the drag start aims it at
    // the first move, and the later moves leave it there.
    EXPECT_EQ(page->pupils, (std::vector<std::string>{"Frozen", "Frozen"}));
    EXPECT_LE(frozen->transform()->position().y, -2.0f + 1e-4f);
    EXPECT_EQ(frozen->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -10);
    Frames(1);
    ASSERT_GT(RunUntil([&] { return sounds.Count(10) == 1; }, 100), 0);
    // Its rest place is not in the table of positions: it goes to the table's origin.
    EXPECT_EQ(frozen->transform()->localPosition(), (Vector3{0, 0, 0}));
}

// A tool frozen at its part's end stays frozen whatever its pick-up pose does: the names
// whose pose makes a tool follow again (the filling tool, the spray, the x-ray screen) and
// every other pose. Lifted, it moves to the press point and no further.
TEST_F(DragHandlerTest, AFrozenToolStaysFrozenThroughEveryPickUpPose) {
    const char* names[] = {"Tool",       "Spray",     "XrayScreen",      "Syringe",
                           "NewTooth",   "StoneTool", "Ultraviolettool", "Toothbrush_Lion",
                           "Bormachine", "LaserTool", "DentClip",        "GelBottle"};
    engine::GameObject* tool = Tool();
    DragHandler* drag = Get<DragHandler>("Table/Tool");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        tool->SetName(name);
        drag->Freeze();
        DragThrough({0, -3}, {{0.5f, -2.5f}, {1.5f, -1}, {3, 0.5f}});
        for (int i = 0; i < 6; ++i) Frames(1);
        EXPECT_FALSE(drag->isDragActive);
        EXPECT_LT(tool->transform()->position().y, -2.4f) << "it followed the finger";
        RunPointer();
        RunUntil([&] { return drag->canDrag(); }, 200);
        tool->transform()->SetLocalPosition(Vector3{0, 0, 0});
        drag->Thaw();
    }
}

TEST_F(DragHandlerTest, AFrozenFillingToolStaysFrozenWhenTakenUp) {
    DragHandler* drag = Get<DragHandler>("Table/PlombaTool");
    drag->Freeze();
    DragThrough({-6, -3}, {{-5.5f, -2.5f}, {-4.5f, -1}, {-3, 0.5f}});
    for (int i = 0; i < 6; ++i) Frames(1);
    EXPECT_FALSE(drag->isDragActive);
    EXPECT_LT(Find("Table/PlombaTool")->transform()->position().y, -2.4f);
    // Thawed (a level handing it a new part), it follows again.
    RunPointer();
    RunUntil([&] { return drag->canDrag(); }, 200);
    drag->Thaw();
    // Its rest place is not in the fixture's table of positions: it went to the table's
    // origin.
    const Vector3 home = Find("Table/PlombaTool")->transform()->position();
    DragThrough({home.x, home.y}, {{home.x, home.y + 0.5f}, {home.x, home.y + 2}, {home.x, 0.5f}});
    for (int i = 0; i < 6; ++i) Frames(1);
    EXPECT_GT(Find("Table/PlombaTool")->transform()->position().y, -2.4f) << "it follows again";
}

// A handle with nothing drawn is empty air: a press there plays no sound, gives the eyes
// nothing and lifts nothing, also while the table it lies on shows.
TEST_F(DragHandlerTest, AHandleWithNothingDrawnTakesNoPress) {
    Tool()->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    Press({0.3f, -3});
    Frames(2);
    Release({0.3f, -3});
    RunPointer();
    EXPECT_EQ(sounds.Count(9), 0);
    EXPECT_EQ(sounds.Count(10), 0);
    EXPECT_TRUE(page->pupils.empty());
    EXPECT_FALSE(Get<DragHandler>("Table/Tool")->isHeld());
    // Drawn again, it is picked up.
    Tool()->GetComponent<engine::SpriteRenderer>()->SetEnabled(true);
    Press({0.3f, -3});
    Frames(1);
    EXPECT_EQ(sounds.Count(9), 1);
}

TEST_F(DragHandlerTest, TweezersAndFillingToolLeaveTheirDrawingOrders) {
    DragThrough({-3, -3}, {{-2, -2}});
    RunPointer();
    EXPECT_EQ(Find("Table/Pincet/Closed")->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
              -8);
    EXPECT_EQ(Find("Table/Pincet/Open")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 3);
    EXPECT_FALSE(Get<game::tools::PincetComponent>("Table/Pincet")->isReadyToUse());

    RunUntil([&] { return Get<DragHandler>("Table/Pincet")->canDrag(); }, 100);
    DragThrough({-6, -3}, {{-5, -2}});
    RunPointer();
    EXPECT_EQ(
        Find("Table/PlombaTool/Spoon")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 0);
    EXPECT_EQ(
        Find("Table/PlombaTool/Spoon/Gel")->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
        1);
}

// The report on arrival by the tool's name (and, for the stone cleaner, the scene).
struct ArrivalCase {
    const char* name;
    Scene scene;
    std::vector<int> phases;
};

class ArrivalReportTest : public ToolTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalReportTest, ReportsThePhaseOfItsName) {
    const ArrivalCase& c = GetParam();
    Load("Carry", c.scene);
    Find("Table/Tool")->SetName(c.name);
    Press({0.3f, -3});
    Frames(1);
    Release({0.3f, -3});
    ASSERT_GT(RunUntil([&] { return sounds.Count(10) == 1; }, 100), 0) << c.name;
    EXPECT_EQ(page->phases, c.phases) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ByName, ArrivalReportTest,
                         ::testing::Values(ArrivalCase{"Toothbrush_Gippo", Scene::HIPPO_SCENE, {1}},
                                           ArrivalCase{"Toothbrush_Lion", Scene::LION_SCENE, {1}},
                                           ArrivalCase{
                                               "Toothbrush_Gorilla", Scene::GORILLA_SCENE, {1}},
                                           ArrivalCase{"Toothbrush", Scene::CROCODILE_SCENE, {}},
                                           ArrivalCase{"Zond", Scene::CROCODILE_SCENE, {1}},
                                           ArrivalCase{"DentClip", Scene::LION_SCENE, {2}},
                                           ArrivalCase{"LaserTool", Scene::CROCODILE_SCENE, {3}},
                                           ArrivalCase{"PolishingMachine", Scene::LION_SCENE, {4}},
                                           ArrivalCase{"Knife", Scene::HIPPO_SCENE, {4}},
                                           ArrivalCase{"Spray", Scene::HIPPO_SCENE, {5}},
                                           ArrivalCase{"StoneTool", Scene::GORILLA_SCENE, {2}},
                                           ArrivalCase{"StoneTool", Scene::HIPPO_SCENE, {1}},
                                           ArrivalCase{"Syringe", Scene::HIPPO_SCENE, {}}));

}  // namespace
}  // namespace tools_test
