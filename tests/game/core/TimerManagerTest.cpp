/*
 * Drives a timer manager frame by frame and checks on which frames its handlers fire, in what
 * order, and when timers leave the list. Clock is the usual handler owner: it notes each firing
 * and, when a flag is set, stops timers, adds one or throws from inside the handler. RunFrames
 * raises the frame number of each clock and then calls Update, so the first update counts as frame
 * 1. The last tests run the manager inside a component of a test world, to compare the frame time
 * its handler sees at different rates.
 */
#include "game/core/TimerManager.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using game::core::OnTimerHandler;
using game::core::TimerManager;
using game::core::TimerParameters;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// An owner of timer handlers that notes the frame of every firing.
struct Clock {
    explicit Clock(std::string n = "") : name(std::move(n)) {}
    std::string name;
    // Must be set before stopAll, stopSelf or addOneShot is used, since Tick then calls through
    // it. The log, in contrast, may stay null.
    TimerManager* timers = nullptr;
    std::vector<std::string>* log = nullptr;
    // Raised only by RunFrames. Tests that call Update directly leave it at 0.
    int frame = 0;
    std::vector<int> fired;
    TimerParameters lastParameters;
    bool stopAll = false;
    bool stopSelf = false;
    bool addOneShot = false;
    bool fail = false;

    // Notes the firing before doing anything else, so a call that throws or stops timers still
    // shows in the record.
    void Tick(const TimerParameters& p) {
        fired.push_back(frame);
        lastParameters = p;
        if (log) log->push_back(name + ".Tick");
        if (fail) throw std::runtime_error("tick failed");
        if (stopAll) timers->StopAllTimers();
        if (stopSelf) timers->StopTimer(OnTimerHandler::Of<&Clock::Tick>(this));
        if (addOneShot) {
            // Cleared before the timer is added, so later ticks do not add another.
            addOneShot = false;
            timers->AddTimer(OnTimerHandler::Of<&Clock::Other>(this), {}, 0, false);
        }
    }
    void Other(const TimerParameters&) {
        if (log) log->push_back(name + ".Other@" + std::to_string(frame));
    }
    OnTimerHandler TickHandler() { return OnTimerHandler::Of<&Clock::Tick>(this); }
};

// Runs frames, telling the clocks the frame number first.
void RunFrames(TimerManager& tm, float dt, int frames, std::vector<Clock*> clocks) {
    for (int i = 0; i < frames; ++i) {
        // The number goes up before the update, so a handler that runs in this update records the
        // current frame.
        for (Clock* c : clocks) ++c->frame;
        tm.Update(dt);
    }
}

struct OneShotCase {
    float time;
    float dt;
    int fireFrame;
};

class OneShotTimer : public ::testing::TestWithParam<OneShotCase> {};

TEST_P(OneShotTimer, FiresOnceWhenStrictlyPastItsTimeAndIsGoneTheFrameAfter) {
    const auto& c = GetParam();
    TimerManager tm;
    Clock clock;
    tm.AddTimer(clock.TickHandler(), {}, c.time, false);
    RunFrames(tm, c.dt, c.fireFrame, {&clock});
    EXPECT_THAT(clock.fired, ElementsAre(c.fireFrame));
    // The count is read straight after the firing frame. It takes one more update for the finished
    // timer to drop out.
    EXPECT_EQ(tm.TimerCount(), 1u);  // finished, still listed in the frame it fired
    RunFrames(tm, c.dt, 1, {&clock});
    EXPECT_EQ(tm.TimerCount(), 0u);
    RunFrames(tm, c.dt, 10, {&clock});
    EXPECT_EQ(clock.fired.size(), 1u);
}

