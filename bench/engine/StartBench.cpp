// What a headless start spends its time on, piece by piece (bench/start_time.sh measures the
// whole start from the outside):
//   BM_StartLoadEverySound  every sound and music file the game ships, loaded as the sound
//                           player loads its tables at start (one AudioClip::LoadAll)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace {

void BM_StartLoadEverySound(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path root = engine::Assets::GeneratedRoot() / "resources";
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
        if (e.path().extension() == ".wav")
            names.push_back(
                std::filesystem::relative(e.path(), root).replace_extension().generic_string());
    std::vector<std::string_view> paths(names.begin(), names.end());
    size_t samples = 0;
    for (auto _ : state) {
        auto clips = engine::AudioClip::LoadAll(paths);
        samples = 0;
        for (const auto& c : clips) samples += c ? c->samples().size() : 0;
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["files"] = double(paths.size());
    state.counters["MB"] = double(samples * 2) / 1e6;
    if (paths.empty()) state.SkipWithError("no sound files under the generated assets");
}
BENCHMARK(BM_StartLoadEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
