#include "app/AppRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/Autoplay.h"
#include "app/GameDriver.h"
#include "app/GameState.h"
#include "app/HeadlessPictures.h"
#include "app/InputScript.h"
#include "app/TraceRecorder.h"
#include "app/WindowRun.h"
#include "engine/backend/RenderSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessLinkOpener.h"
#include "engine/prefs/PrefsStore.h"

namespace app {

namespace {
// A new seed for each window run, so the parent gate's questions differ from launch to launch.
uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}
}  // namespace

AppRun::AppRun(const AppOptions& options) : options_(options) {
    engine::Random::Shared().Seed(options_.seed.value_or(1));
    prefs_ = std::make_unique<engine::PrefsStore>(options_.dataDir.empty()
                                                      ? engine::DefaultDataDir()
                                                      : std::filesystem::path(options_.dataDir));
    engine::PlayerPrefs::Install(prefs_.get());
    world_ = std::make_unique<engine::World>();
    runner_ = std::make_unique<FrameRunner>(*world_, options_.dt);
}

AppRun::~AppRun() {
    // What plays the game goes before the world, the world before the player's data.
    autoplay_.reset();
    driver_.reset();
    runner_.reset();
    input_.reset();
    trace_.reset();
    pictures_.reset();
    window_.reset();
    world_.reset();
    engine::PlayerPrefs::Install(nullptr);
}

std::optional<int> AppRun::Open() {
    const char* display = std::getenv("DISPLAY");
    const AppOptions& o = options_;
    bool headless = o.headless || o.driver || o.autoplay || !display || !*display;
    if (!o.headless && !o.driver && !o.autoplay && headless)
        engine::Log::Info("No display found: running a headless demo");
    // The window comes before the first scene, so its screen size and sound output are
    // there when the scene starts; without one the run goes on headless.
    if (!headless) {
        window_ = WindowRun::Open(*world_, o);
        if (!window_ && o.softwareRender) {
            // The window's own way of drawing was asked for: without a window that is no run.
            engine::Log::Error("No window could be opened, and --software-render needs a window");
            return 1;
        }
        if (!window_) engine::Log::Info("No window could be opened: running headless");
    }
    if (window_) {
        // A child who watched a grown-up answer the gate cannot repeat the taps next launch;
        // the seed is told so a report can be replayed with --seed.
        const uint64_t seed = o.seed ? *o.seed : EntropySeed();
        engine::Random::Shared().Seed(seed);
        engine::Log::Info("Random seed " + std::to_string(seed) + " (replay with --seed " +
                          std::to_string(seed) + ")");
    }
    if (!window_) {
        pictures_ = HeadlessPictures::Make(*world_, o, o.driver);
        if (!pictures_ && (o.driver || o.screenshotEvery || !o.screenshotAt.empty())) return 1;
        // The driver's output holds its answers only.
        if (pictures_ && o.driver) pictures_->TellTo(stderr);
        // Without pictures the game still plays on a screen of the asked shape.
        if (!pictures_ && o.width > 0 && o.height > 0)
            engine::RenderSystem::ApplyScreen(*world_, o.width, o.height);
    }
    trace_ = std::make_unique<TraceRecorder>(*world_, *prefs_, o.trace);
    if (!trace_->ok()) return 1;
    auto& platform = world_->Service<engine::Application>();
    // Without a window nobody is there to see a link: it is recorded, never opened.
    if (!window_) platform.SetLinkOpener(std::make_shared<engine::HeadlessLinkOpener>());
    if (o.offline) platform.SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (!o.input.empty()) {
        std::string error;
        auto script = InputScript::Load(o.input, &error);
        if (!script) {
            engine::Log::Error(error);
            return 2;
        }
        input_ = std::make_unique<InputScript>(std::move(*script));
    }
    return std::nullopt;
}

void AppRun::TellAsItGoes() {
    // A plain headless run tells what happened as it goes: scenes, states, phases, parts.
    trace_->AddListener(
        {"scene", "state", "phase", "part", "end_panel"}, [](const nlohmann::json& e) {
            std::string ev = e.value("ev", "");
            nlohmann::json rest = e;
            rest.erase("ev");
            rest.erase("frame");
            rest.erase("t");
            std::printf("[%8.2f s] %-9s %s\n", e.value("t", 0.0), ev.c_str(), rest.dump().c_str());
        });
}

