// Heap allocations per frame of the real game: the hippo's level with every service running
// (the ads, purchase, analytics, remote configuration and messaging sandboxes, the ad
// manager and its native ads, the timers, the sound player), counted on the main thread.
//
//   BM_HippoFrameAllocations/idle:1/trace:0   the hand waits in a phase (the zero the tests hold)
//   BM_HippoFrameAllocations/idle:0/trace:0   the hand plays: the autoplay's pointer, taped
//                                             in an earlier run and played back
//   .../trace:1                               the same with the trace written (--trace FILE)
//
// Each runs a fixed 600 frames, so the counter "allocs_per_frame" is over the same frames
// every time; the time per frame beside it is the frame's cost with the services running.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/TraceRecorder.h"
#include "perf/AllocationCounter.h"
#include "perf/HippoRun.h"

namespace {

using testing_support::HippoRun;

constexpr const char* kPhase = "MAKE_TEETH_WHITE";

// The autoplay's pointer from the level's start to the phase, and on through the next one.
const std::vector<engine::PointerAction>& Tape() {
    static const std::vector<engine::PointerAction> tape = [] {
        HippoRun run;
        if (!run.Boot() || !run.PlayTo("RENTGEN", 400)) return std::vector<engine::PointerAction>{};
        return run.tape();
    }();
    return tape;
}

}  // namespace

static void BM_HippoFrameAllocations(benchmark::State& state) {
    const bool idle = state.range(0) != 0;
    const bool traced = state.range(1) != 0;
    const auto& tape = Tape();
    if (tape.empty()) {
        state.SkipWithError("the autoplay did not reach the x-ray");
        return;
    }
    HippoRun run;
    if (!run.Boot()) {
        state.SkipWithError("the hippo's scene did not load");
        return;
    }
    std::unique_ptr<app::TraceRecorder> trace;
    if (traced)
        trace = std::make_unique<app::TraceRecorder>(run.world(), run.prefs(),
                                                     (run.dataDir() / "trace.jsonl").string());
    if (idle) {
        // The hand waits: the autoplay plays to the phase, then everything settles.
        if (!run.PlayTo(kPhase, 400)) {
            state.SkipWithError("the autoplay did not reach the phase");
            return;
        }
        run.world().Step(600);
    } else {
        // The hand plays: 10 s into the brushing, where the taped pointer works the teeth.
        run.PlayBack(tape);
        run.world().Step(600);
    }
    long frames = 0;
    long allocations = 0;
    {
        testing_support::AllocationScope scope;
        for (auto _ : state) {
            run.world().Frame(run.world().dt());
            ++frames;
        }
        allocations = scope.count();
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_HippoFrameAllocations)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"idle", "trace"})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
