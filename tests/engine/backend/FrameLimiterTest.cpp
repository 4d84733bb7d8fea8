// The window's frame pace: at most one frame per display refresh, the cadence kept when a
// frame wakes a little late, no burst to catch up after a long frame.

#include "engine/backend/FrameLimiter.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameLimiter, WaitsForTheNextRefreshSlot) {
    engine::FrameLimiter limiter(50);  // 20 ms slots
    EXPECT_DOUBLE_EQ(limiter.interval(), 0.02);
    EXPECT_EQ(limiter.Wait(10.0), 0) << "the first frame starts at once";
    limiter.FrameStarts(10.0);
    struct Case {
        double now;
        double wait;
        const char* what;
    };
    // Each row: the frame asks at `now`, waits what it is told, then starts.
    const Case cases[] = {
        {10.001, 0.019, "a quick frame waits out its slot"},
        {10.040, 0.0, "on time: starts at once (slot 10.04)"},
        {10.065, 0.0, "5 ms late: starts, and the next slot stays at 10.08"},
        {10.070, 0.010, "so the next waits only to 10.08"},
        {10.200, 0.0, "a long frame (120 ms late)"},
        {10.201, 0.019, "no burst after it: the next slot is one interval on"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(limiter.Wait(c.now), c.wait, 1e-9) << c.what;
        double start = c.now + limiter.Wait(c.now);
        EXPECT_EQ(limiter.Wait(start), 0) << c.what;
        limiter.FrameStarts(start);
    }
}

TEST(FrameLimiter, HoldsTheRateOverManyFramesWhateverTheFramesCost) {
    // Frames costing 0 to 15 ms against 60 Hz slots: 600 frames take 10 s, never less.
    engine::FrameLimiter limiter(60);
    double now = 0;
    for (int i = 0; i < 600; ++i) {
        now += limiter.Wait(now);
        limiter.FrameStarts(now);
        now += 0.001 * (i % 16);
    }
    EXPECT_NEAR(now, 600.0 / 60.0, 0.02);
}

TEST(FrameLimiter, AnUnknownRefreshRateMeansSixty) {
    for (double hz : {0.0, -5.0, 1e9})
        EXPECT_DOUBLE_EQ(engine::FrameLimiter(hz).interval(), 1.0 / 60.0) << hz;
    EXPECT_DOUBLE_EQ(engine::FrameLimiter(144).interval(), 1.0 / 144.0);
}

}  // namespace
