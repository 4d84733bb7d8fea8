// The main thread's longest frame through the scene changes main menu -> waiting room ->
// hippo, drawn at 1280 x 720 by SDL's software renderer onto a memory surface (the window's
// software path, without a display). Each iteration boots the game in the main menu, taps
// play (the menu fades to black and loads the waiting room), lets the room settle, chooses the
// hippo as the room does (its pictures asked for as the animal walks off, the load a second
// later) and runs until the hippo has been uncovered. Every change starts with cold caches.
//   BM_SceneChangeAtOnce  every picture rasterised on its first draw, on the main thread
//   BM_SceneChangeWorker  pictures rasterised on the worker, the next scene's ahead, the
//                         fades holding until the new scene has them
// Counters: longest_ms (the longest frame: the world's frame with its drawing), frames, and
// held (frames a fade waited for pictures). The time per iteration is the whole journey.
// Figures: build/dentist_bench --benchmark_filter=SceneChange (a machine otherwise idle; the
// worker competes with the main thread for the cores).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SpriteRasterWorker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/input/PointerInput.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/GameConfig.h"
#include "game/core/Game.h"
#include "game/core/ISceneManager.h"

namespace {

struct Journey {
    double longestMs = 0;
    long frames = 0;
    long held = 0;
};

class SceneChange {
  public:
    explicit SceneChange(bool worker) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        game::ads::GameConfig::RestoreDefaults();
        engine::PlayerPrefs::Install(&prefs_);
        engine::Random::Shared().Seed(7);
        render_.SetTargetSize(1280, 720);
        if (worker) {
            target_.renderer().images().UseWorker(std::make_unique<engine::SpriteRasterWorker>());
            world_.Service<engine::SpriteReadiness>().SetPreparer(&target_.renderer().images());
        }
    }
    ~SceneChange() {
        world_.Service<engine::SpriteReadiness>().SetPreparer(nullptr);
        game::core::Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    bool ok() const { return target_.ok(); }

    // Boots as the game starts and shows the main menu until it is settled (not measured).
    bool Boot() {
        if (!world_.LoadSceneNow("LOADING")) return false;
        world_.Step();
        if (!world_.LoadSceneNow("_0_MAIN_MENU")) return false;
        world_.Step();
        target_.renderer().images().Finish();
        for (int i = 0; i < 90; ++i) world_.Step();  // the menu uncovers itself
        return world_.Find("Game/Background/ZezizazButton") != nullptr;
    }

    Journey Run() {
        Journey j;
        auto frame = [&] {
            bool ready = engine::SpriteReadiness::ReadyNow();
            auto t0 = std::chrono::steady_clock::now();
            world_.Step();
            auto t1 = std::chrono::steady_clock::now();
            j.longestMs =
                std::max(j.longestMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
            ++j.frames;
            if (!ready) ++j.held;
        };
        // Play: the menu fades to black and the waiting room loads.
        engine::Vector2 play =
            world_.Find("Game/Background/ZezizazButton")->transform()->position().xy();
        auto& script = world_.Service<engine::PointerInput>().script();
        script.Push(engine::PointerAction::Press(play, engine::PointerSpace::Scene));
        script.Push(engine::PointerAction::Release(play, engine::PointerSpace::Scene));
        while (world_.activeScene().name != "_1_CHOOSE_LEVEL" && j.frames < 600) frame();
        // The room uncovers itself and settles.
        for (int i = 0; i < 180; ++i) frame();
        // The hippo is chosen: its pictures are asked for as it walks off, the load follows.
        engine::SpriteReadiness::PrepareNow("HIPPO_SCENE");
        for (int i = 0; i < 60; ++i) frame();
        game::core::Game::Instance().GetManager<game::core::ISceneManager>()->StartLoadingNewScene(
            game::core::ISceneManager::GameScene::HIPPO_SCENE);
        while (world_.activeScene().name != "HIPPO_SCENE" && j.frames < 2000) frame();
        // The hippo's fade from black starts after a second, then the first tools come.
        for (int i = 0; i < 150; ++i) frame();
        return j;
    }

  private:
    testing_support::TestWorld world_{1.0 / 60.0};
    engine::PrefsStore prefs_;
    engine::ImageCatalog catalog_;
    engine::OffscreenTarget target_{1280, 720, catalog_};
    engine::RenderSystem render_{world_, catalog_, &target_.renderer()};
};

void Measure(benchmark::State& state, bool worker) {
    Journey worst;
    long iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto change = std::make_unique<SceneChange>(worker);
        if (!change->ok() || !change->Boot()) {
            state.SkipWithError("the game did not boot into its main menu");
            return;
        }
        state.ResumeTiming();
        Journey j = change->Run();
        state.PauseTiming();
        change.reset();
        state.ResumeTiming();
        worst.longestMs = std::max(worst.longestMs, j.longestMs);
        worst.frames = std::max(worst.frames, j.frames);
        worst.held = std::max(worst.held, j.held);
        ++iterations;
    }
    state.counters["longest_ms"] = worst.longestMs;
    state.counters["frames"] = double(worst.frames);
    state.counters["held"] = double(worst.held);
}

void BM_SceneChangeAtOnce(benchmark::State& state) {
    Measure(state, false);
}

void BM_SceneChangeWorker(benchmark::State& state) {
    Measure(state, true);
}

}  // namespace

BENCHMARK(BM_SceneChangeAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneChangeWorker)->Unit(benchmark::kMillisecond);