void AppRun::StartDriver() {
    driver_ = std::make_unique<GameDriver>(*world_, *trace_, *runner_);
    driver_->SetStateHook(AddGameState);
    // {"cmd": "screenshot", "name": "end.png"}: the current frame into --out.
    driver_->AddCommand("screenshot", [this](const nlohmann::json& c) {
        if (!c.contains("name") || !c["name"].is_string())
            return nlohmann::json{{"ok", false}, {"error", "missing \"name\""}};
        std::string why;
        std::string path = pictures_->WriteNow(c["name"].get<std::string>(), &why);
        if (path.empty()) return nlohmann::json{{"ok", false}, {"error", why}};
        return nlohmann::json{{"ok", true}, {"path", path}};
    });
}

bool AppRun::Boot() {
    const auto& list = world_->buildList();
    if (list.empty()) {
        engine::Log::Error("assets/scenes/build.json lists no scene");
        return false;
    }
    const std::string& scene = options_.scene;
    if (!scene.empty() && std::find(list.begin(), list.end(), scene) == list.end()) {
        std::string names;
        for (const auto& name : list) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Error(
            "No scene named \"" + scene +
            "\" in the build list (assets/scenes/build.json); the scenes are: " + names);
        return false;
    }
    if (!world_->LoadSceneNow(list.front())) return false;
    if (scene.empty() || scene == list.front()) return true;
    // The start scene's first frame makes the objects that live for the whole run.
    world_->Frame(options_.dt);
    return world_->LoadSceneNow(scene);
}

void AppRun::Plug() {
    if (input_) runner_->AddBeforeFrame([this](double dt) { ApplyDueInput(*input_, *world_, dt); });
    if (autoplay_) {
        runner_->AddBeforeFrame([this](double) { autoplay_->BeforeFrame(); });
        runner_->StopWhen([this] { return autoplay_->finished(); });
    }
    if (pictures_) runner_->AddAfterFrame([this] { return pictures_->AfterFrame(); });
    if (window_) window_->PlugInto(*runner_);
    // A scene that cannot start has told why on the log; the window plays on in the waiting
    // room, a run without one has failed.
    if (!window_)
        runner_->AddAfterFrame([this] {
            return !world_->Service<engine::Application>().TakeStartFailure().has_value();
        });

    if (driver_) return;  // the driver runs each frame it is asked for
    if (autoplay_) {
        // A whole round of every animal takes minutes of game time; --seconds caps it.
        runner_->LimitSeconds(options_.seconds.value_or(3600.0));
    } else if (window_) {
        if (options_.frames) runner_->LimitFrames(*options_.frames);
        if (options_.seconds) runner_->LimitSeconds(*options_.seconds);
    } else {
        long frames = options_.frames.value_or(0);
        if (!options_.frames) {
            // Long enough for every listed picture, and the frame that takes the last one.
            double last = pictures_ ? pictures_->lastListed() : 0.0;
            double seconds = options_.seconds.value_or(std::max(5.0, last));
            frames = static_cast<long>(seconds / options_.dt + 0.5);
            if (!options_.seconds && last > 0) ++frames;
        }
        runner_->LimitFrames(frames);
    }
}

int AppRun::Finish(FrameRunner::End end) {
    if (end == FrameRunner::End::Failed) return 1;
    if (window_) return 0;
    if (autoplay_) {
        if (!autoplay_->finished()) {
            std::printf("autoplay ran out of time (%.0f s)\n", options_.seconds.value_or(3600.0));
            return 1;
        }
        return autoplay_->exitCode();
    }
    std::printf("Ran %ld frames (%.2f game seconds) of %s; %zu root objects\n", runner_->frames(),
                world_->time().timeUs / 1e6, world_->activeScene().name.c_str(),
                world_->AllRoots().size());
    return 0;
}

int AppRun::Run() {
    if (auto failed = Open()) return *failed;
    if (!options_.driver && !options_.autoplay) TellAsItGoes();
    // The driver listens from the start, so its first "events" holds the first scene load.
    if (options_.driver) StartDriver();
    if (!Boot()) return 1;
    // The autoplay reads the scene it starts in; in the driver's run it tells on standard error.
    if (options_.autoplay)
        autoplay_ =
            std::make_unique<Autoplay>(*world_, *trace_, options_.driver ? std::cerr : std::cout);
    Plug();
    if (driver_) return driver_->Run(std::cin, std::cout);
    return Finish(runner_->Run());
}

}  // namespace app
