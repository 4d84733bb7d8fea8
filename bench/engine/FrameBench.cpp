// Cost of one frame of a 1,000-object scene with 200 updating components, and the heap
// allocations a steady-state frame makes (reported as a counter; it should be 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

std::atomic<long> g_allocs{0};

class Spinner : public engine::Component {
  public:
    void Update() override {
        auto p = transform()->localPosition();
        p.x += 0.001f;
        transform()->SetLocalPosition(p);
    }
};

class Idle : public engine::Component {};

}  // namespace

// Counting replacements of the global allocation functions (malloc-backed on purpose).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

static void BM_Frame1000Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = world.CreateObject("Object" + std::to_string(i));
        if (i % 5 == 0)
            go->AddComponent<Spinner>();
        else
            go->AddComponent<Idle>();
    }
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60.0);  // warm up: starts, snapshots
    long before = g_allocs.load();
    long frames = 0;
    for (auto _ : state) {
        world.Frame(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? double(g_allocs.load() - before) / double(frames) : 0.0;
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