// A timer fires once its remaining time is below zero, and zero itself is not enough. With 1.0 s
// and 0.3 s frames the rest runs 0.7, 0.4, 0.1, -0.2, so it fires on frame 4. With 0.5 s frames it
// is 0.5, 0, -0.5, so frame 3.
INSTANTIATE_TEST_SUITE_P(Cases, OneShotTimer,
                         ::testing::Values(OneShotCase{1.0f, 0.25f, 5},  // 0 after 4 frames
                                           OneShotCase{1.0f, 0.5f, 3}, OneShotCase{1.0f, 0.3f, 4},
                                           OneShotCase{0.01f, 1.0f / 60, 1},
                                           OneShotCase{0.0f, 0.02f, 1}));

struct CountCase {
    // The number of repeats after the first firing, so 0 still fires once and 2 fires three times.
    int count;
    float time;
    float dt;
    std::vector<int> fireFrames;
};

class CountTimer : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTimer, FiresCountPlusOneTimesAndDropsTheOvershoot) {
    const auto& c = GetParam();
    TimerManager tm;
    Clock clock;
    tm.AddTimerCount(clock.TickHandler(), {}, c.time, c.count);
    // Forty frames go far past the last expected firing, at 15, so one firing too many would show
    // up in the list.
    RunFrames(tm, c.dt, 40, {&clock});
    EXPECT_THAT(clock.fired, ElementsAreArray(c.fireFrames));
    EXPECT_EQ(tm.TimerCount(), 0u);
}

// With 0.5 s and 0.375 s frames the rest runs 0.125, -0.25 and the timer fires on frame 2, then
// starts again from a full 0.5. If the overshoot of 0.25 were carried over, the next firing would
// come on frame 3 instead of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountTimer,
    ::testing::Values(CountCase{0, 0.5f, 0.125f, {5}}, CountCase{2, 0.5f, 0.125f, {5, 10, 15}},
                      // 0.75 s frames overshoot: each firing needs a whole new period.
                      CountCase{2, 0.5f, 0.375f, {2, 4, 6}}));

TEST(TimerManagerTest, ATickingHandlerRunsEveryFrameAtSixtyFramesPerSecondUntilStopped) {
    TimerManager tm;
    Clock clock;
    clock.timers = &tm;
    tm.AddTimer(clock.TickHandler(), {}, 0.01f, true);
    RunFrames(tm, 1.0f / 60, 120, {&clock});
    // A frame lasts about 0.0167 s, longer than the 0.01 s period, so each frame brings one
    // firing. It is never two, as the overshoot is dropped.
    ASSERT_EQ(clock.fired.size(), 120u);
    EXPECT_EQ(clock.fired.front(), 1);
    EXPECT_EQ(clock.fired.back(), 120);
    clock.stopSelf = true;
    RunFrames(tm, 1.0f / 60, 1, {&clock});
    // Stopping from inside the handler removes the timer within the same update, unlike a
    // one-shot, which stays listed for that frame. The stopping call itself is firing number 121.
    EXPECT_EQ(tm.TimerCount(), 0u);
    RunFrames(tm, 1.0f / 60, 5, {&clock});
    EXPECT_EQ(clock.fired.size(), 121u);
}

TEST(TimerManagerTest, ParametersReachTheHandlerUnchanged) {
    TimerManager tm;
    Clock clock;
    // The text is wrapped as a std::string on purpose. A bare literal would be stored as a
    // character pointer and the any_cast below would throw.
    tm.AddTimer(clock.TickHandler(), {std::any(3), std::any(std::string("Table_First"))}, 0, false);
    tm.Update(0.02f);
    ASSERT_EQ(clock.lastParameters.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(clock.lastParameters[0]), 3);
    EXPECT_EQ(std::any_cast<std::string>(clock.lastParameters[1]), "Table_First");
}

TEST(TimerManagerTest, DueTimersFireFromTheLastAddedToTheFirst) {
    TimerManager tm;
    std::vector<std::string> log;
    Clock a{"a"}, b{"b"}, c{"c"};
    for (Clock* k : {&a, &b, &c}) {
        k->log = &log;
        tm.AddTimer(k->TickHandler(), {}, 0, false);
    }
    tm.Update(0.02f);
    EXPECT_THAT(log, ElementsAre("c.Tick", "b.Tick", "a.Tick"));
}

