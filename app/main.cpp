// The dentist executable: a window when a display exists, otherwise a headless run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/GameDriver.h"
#include "app/GameState.h"
#include "app/HeadlessPictures.h"
#include "app/InputScript.h"
#include "app/TraceRecorder.h"
#include "app/WindowRun.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"

namespace {

int CheckAssets() {
    engine::World world;
    auto errors = engine::SceneLoader::CheckAll(world);
    for (const auto& e : errors) std::printf("%s\n", e.c_str());
    std::printf("%zu error(s)\n", errors.size());
    return errors.empty() ? 0 : 1;
}

// Loads the first scene of the build; with --scene, runs its first frame (so it creates the
// objects that live for the whole run) and then switches to the asked-for scene.
bool Boot(engine::World& world, const app::AppOptions& o, double dt) {
    const auto& list = world.buildList();
    if (list.empty()) {
        engine::Log::Error("assets/scenes/build.json lists no scene");
        return false;
    }
    if (!o.scene.empty() && !engine::SceneLoader::SceneExists(o.scene)) {
        engine::Log::Error("No scene named \"" + o.scene + "\" (assets/scenes/" + o.scene +
                           ".json)");
        return false;
    }
    if (!world.LoadSceneNow(list.front())) return false;
    if (o.scene.empty() || o.scene == list.front()) return true;
    world.Frame(dt);
    return world.LoadSceneNow(o.scene);
}

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    auto opts = app::ParseOptions(argc, argv, &code);
    if (!opts) return code;
    if (opts->checkAssets) return CheckAssets();

    engine::Random::Shared().Seed(opts->seed);
    engine::PrefsStore prefs(opts->dataDir.empty() ? engine::DefaultDataDir()
                                                   : std::filesystem::path(opts->dataDir));
    engine::PlayerPrefs::Install(&prefs);
    struct Uninstall {
        ~Uninstall() { engine::PlayerPrefs::Install(nullptr); }
    } uninstall;

    const char* display = std::getenv("DISPLAY");
    bool headless = opts->headless || opts->driver || opts->autoplay || !display || !*display;
    if (!opts->headless && !opts->driver && !opts->autoplay && headless)
        engine::Log::Info("No display found: running a headless demo");

    engine::World world;
    // The window comes before the first scene, so its screen size and sound output are
    // there when the scene starts; without one the run goes on headless.
    std::unique_ptr<app::WindowRun> window;
    if (!headless) {
        window = app::WindowRun::Open(world, *opts);
        if (!window) engine::Log::Info("No window could be opened: running headless");
    }
    std::unique_ptr<app::HeadlessPictures> pictures;
    if (!window) {
        pictures = app::HeadlessPictures::Make(world, *opts, opts->driver);
        if (!pictures && (opts->driver || opts->screenshotEvery || !opts->screenshotAt.empty()))
            return 1;
    }
    app::TraceRecorder trace(world, prefs, opts->trace);
    if (!trace.ok()) return 1;
    auto& platform = world.Service<engine::Application>();
    if (opts->offline) platform.SetInternetReachability(engine::NetworkReachability::NotReachable);

    std::optional<app::InputScript> input;
    if (!opts->input.empty()) {
        std::string error;
        input = app::InputScript::Load(opts->input, &error);
        if (!input) {
            engine::Log::Error(error);
            return 2;
        }
    }

    // A plain headless run tells what happened as it goes: scenes, states, phases, parts.
    if (!opts->driver && !opts->autoplay) {
        trace.AddListener([](const nlohmann::json& e) {
            static const std::set<std::string> told = {"scene", "state", "phase", "part",
                                                       "end_panel"};
            std::string ev = e.value("ev", "");
            if (!told.count(ev)) return;
            nlohmann::json rest = e;
            rest.erase("ev");
            rest.erase("frame");
            rest.erase("t");
            std::printf("[%8.2f s] %-9s %s\n", e.value("t", 0.0), ev.c_str(), rest.dump().c_str());
        });
    }
    // The driver listens from the start, so its first "events" holds the first scene load.
    std::unique_ptr<app::GameDriver> driver;
    if (opts->driver) {
        driver = std::make_unique<app::GameDriver>(world, trace, opts->dt);
        driver->SetStateHook(app::AddGameState);
        // {"cmd": "screenshot", "name": "end.png"}: the current frame into --out.
        driver->AddCommand("screenshot", [&pictures](const nlohmann::json& c) {
            if (!c.contains("name") || !c["name"].is_string())
                return nlohmann::json{{"ok", false}, {"error", "missing \"name\""}};
            std::string why;
            std::string path = pictures->WriteNow(c["name"].get<std::string>(), &why);
            if (path.empty()) return nlohmann::json{{"ok", false}, {"error", why}};
            return nlohmann::json{{"ok", true}, {"path", path}};
        });
    }
    if (!Boot(world, *opts, opts->dt)) return 1;
    if (driver) return driver->Run(std::cin, std::cout);
    if (window) return window->Run(input ? &*input : nullptr);

    if (opts->autoplay) {
        app::Autoplay autoplay(world, trace, std::cout);
        // A whole round of every animal takes minutes of game time; --seconds caps it.
        double limit = opts->seconds.value_or(3600.0);
        while (!autoplay.finished() && !platform.quitRequested() &&
               world.Service<engine::Clock>().frameSeconds() < limit) {
            autoplay.BeforeFrame();
            world.Frame(opts->dt);
            if (pictures && !pictures->AfterFrame()) return 1;
        }
        if (!autoplay.finished()) {
            std::printf("autoplay ran out of time (%.0f s)\n", limit);
            return 1;
        }
        return autoplay.exitCode();
    }

    long frames = opts->frames.value_or(0);
    if (!opts->frames) {
        double seconds = opts->seconds.value_or(5.0);
        if (!opts->seconds && pictures) seconds = std::max(seconds, pictures->lastListed());
        frames = static_cast<long>(seconds / opts->dt + 0.5);
        if (pictures && !opts->seconds && pictures->lastListed() > 0) ++frames;
    }
    for (long i = 0; i < frames && !platform.quitRequested(); ++i) {
        if (input) app::ApplyDueInput(*input, world, opts->dt);
        world.Frame(opts->dt);
        if (pictures && !pictures->AfterFrame()) return 1;
    }

    std::printf("Ran %ld frames (%.2f game seconds) of %s; %zu root objects\n", frames,
                world.time().timeUs / 1e6, world.activeScene().name.c_str(),
                world.AllRoots().size());
    return 0;
}
