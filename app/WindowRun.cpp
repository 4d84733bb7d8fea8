#include "app/WindowRun.h"

#include <cstdio>

#include <SDL.h>

#include "app/InputScript.h"
#include "app/ScreenshotSchedule.h"
#include "engine/backend/sdl/SdlAudioOut.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/media/AudioMixer.h"
#include "engine/platform/Application.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace app {

WindowRun::WindowRun(engine::World& world, const AppOptions& options)
    : world_(world), options_(options) {}

WindowRun::~WindowRun() {
    window_.reset();
    if (audio_) world_.Service<engine::AudioMixer>().SetOutput(nullptr);
}

std::unique_ptr<WindowRun> WindowRun::Open(engine::World& world, const AppOptions& options) {
    std::unique_ptr<WindowRun> run(new WindowRun(world, options));
    engine::SdlWindow::Options wo;
    if (options.width > 0) wo.width = options.width;
    if (options.height > 0) wo.height = options.height;
    wo.software = options.softwareRender;
    wo.screenshotDir = options.out;
    run->window_ = engine::SdlWindow::Open(world, run->catalog_, wo);
    if (!run->window_) return nullptr;
    // In the window the player closes ads and answers the store's dialog.
    world.Service<sdk::ads::SandboxAdsService>().SetAutoClose(false);
    world.Service<engine::Clock>().UseSystemClock(true);
    world.Service<sdk::purchasing::SandboxPurchasingService>().SetInteractive(true);
    run->overlays_ = std::make_unique<ServiceOverlays>(world, true);
    run->window_->renderSystem().builder().SetOverlay(
        [o = run->overlays_.get()](const engine::Viewport& vp,
                                   std::vector<engine::DrawCommand>& out) { o->Draw(vp, out); });
    run->audio_ = engine::SdlAudioOut::Open();
    if (run->audio_) world.Service<engine::AudioMixer>().SetOutput(run->audio_);
    return run;
}

int WindowRun::Run(InputScript* input) {
    auto& app = world_.Service<engine::Application>();
    ScreenshotSchedule shots(options_.screenshotEvery, options_.screenshotAt);
    long frameLimit = options_.frames.value_or(-1);
    double secondsLimit = options_.seconds.value_or(-1);
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    int shotCount = 0;
    while (!app.quitRequested()) {
        window_->PumpEvents();
        if (app.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        if (audio_) audio_->HoldAll(app.isPaused());
        if (app.isPaused() && !app.isCovered()) {  // under an ad the world's frame holds itself
            // Nothing moves while paused; keep the picture and wait for the window's news.
            window_->Redraw();
            window_->Present();
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        if (input) ApplyDueInput(*input, world_, dt);
        world_.Frame(dt);
        ++frames;
        if (!shots.empty() && shots.Due(world_.time().timeUs / 1e6)) {
            char name[64];
            std::snprintf(name, sizeof name, "/window_shot_%03d.png", ++shotCount);
            window_->RequestScreenshot(options_.out + name);
        }
        window_->Present();
        if (frameLimit >= 0 && frames >= frameLimit) break;
        if (secondsLimit >= 0 && world_.Service<engine::Clock>().frameSeconds() >= secondsLimit)
            break;
    }
    return 0;
}

}  // namespace app
