/*
 * Runs the game in a desktop window by hooking into the frame loop. Open builds the window,
 * switches the services to player control and connects overlays and sound; PlugInto then hands the
 * runner its callbacks. Pace and the event pump come before a frame, Hold replaces it while the
 * game is paused, and AfterFrame presents and times it. The callbacks capture this object's
 * address, so it must outlive the runner's use of them.
 */
#include "app/WindowRun.h"

#include <cmath>
#include <cstdio>

#include "app/FrameRunner.h"
#include "engine/backend/sdl/SdlAudioOut.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/AudioMixer.h"
#include "engine/platform/Application.h"
#include "game/ads/NativeInter.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace app {

WindowRun::WindowRun(engine::World& world, const AppOptions& options)
    : world_(world), options_(options), shots_(options.screenshotEvery, options.screenshotAt) {}

WindowRun::~WindowRun() {
    // Also keeps a run whose Open failed away from its null window_, since shown_ is then still 0.
    // The log line has to come before the reset below.
    if (shown_ > 0)
        engine::Log::Info(engine::Str("Window frames: ", shown_, " (drawn ", window_->presented(),
                                      "), longest ", std::lround(longest_ * 10000.0) / 10.0,
                                      " ms (frame ", longestAt_, ", ", longestScene_, ")"));
    // The window's overlay callback holds a raw pointer to overlays_, so the window goes while
    // they still exist.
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
    // Leaving before the services are changed keeps their settings as they were when no window
    // opens.
    if (!run->window_) return nullptr;
    run->limiter_ = engine::FrameLimiter(run->window_->refreshHz());
    engine::Log::Info(engine::Str("Window frames at most ", std::lround(run->window_->refreshHz()),
                                  " a second", run->window_->vsync() ? " (vsync)" : ""));
    // In the window the player closes ads and answers the store's dialog.
    world.Service<sdk::ads::SandboxAdsService>().SetAutoClose(false);
    game::ads::NativeInter::SetAutoClose(false);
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

void WindowRun::PlugInto(FrameRunner& runner) {
    runner.UseClock(&clock_);
    runner.SetPoll([this] {
        Pace();
        window_->PumpEvents();
    });
    runner.SetHold([this] { return Hold(); });
    runner.AddAfterFrame([this] { return AfterFrame(); });
}

void WindowRun::Pace() {
    // Loops because the wait can end early on a window event; the time left is worked out anew
    // each round.
    for (;;) {
        double wait = limiter_.Wait(clock_.Seconds());
        if (wait <= 0) break;
        // The queue emptied first, so the wait sleeps until the slot or the window's news.
        window_->PumpEvents();
        wait = limiter_.Wait(clock_.Seconds());
        if (wait <= 0) break;
        // Rounded up, since 0.4 ms would otherwise become 0 and the loop would spin without
        // sleeping.
        clock_.WaitForEvents(static_cast<int>(std::ceil(wait * 1000.0)));
    }
    limiter_.FrameStarts(clock_.Seconds());
}

bool WindowRun::Hold() {
    auto& app = world_.Service<engine::Application>();
    // Done before the early return, so the first call after a pause also releases the sounds.
    if (audio_) audio_->HoldAll(app.isPaused());
    // Under an ad the world's frame holds itself and the ad's overlay still moves.
    if (!app.isPaused() || app.isCovered()) return false;
    // Nothing moves while paused; keep the picture and wait for the window's news.
    window_->Redraw();
    window_->Present();
    clock_.WaitForEvents(100);
    // Forgets the last picture, so the pause is not counted as one very long frame.
    lastShown_ = -1;
    return true;
}

bool WindowRun::AfterFrame() {
    if (!shots_.empty() && shots_.Due(world_.time().timeUs / 1e6)) {
        char name[64];
        std::snprintf(name, sizeof name, "/window_shot_%03d.png", ++shotCount_);
        window_->RequestScreenshot(options_.out + name);
    }
    window_->Present();
    double now = clock_.Seconds();
    // The first picture after the start or a pause has no predecessor and only sets lastShown_.
    if (lastShown_ >= 0 && now - lastShown_ > longest_) {
        longest_ = now - lastShown_;
        longestAt_ = long(world_.time().frameCount);
        longestScene_ = world_.activeScene().name;
    }
    lastShown_ = now;
    ++shown_;
    return true;
}

}  // namespace app
