// The clocks that keep running while the game is paused, and what a paused frame holds.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"

using testing_support::TestWorld;

namespace {

class Ticker : public engine::Component {
  public:
    void Start() override { StartRoutine(EverySecond()); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
    // Never ends by itself. The wait is measured in game time, so a pause in the middle of it
    // keeps the part already waited, and the count goes on from there.
    engine::Routine EverySecond() {
        for (;;) {
            co_await engine::WaitSeconds{1.0f};
            ++seconds;
        }
    }
    int updates = 0, fixedSteps = 0, seconds = 0;
};

class Pressable : public engine::Component {
  public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

// Stands for either sort of system: the constructor's flag is what RunsWhilePaused answers.
// Updates and renders are counted apart because a pause can hold back the first but not the
// second.
class Counting : public engine::WorldSystem {
  public:
    explicit Counting(bool whilePaused) : whilePaused_(whilePaused) {}
    void Update() override { ++updates; }
    void Render() override { ++renders; }
    bool RunsWhilePaused() const override { return whilePaused_; }
    int updates = 0, renders = 0;

  private:
    bool whilePaused_;
};

TEST(Clock, FrameAndWallClocksRunOnWhileGameTimeHolds) {
    // One row of a running story: the same world goes through the rows in order, so each expected
    // value is a total since the start, not the change made by its own row.
    struct Step {
        const char* what;
        int frames;
        bool paused;
        double moveWall;
        double frameClock, wall, gameTime;  // after the step, seconds (wall from the start date)
    };
    // At 0.01 s a frame, the 100 paused frames add 1 s to the frame and wall clocks and nothing to
    // game time. The 40 s move then touches the wall clock alone (1.5 + 40 = 41.5), and the last
    // row takes 2 s back from it (42 - 2 = 40). Rows with 0 frames show that a move counts without
    // a frame.
    const Step steps[] = {
        {"running", 50, false, 0, 0.5, 0.5, 0.5},
        {"paused", 100, true, 0, 1.5, 1.5, 0.5},
        {"paused, the wall clock moved", 0, true, 40, 1.5, 41.5, 0.5},
        {"running again", 50, false, 0, 2.0, 42.0, 1.0},
        {"moved back", 0, false, -2, 2.0, 40.0, 1.0},
    };
    TestWorld world(0.01);
    auto& clock = world.Service<engine::Clock>();
    EXPECT_EQ(clock.wallUs(), engine::Clock::kStartDateUs);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        world.SetPaused(s.paused);
        clock.MoveWall(s.moveWall);
        world.Step(s.frames);
        EXPECT_NEAR(clock.frameSeconds(), s.frameClock, 1e-9);
        EXPECT_NEAR((clock.wallUs() - engine::Clock::kStartDateUs) / 1e6, s.wall, 1e-9);
        EXPECT_NEAR(world.time().timeUs / 1e6, s.gameTime, 1e-9);
    }
}

TEST(Clock, AFrameLongerThanTheClampCountsInFullOnTheFrameClock) {
    TestWorld world;
    // One frame of 2 s is 2000000 us on the frame clock, while game time moves by the clamp and no
    // more.
    world.Frame(2.0);
    EXPECT_EQ(world.Service<engine::Clock>().frameUs(), 2000000);
    EXPECT_EQ(world.time().timeUs, engine::TimeState::kMaxDeltaUs);
}

TEST(Clock, APausedFrameRunsOnlyWhatRunsWhilePausedAndRendering) {
    TestWorld world(0.1);
    auto* ticker = world.CreateObject("Ticker")->AddComponent<Ticker>();
    // Declared after the world, so they are destroyed before it. They are taken out again at the
    // end of the test, or the world would be left with pointers to dead systems.
    Counting service(true), physicsLike(false);
    world.AddSystem(&service);
    world.AddSystem(&physicsLike);
    world.Step(15);  // 1.5 s
    const int updates = ticker->updates, fixed = ticker->fixedSteps, seconds = ticker->seconds;
    EXPECT_EQ(seconds, 1);
    world.Service<engine::Application>().SetPaused(true);
    world.Step(50);  // 5 s under the pause
    EXPECT_EQ(ticker->updates, updates);
    EXPECT_EQ(ticker->fixedSteps, fixed);
    EXPECT_EQ(ticker->seconds, seconds);
    // 15 running frames and 50 paused ones make 65. The system that stops for a pause keeps its 15
    // updates but is rendered in all 65 frames.
    EXPECT_EQ(service.updates, 65);
    EXPECT_EQ(physicsLike.updates, 15);
    EXPECT_EQ(physicsLike.renders, 65);
    world.Service<engine::Application>().SetPaused(false);
    // Had the wait started over on resuming, 0.6 s would be too short and the count would stay at
    // 1.
    world.Step(6);  // the routine's second is finished on game time: 0.5 s + 0.6 s
    EXPECT_EQ(ticker->seconds, 2);
    world.RemoveSystem(&service);
    world.RemoveSystem(&physicsLike);
}

TEST(Clock, ThePausedGameTakesNoPressAndTheResumedOneDoes) {
    TestWorld world;
    auto* cam = world.CreateObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* tooth = world.CreateObject("Tooth");
    tooth->AddComponent<engine::Collider2D>()->SetBox({20, 20});
    auto* pressable = tooth->AddComponent<Pressable>();
    auto& pointer = world.Service<engine::PointerInput>();
    struct Case {
        bool paused;
        int presses;
    };
    // The tap is scripted anew for each case and the count runs on. The last value is 2 and not 3,
    // so a tap made under the pause is dropped, not kept for the resumed game.
    for (Case c : {Case{false, 1}, Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.paused);
        world.Service<engine::Application>().SetPaused(c.paused);
        pointer.script().Tap({960, 540});
        world.Step(2);
        EXPECT_EQ(pressable->presses, c.presses);
    }
}

}  // namespace

// However far and however often the wall clock is moved, it stops at its bound either way
// and never wraps (each move in seconds, the sum kept in microseconds).
TEST(Clock, WallMovesStopAtTheirBoundAndNeverWrap) {
    TestWorld world;
    auto& clock = world.Service<engine::Clock>();
    const double start = clock.wallSeconds();
    clock.MoveWall(1e308);
    // The two moves together are past the largest double, so a plain sum of them would be
    // infinite.
    clock.MoveWall(1e308);
    EXPECT_DOUBLE_EQ(clock.wallSeconds(), start + engine::Clock::kMaxWallMoveSeconds);
    clock.MoveWall(-1e308);
    EXPECT_DOUBLE_EQ(clock.wallSeconds(), start - engine::Clock::kMaxWallMoveSeconds);
    // Not a number is no move at all: the clock stays at its lower bound, which the next check
    // depends on.
    clock.MoveWall(std::numeric_limits<double>::quiet_NaN());
    // From the lower bound this comes to -max + max + 40 = 40 s. The bound holds for the sum and
    // not for the single move, which is itself larger than the bound and still counts in full.
    clock.MoveWall(engine::Clock::kMaxWallMoveSeconds + 40);
    EXPECT_NEAR(clock.wallSeconds(), start + 40, 1e-3);
}
