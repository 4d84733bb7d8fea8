// A steady frame of the real game allocates nothing: the hippo's level is played by the
// autoplay to a phase with every service of the game running (the ads, purchase, analytics,
// remote configuration and messaging sandboxes, the ad manager with its native ads, the
// timers and the sound player); then, with nobody tracing and no driver, the next frames
// are counted.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Trace.h"
#include "perf/AllocationCounter.h"
#include "perf/HippoRun.h"

namespace {

using testing_support::AllocationScope;
using testing_support::HippoRun;

long AllocationsOver(HippoRun& run, int frames) {
    AllocationScope scope;
    run.world().Step(frames);
    return scope.count();
}

class HippoSteadyFrames : public ::testing::TestWithParam<const char*> {};

// Each phase of the level the hand is still in: the step's tool waits, its reminder and
// the countdown run, the native panel sits collapsed, the services poll.
TEST_P(HippoSteadyFrames, NoFrameAllocatesWithTheServicesRunning) {
    HippoRun run;
    ASSERT_TRUE(run.Boot());
    ASSERT_TRUE(run.PlayTo(GetParam(), 400)) << "the hippo never reached " << GetParam();
    ASSERT_FALSE(engine::Trace::enabled());
    // Warm up: what the phase change set going (the next step, the native ad) settles.
    run.world().Step(600);
    EXPECT_EQ(AllocationsOver(run, 600), 0)
        << "in " << GetParam() << " (DENTIST_ALLOC_STACKS=20 prints where they come from)";
}

INSTANTIATE_TEST_SUITE_P(Phases, HippoSteadyFrames,
                         ::testing::Values("MAKE_TEETH_WHITE", "RENTGEN", "SCALPEL", "SCAR_CURE"));

}  // namespace