TEST(TimerManagerTest, AHandlerThatStopsAllTimersEndsThePassWithAnEmptyList) {
    TimerManager tm;
    std::vector<std::string> log;
    Clock a{"a"}, b{"b"}, c{"c"};
    for (Clock* k : {&a, &b, &c}) {
        k->log = &log;
        k->timers = &tm;
        // Repeating timers, so an empty list afterwards can only come from the stop and not from
        // timers that ran out.
        tm.AddTimer(k->TickHandler(), {}, 0, true);
    }
    c.stopAll = true;  // c steps first
    tm.Update(0.02f);
    EXPECT_THAT(log, ElementsAre("c.Tick"));
    EXPECT_EQ(tm.TimerCount(), 0u);
}

TEST(TimerManagerTest, OneStopTimerRemovesEveryTimerOfAnEqualHandler) {
    TimerManager tm;
    Clock a{"a"}, other{"other"};
    tm.AddTimer(other.TickHandler(), {}, 0, true);                    // another owner
    tm.AddTimer(OnTimerHandler::Of<&Clock::Other>(&a), {}, 0, true);  // another method
    tm.AddTimer(a.TickHandler(), {}, 0, true);
    tm.AddTimer(a.TickHandler(), {}, 0, true);  // added twice: two timers
    EXPECT_EQ(tm.TimerCount(), 4u);
    // Timers are matched by owner and method together. Both Tick timers of a go at once, while its
    // Other timer and the Tick timer of the other clock stay.
    tm.StopTimer(OnTimerHandler::Of<&Clock::Tick>(&a));  // a fresh, equal handler
    EXPECT_EQ(tm.TimerCount(), 2u);
    tm.Update(0.02f);
    EXPECT_TRUE(a.fired.empty());
    EXPECT_EQ(other.fired.size(), 1u);
    tm.StopTimer(OnTimerHandler::Of<&Clock::Tick>(&a));  // nothing left of it: no effect
    EXPECT_EQ(tm.TimerCount(), 2u);
}

TEST(TimerManagerTest, AZeroFrameTimeFiresNothingThatIsNotAlreadyBelowZero) {
    TimerManager tm;
    Clock a, b;
    tm.AddTimer(a.TickHandler(), {}, 0, true);
    tm.AddTimer(b.TickHandler(), {}, 0.5f, false);
    // A remaining time of 0 less a frame of 0 is still 0, which is not below zero. That holds even
    // for the zero-second timer, through all 20 frames.
    RunFrames(tm, 0, 20, {&a, &b});
    EXPECT_TRUE(a.fired.empty());
    EXPECT_TRUE(b.fired.empty());
    EXPECT_EQ(tm.TimerCount(), 2u);
}

TEST(TimerManagerTest, ATimerAddedByAHandlerFirstCountsDownOnTheNextFrame) {
    TimerManager tm;
    std::vector<std::string> log;
    Clock a{"a"};
    a.log = &log;
    a.timers = &tm;
    a.addOneShot = true;  // adds a zero-second timer for Other
    tm.AddTimer(a.TickHandler(), {}, 0, false);
    // The zero-second timer is added during frame 1. Had the same update gone on to step it, Other
    // would have logged frame 1; the expected entry says 2.
    RunFrames(tm, 0.02f, 3, {&a});
    EXPECT_THAT(log, ElementsAre("a.Tick", "a.Other@2"));
}

