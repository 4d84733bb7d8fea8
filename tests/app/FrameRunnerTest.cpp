// The one frame loop: hooks around each frame in order, what ends a run, and the window's
// clock, poll and pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/FrameRunner.h"
#include "engine/backend/FrameClock.h"
#include "engine/platform/Application.h"

using app::FrameRunner;
using testing_support::TestWorld;

namespace {

// A clock that moves only when told to (the poll) or while waiting.
class ManualClock : public engine::FrameClock {
  public:
    double Seconds() const override { return now; }
    // Moves the time on instead of sleeping, so a wait of 100 adds 0.1 s at once and the test
    // stays quick and exact.
    void WaitForEvents(int milliseconds) override {
        now += milliseconds / 1000.0;
        ++waits;
    }
    // Starts away from zero, so a first frame measured from zero would last 100 seconds and be
    // noticed.
    double now = 100.0;
    int waits = 0;
};

}  // namespace

TEST(FrameRunner, HooksRunAroundEachFrameInTheOrderAdded) {
    TestWorld world;
    FrameRunner runner(world, 0.025);
    std::vector<std::string> journal;
    // Tags each entry with the world's frame count, which shows on which side of the step a hook
    // ran: for the first frame the hooks before it see 0 and those after it see 1.
    auto note = [&](const std::string& who) {
        journal.push_back(who + "@" + std::to_string(world.time().frameCount));
    };
    runner.AddBeforeFrame([&](double dt) {
        EXPECT_DOUBLE_EQ(dt, 0.025);
        note("input");
    });
    runner.AddBeforeFrame([&](double) { note("autoplay"); });
    // A hook after the frame returns whether the run may go on; false ends it as Failed.
    runner.AddAfterFrame([&] {
        note("pictures");
        return true;
    });
    runner.AddAfterFrame([&] {
        note("present");
        return true;
    });
    runner.LimitFrames(2);
    EXPECT_EQ(runner.Run(), FrameRunner::End::Limit);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"input@0", "autoplay@0", "pictures@1", "present@1",
                                        "input@1", "autoplay@1", "pictures@2", "present@2"}));
    // A single step (the driver's) goes through the same hooks.
    journal.clear();
    // The limit of 2 was already reached by Run, yet a single Step still plays a frame. It adds
    // four entries, two hooks before and two after, and brings the count to 3.
    EXPECT_TRUE(runner.Step());
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(runner.frames(), 3);
}

// Each row sets one way to end and the number of frames played by then. Rows that end for another
// reason also carry a limit of 10, so a stop that does not work ends the run as Limit instead of
// looping forever.
TEST(FrameRunner, EndsOnItsLimitsTheStopConditionAQuitOrAFailedHook) {
    struct Case {
        const char* name;
        std::function<void(FrameRunner&, engine::World&)> setUp;
        FrameRunner::End end;
        long frames;
    };
    // At 0.025 s a frame, 0.1 s is 4 frames. A limit of 0 plays none at all, so limits are tested
    // before the first frame.
    const Case cases[] = {
        {"frames", [](FrameRunner& r, engine::World&) { r.LimitFrames(3); },
         FrameRunner::End::Limit, 3},
        {"no frames", [](FrameRunner& r, engine::World&) { r.LimitFrames(0); },
         FrameRunner::End::Limit, 0},
        {"seconds", [](FrameRunner& r, engine::World&) { r.LimitSeconds(0.1); },
         FrameRunner::End::Limit, 4},
        {"done",
         [](FrameRunner& r, engine::World&) {
             r.LimitFrames(10);
             r.StopWhen([&r] { return r.frames() >= 2; });
         },
         FrameRunner::End::Done, 2},
        {"quit",
         [](FrameRunner& r, engine::World& w) {
             r.LimitFrames(10);
             // Quit is asked for before the third frame, with two already counted. That frame is
             // still played to its end, hence 3.
             r.AddBeforeFrame([&r, &w](double) {
                 if (r.frames() == 2) w.Service<engine::Application>().Quit();
             });
         },
         FrameRunner::End::Quit, 3},
        {"failed hook",
         [](FrameRunner& r, engine::World&) {
             r.LimitFrames(10);
             // The frame is already counted when this hook runs: it sees 1 and agrees, then sees 2
             // and refuses, so the run ends with 2 frames.
             r.AddAfterFrame([&r] { return r.frames() < 2; });
         },
         FrameRunner::End::Failed, 2},
    };
    for (const Case& c : cases) {
        TestWorld world;
        FrameRunner runner(world, 0.025);
        c.setUp(runner, world);
        EXPECT_EQ(runner.Run(), c.end) << c.name;
        EXPECT_EQ(runner.frames(), c.frames) << c.name;
        // The world's own count must agree, which shows that no frame was stepped without being
        // counted or counted without being stepped.
        EXPECT_EQ(static_cast<long>(world.time().frameCount), c.frames) << c.name;
    }
}

// Once a clock is set, the fixed step of 1/60 gives way to the time measured between frames, so
// each dt here is 0.040.
TEST(FrameRunner, OnAClockFramesLastTheRealTimeBetweenThemAndAPauseIsLeftOut) {
    TestWorld world;
    FrameRunner runner(world, 1.0 / 60.0);
    ManualClock clock;
    runner.UseClock(&clock);
    int turn = 0;
    // Each turn 40 ms pass before the window's events are read; turns 2 and 3 are paused.
    runner.SetPoll([&] {
        ++turn;
        clock.now += 0.040;
    });
    // Returning true holds the turn: no frame is played and its time is dropped. The clock reads
    // 100.04 at turn 1 and 100.36 at turn 4, a gap of 0.32 s, but the frame of turn 4 lasts only
    // the 0.04 s since the hold. The three frames fall on turns 1, 4 and 5.
    runner.SetHold([&] {
        if (turn != 2 && turn != 3) return false;
        clock.WaitForEvents(100);
        return true;
    });
    std::vector<double> dts;
    runner.AddBeforeFrame([&](double dt) { dts.push_back(dt); });
    runner.LimitFrames(3);
    EXPECT_EQ(runner.Run(), FrameRunner::End::Limit);
    // Each of the two paused turns waits once, and neither uses up any of the three frames
    // allowed.
    EXPECT_EQ(clock.waits, 2);
    ASSERT_EQ(dts.size(), 3u);
    for (double dt : dts) EXPECT_NEAR(dt, 0.040, 1e-9) << "the paused time is not played";
}
