/*
 * Tests the mover that slides scene objects in and out a step per call, each step covering a
 * fraction of the remaining way set by a speed and the frame time. A call returns whether the
 * object has arrived, which the named slides judge by nearness to the target and
 * SetObjectToPosition by comparing coordinates. The world has to run one frame first, since
 * without a frame time a step would cover no distance.
 */
#include "game/treatment/GameObjectMover.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

using engine::Vector3;
using game::treatment::GameObjectMover;

struct SlideCase {
    const char* what;
    std::string name;
    Vector3 from;
    // Holds a pointer to one of the mover's methods; std::function lets it be called with the
    // mover as the first argument. The call passes no target or speed, so those come from the
    // mover, and the target and k below are what it is expected to use.
    std::function<bool(const GameObjectMover&, engine::Transform*)> step;
    Vector3 target;
    float k;
};

class GameObjectMoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Step();  // a frame time to step with
    }
    testing_support::TestWorld world{1.0 / 60.0};
    GameObjectMover mover;
};

TEST_F(GameObjectMoverTest, EachStepCoversAFractionOfTheWayAndArrivalIsNearTheTarget) {
    using M = GameObjectMover;
    const SlideCase cases[] = {
        {"bin in", "Bin", {-9, -1.5f, 0}, &M::ShowObjectLeftToRight, {-3, -1.5f, 0}, 10},
        {"bin out", "Bin", {-3, -1.5f, 0}, &M::HideObjectRightToLeft, {-9, -1.5f, 0}, 3.77f},
        {"table in", "Table_First", {0, -12, 0}, &M::ShowObjectBottomToTop, {-0.1f, -3.8f, 0}, 10},
        {"table out",
         "Table_First",
         {-0.1f, -3.8f, 0},
         &M::HideObjectTopToBottom,
         {0, -12, 0},
         3.77f},
        {"panel in",
         "WaterAndAirTool",
         {10, 0, 0},
         &M::ShowObjectRightToLeft,
         {-2.15f, 1.5f, 0},
         3.77f},
        {"panel out",
         "WaterAndAirTool",
         {-2.15f, 1.5f, 0},
         &M::HideObjectLeftToRight,
         {10, 0, 0},
         3.77f},
        {"screen down",
         "XrayScreen",
         {0, 6, -0.2f},
         &M::ShowObjectTopToBottom,
         {-0.15f, 2.6f, -0.2f},
         3.77f},
        {"screen up",
         "XrayScreen",
         {-0.15f, 2.6f, -0.2f},
         &M::HideObjectBottomToTop,
         {0, 6, -0.2f},
         3.77f},
    };
    const float dt = 1.0f / 60.0f;
    for (const SlideCase& c : cases) {
        engine::GameObject* go = world.CreateObject(c.name);
        go->transform()->SetLocalPosition(c.from);
        EXPECT_FALSE(c.step(mover, go->transform())) << c.what;
        // For "bin in" there are 6 units to go and 10/60 of them are covered, so the bin moves
        // from -9 to -8.
        const Vector3 expected = c.from + (c.target - c.from) * (c.k * dt);
        EXPECT_NEAR(go->transform()->localPosition().x, expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(go->transform()->localPosition().y, expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(go->transform()->localPosition().z, expected.z, 1e-4f) << c.what;
        // The count starts at 1 for the call already made above. The bound of 1000 ends the loop
        // if a slide does not arrive, and the assertion then reports it.
        int steps = 1;
        while (!c.step(mover, go->transform()) && steps < 1000) ++steps;
        ASSERT_LT(steps, 1000) << c.what;
        const Vector3 p = go->transform()->localPosition();
        EXPECT_LT(Vector3::Distance(p, c.target), 0.5f) << c.what;
        EXPECT_FALSE(p == c.target) << c.what << ": the mover never snaps";
        // Several cases reuse a name, so each object is removed before the next one is created.
        world.Destroy(go);
    }
}

TEST_F(GameObjectMoverTest, SetObjectToPositionArrivesUnlessBelowLeftOrAboveRightOfIt) {
    struct Case {
        Vector3 from, to;
        bool arrivedAfterOneStep;
    };
    // Distance does not decide arrival: (0,0) and (0,2) are equally far from (1,1), yet just the
    // second counts as arrived. Still on the way means that x and y both fall short, or both lie
    // beyond; being level in one of them is enough to count as there.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 0}, false},  // below and left
        {{2, 2, 0}, {1, 1, 0}, false},  // above and right
        {{0, 2, 0}, {1, 1, 0}, true},   // above and left counts as there
        {{2, 0, 0}, {1, 1, 0}, true},   // below and right too
        {{0, 1, 0}, {1, 1, 0}, true},   // level with it
    };
    for (const Case& c : cases) {
        engine::GameObject* go = world.CreateObject("Prop");
        go->transform()->SetLocalPosition(c.from);
        EXPECT_EQ(mover.SetObjectToPosition(go->transform(), c.to), c.arrivedAfterOneStep)
            << c.from.x << "," << c.from.y;
        world.Destroy(go);
    }
}

}  // namespace
