// A steady frame of the real game allocates nothing: the hippo's level is played by the
// autoplay to a phase with every service of the game running (the ads, purchase, analytics,
// remote configuration and messaging sandboxes, the ad manager with its native ads, the
// timers and the sound player); then, with nobody tracing and no driver, the next frames
// are counted.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "TestWorld.h"
#include "app/Autoplay.h"
#include "app/FrameRunner.h"
#include "app/TraceRecorder.h"
#include "e2e/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/input/PointerInput.h"
#include "engine/prefs/PrefsStore.h"
#include "perf/AllocationCounter.h"

namespace {

using testing_support::AllocationScope;

class HippoSteadyFrames : public ::testing::TestWithParam<const char*> {
  protected:
    HippoSteadyFrames() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Random::Shared().Seed(3);
        engine::PlayerPrefs::Install(&prefs);
    }
    ~HippoSteadyFrames() override {
        engine::PlayerPrefs::Install(nullptr);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }

    // Starts as the game does with --scene HIPPO_SCENE: the start scene's first frame makes
    // what lives for the whole run (the services among it), then the hippo's scene.
    bool Boot() {
        const auto& list = world.buildList();
        if (list.empty() || !world.LoadSceneNow(list.front())) return false;
        world.Frame(world.dt());
        return world.LoadSceneNow("HIPPO_SCENE");
    }

    // The autoplay plays until the level enters the phase (nothing is left held).
    bool PlayTo(const std::string& phase, double maxSeconds) {
        app::TraceRecorder trace(world, prefs, "");
        std::ostringstream told;
        app::Autoplay autoplay(world, trace, told);
        bool reached = false;
        trace.AddListener([&](const nlohmann::json& e) {
            if (e.value("ev", "") == "phase" && e.value("name", "") == phase) reached = true;
        });
        app::FrameRunner runner(world, world.dt());
        runner.AddBeforeFrame([&](double) { autoplay.BeforeFrame(); });
        long frames = static_cast<long>(maxSeconds / world.dt());
        for (long i = 0; i < frames && !reached; ++i) runner.Step();
        auto& pointer = world.Service<engine::PointerInput>();
        if (pointer.held())
            pointer.script().Push(
                engine::PointerAction::Release(pointer.position(), engine::PointerSpace::Screen));
        return reached;
    }

    testing_support::TempDir data{"zero-alloc"};
    engine::PrefsStore prefs{data.path()};
    testing_support::TestWorld world{1.0 / 60.0};
};

// Each phase of the level the hand is still in: the step's tool waits, its reminder and
// the countdown run, the native panel sits collapsed, the services poll.
TEST_P(HippoSteadyFrames, NoFrameAllocatesWithTheServicesRunning) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PlayTo(GetParam(), 400)) << "the hippo never reached " << GetParam();
    ASSERT_FALSE(engine::Trace::enabled());
    // Warm up: what the phase change set going (the next step, the native ad) settles.
    world.Step(600);
    long allocations = 0;
    {
        AllocationScope scope;
        world.Step(600);
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0) << "in " << GetParam()
                              << " (DENTIST_ALLOC_STACKS=20 prints where they come from)";
}

INSTANTIATE_TEST_SUITE_P(Phases, HippoSteadyFrames,
                         ::testing::Values("MAKE_TEETH_WHITE", "RENTGEN", "SCALPEL", "SCAR_CURE"));

}  // namespace
