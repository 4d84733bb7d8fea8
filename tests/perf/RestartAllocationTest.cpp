// What a level restarts at every move and every unit of work: a tool's glide towards the
// finger (a routine) and the progress bar's ticking timer. Once the first few have run,
// restarting them takes what the last ones left and allocates nothing; and what is reused
// never answers for what it was before.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/OnTimerHandler.h"
#include "game/core/TimerManager.h"
#include "perf/AllocationCounter.h"

using testing_support::AllocationScope;
using testing_support::TestWorld;

namespace {

class Follower : public engine::Component {
  public:
    engine::Routine Glide() {
        while (true) {
            ++steps;
            co_await engine::EndOfFrame{};
        }
    }
    // As a tool does at every move of the finger: the old glide stops, a new one starts.
    void Restart() {
        StopRoutine(glide);
        glide = StartRoutine(Glide());
    }
    engine::RoutineHandle glide;
    int steps = 0;
};

struct Bar {
    void Tick(const game::core::TimerParameters&) { ++ticks; }
    int ticks = 0;
};

}  // namespace

TEST(RestartAllocation, ARestartedRoutineTakesTheOldOnesPlace) {
    TestWorld w;
    auto* tool = w.CreateObject("Tool")->AddComponent<Follower>();
    w.Step();
    for (int i = 0; i < 5; ++i) {
        tool->Restart();
        w.Step();
    }
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 100; ++i) {
            tool->Restart();
            w.Step();
        }
        allocations = scope.count();
    }
    // Each start runs its first step at once, and each frame's end one more.
    EXPECT_EQ(tool->steps, 2 * 105);
    if (!testing_support::SanitizerAllocator()) {
        EXPECT_EQ(allocations, 0);
    }

    // The handle of a stopped glide is not the new glide's, though the new one took its place.
    engine::RoutineHandle old = tool->glide;
    tool->Restart();
    EXPECT_FALSE(w.routines().IsRunning(old.id));
    ASSERT_TRUE(w.routines().IsRunning(tool->glide.id));
    tool->StopRoutine(old);
    EXPECT_TRUE(w.routines().IsRunning(tool->glide.id));
    EXPECT_EQ(w.routines().count(), 1u);
}

TEST(RestartAllocation, ARestartedTimerTakesTheOldOnesPlace) {
    TestWorld w;
    game::core::TimerManager timers;
    Bar bar;
    auto tick = game::core::OnTimerHandler::Of<&Bar::Tick>(&bar);
    auto restart = [&] {
        timers.StopTimer(tick);
        timers.AddTimer(tick, {}, 0.01f, true);
    };
    for (int i = 0; i < 5; ++i) {
        restart();
        timers.Update(1.0f / 60);
    }
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 100; ++i) {
            restart();
            timers.Update(1.0f / 60);
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(timers.TimerCount(), 1u);
    EXPECT_EQ(bar.ticks, 105);
    // A reused timer keeps nothing of the old one: a one-shot of a second fires once, then
    // is gone.
    timers.StopTimer(tick);
    timers.AddTimer(tick, {}, 1.0f, false);
    for (int i = 0; i < 120; ++i) timers.Update(1.0f / 60);
    EXPECT_EQ(bar.ticks, 106);
    EXPECT_EQ(timers.TimerCount(), 0u);
}