TEST(TimerManagerTest, AFailingHandlerEndsThePassAndFiresAgainNextFrame) {
    TimerManager tm;
    std::vector<std::string> log;
    Clock first{"first"}, failing{"failing"};
    first.log = failing.log = &log;
    tm.AddTimer(first.TickHandler(), {}, 0, false);
    tm.AddTimer(failing.TickHandler(), {}, 0, false);
    failing.fail = true;
    // The exception passes out through Update. The failing timer was added last and so runs first,
    // which leaves the other one untouched in this pass.
    EXPECT_THROW(tm.Update(0.02f), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("failing.Tick"));  // the earlier timer was not reached
    failing.fail = false;
    // The one-shot that threw was not counted as finished, so it fires a second time here and the
    // pass then reaches the other timer.
    tm.Update(0.02f);
    EXPECT_THAT(log, ElementsAre("failing.Tick", "failing.Tick", "first.Tick"));
    tm.Update(0.02f);
    EXPECT_EQ(tm.TimerCount(), 0u);
}

TEST(TimerManagerTest, InitOnlyMarksTheManagerInitialised) {
    TimerManager tm;
    Clock a;
    tm.AddTimer(a.TickHandler(), {}, 1, false);
    EXPECT_FALSE(tm.IsInited());
    tm.Init();
    // Deactivate neither clears the timer nor undoes the initialised mark.
    tm.Deactivate();
    EXPECT_TRUE(tm.IsInited());
    EXPECT_EQ(tm.TimerCount(), 1u);  // nothing clears timers but stopping them
}

// The ticking idiom at any frame rate: a 0.01 s repeating timer whose handler steps by the
// frame time. Up to 100 frames a second it runs as written (on every frame, one frame's time
// each; at exactly 100 it fires on every other frame); above, it fires on the frames on which
// 0.01 s has passed and its step measures the time since its previous firing, so a second of
// frames adds up to a second.
struct TickRateCase {
    int hz;
    int firings;     // in one second of frames
    float measured;  // the handler's steps summed
};

class TickingAtFrameRates : public ::testing::TestWithParam<TickRateCase> {};

class TickDriver : public engine::Component {
  public:
    // The manager is updated without a frame time here, unlike in the tests above, which pass
    // their own.
    void Update() override { timers.Update(); }
    void Step(const TimerParameters&) {
        ++firings;
        // Reads the engine's frame time from inside the handler, so the sum shows what value
        // handlers are given at each rate.
        measured += engine::Time::deltaTime();
    }
    TimerManager timers;
    int firings = 0;
    float measured = 0;
};

TEST_P(TickingAtFrameRates, StepsAddUpToTheGameTimeThatPassed) {
    const TickRateCase c = GetParam();
    testing_support::TestWorld world(1.0 / c.hz);
    auto* driver = world.CreateObject("Ticks")->AddComponent<TickDriver>();
    driver->timers.AddTimer(OnTimerHandler::Of<&TickDriver::Step>(driver), {}, 0.01f, true);
    world.Step(c.hz);
    EXPECT_EQ(driver->firings, c.firings);
    // The tolerance is slightly more than one 0.01 s period, because time passed since the last
    // firing is not in the sum yet.
    EXPECT_NEAR(driver->measured, c.measured, 0.011f);
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / static_cast<float>(c.hz), 1e-6f)
        << "the frame time is the frame's again after the handlers";
}

// At 240 frames a second a frame lasts about 0.00417 s, so three frames, 0.0125 s, are needed to
// pass 0.01. That gives 240 / 3 = 80 firings, and 80 steps of 0.0125 s add up to 1 s. At 100 the
// first frame leaves exactly 0, so the timer fires on every second frame, with a step of 0.01 s
// each: 50 firings and 0.5 s.
INSTANTIATE_TEST_SUITE_P(Rates, TickingAtFrameRates,
                         ::testing::Values(TickRateCase{30, 30, 1.0f}, TickRateCase{60, 60, 1.0f},
                                           TickRateCase{100, 50, 0.5f}, TickRateCase{144, 72, 1.0f},
                                           TickRateCase{240, 80, 1.0f},
                                           TickRateCase{500, 100, 1.0f}),
                         [](const auto& info) { return std::to_string(info.param.hz) + "Hz"; });

}  // namespace
