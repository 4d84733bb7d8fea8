/*
 * Opens the game's window and connects it to the world: SDL events become application state and
 * pointer input, and rendered frames become what the screen shows. Open builds the SDL window, its
 * renderer, the sprite cache's worker and the render system in that order, and the destructor
 * takes them down in reverse. Each turn of the main loop pumps events, lets the world render, then
 * calls Present. Present relies on the renderer's drew() to tell whether the back buffer holds a
 * new picture.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/SpriteRasterWorker.h"
#include "engine/core/Log.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {
// Whether windows of this SDL video driver are shown on a screen.
bool OnAScreen(const char* driver) {
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(World& world, ImageCatalog& catalog,
                                           const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to windows nobody sees (and that cost a lot to draw):
    // no window then, unless SDL_VIDEODRIVER asked for exactly that.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && !OnAScreen(driver)) {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // A substring search, since SDL_VIDEODRIVER may hold a comma-separated list: "x11,dummy"
        // counts as asking for dummy.
        if (!asked || !std::strstr(asked, driver)) {
            const char* display = std::getenv("DISPLAY");
            Log::Warning(
                Str("No window: no display can be reached (DISPLAY=", display ? display : "",
                    "); SDL offers only its \"", driver, "\" video driver"));
            // Balances the SDL_InitSubSystem call above, as no window is going to use the video
            // system.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
    }
    // From here on w owns whatever has been created, so each early return lets the destructor
    // release just the parts that exist.
    std::unique_ptr<SdlWindow> w(new SdlWindow(world, options));
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    if (!options.software) {
        w->sdl_ = SDL_CreateRenderer(w->window_, -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        w->accelerated_ = w->sdl_ != nullptr;
    }
    // Reached when software was asked for and also when the accelerated renderer could not be
    // created; accelerated_ stays false in both cases.
    if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdl_) {
        Log::Warning(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->sdl_, &info);
    Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?"));
    // Read back from the renderer instead of assumed, because vsync was only a request and the
    // software renderer is created without it.
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdl_, catalog);
    w->renderer_->SkipUnchanged(true);
    if (options.rasteriseOnWorker) {
        w->renderer_->images().UseWorker(std::make_unique<SpriteRasterWorker>());
        // The world now holds a plain pointer into this window's renderer, which the destructor
        // has to withdraw.
        world.Service<SpriteReadiness>().SetPreparer(&w->renderer_->images());
    }
    w->system_ = std::make_unique<RenderSystem>(world, catalog, w->renderer_.get());
    w->UpdateTargetSize();
    world.Service<PointerInput>().AddSource(&w->pointerQueue_);
    return w;
}

SdlWindow::SdlWindow(World& world, const Options& options) : world_(world), options_(options) {}

SdlWindow::~SdlWindow() {
    // system_ exists only if Open got as far as adding the pointer source, so it tells whether
    // there is one to remove.
    if (system_) world_.Service<PointerInput>().RemoveSource(&pointerQueue_);
    auto& readiness = world_.Service<SpriteReadiness>();
    // Cleared only while it still points at this window's cache, so a preparer set later by
    // someone else is left in place.
    if (renderer_ && readiness.preparer() == &renderer_->images()) readiness.SetPreparer(nullptr);
    // The order matters: the render system holds a raw pointer to the renderer, and the renderer's
    // caches hold textures that belong to sdl_, so each goes before what it depends on.
    system_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up for the rest of the process: the display libraries it loaded keep
    // what they allocated, instead of being unloaded under it.
}

void SdlWindow::UpdateTargetSize() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdl_, &dw, &dh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (dw < 1 || dh < 1) return;  // minimised
    system_->SetTargetSize(dw, dh);
    renderer_->images().SetViewport(system_->viewport());
    // Mouse events come in window units while the viewport is in drawable pixels. On a high-DPI
    // display with 2560 pixels for a window 1280 wide, the factor is 2.
    pointer_.SetViewport(system_->viewport(), ww > 0 ? float(dw) / float(ww) : 1.0f);
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    auto& app = world_.Service<Application>();
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateTargetSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app.SetFocus(false);
            app.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus arriving while the window is still minimised must not resume a game that is in
            // the background; the restore event brings it back.
            if (minimised_) break;
            app.SetFocus(true);
            app.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            app.SetAppState(AppState::Background);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A window can be maximised without having been minimised, so the application state
            // changes only when the flag was set.
            if (minimised_) {
                minimised_ = false;
                app.SetAppState(AppState::Foreground);
            }
            UpdateTargetSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What was on screen may be gone (covered, uncovered): the next frame draws.
            renderer_->Invalidate();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            app.Quit();
            break;
        default:
            break;
    }
}

void SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world_.Service<Application>().Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID == windowId()) HandleWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
                // Without this, holding F11 down would keep switching full screen on and off.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen_);
                if (e.key.keysym.sym == SDLK_F12) RequestScreenshot();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer_.Press(float(e.button.x), float(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                pointer_.Move(float(e.motion.x), float(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer_.Release(float(e.button.x), float(e.button.y));
                break;
            default:
                break;  // fingers arrive as the mouse too (SDL's touch-mouse events)
        }
    }
}

void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Full screen refused: ") + SDL_GetError());
        return;
    }
    // Recorded only once SDL has accepted the change, so a refusal leaves the flag matching the
    // window. The target size is then updated at once, without waiting for a resize event.
    fullscreen_ = on;
    UpdateTargetSize();
}

// Only notes the wish; the work is done in Present. A second request before then replaces the
// first path.
void SdlWindow::RequestScreenshot(std::string path) {
    shotPending_ = true;
    shotPath_ = std::move(path);
}

PngFile::Image SdlWindow::ReadPixels() const {
    PngFile::Image img;
    int w = system_->targetWidth(), h = system_->targetHeight();
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * size_t(h));
    // The last argument is the length of a row in bytes, four per pixel. It reads the back buffer,
    // so it has to run before SDL_RenderPresent, after which SDL no longer guarantees the
    // contents.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), w * 4) !=
        0) {
        Log::Warning(std::string("Cannot read the window back: ") + SDL_GetError());
        img.pixels.assign(img.pixels.size(), 0xFF000000u);
    }
    // The alpha of the render target means nothing on screen, so every pixel is made opaque;
    // otherwise the PNG could come out partly transparent.
    for (uint32_t& p : img.pixels) p |= 0xFF000000u;
    return img;
}

double SdlWindow::refreshHz() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void SdlWindow::Present() {
    // When the last frame was skipped, the back buffer may not hold the visible picture.
    // Invalidate is needed first, or Render would skip the unchanged frame again.
    if (shotPending_ && !renderer_->drew()) {
        // The picture to read back is the one on screen: draw it again into the frame.
        renderer_->Invalidate();
        system_->Render();
    }
    if (shotPending_) {
        // Cleared before the file is written, so a failed save is not tried again on every frame.
        shotPending_ = false;
        std::string path = shotPath_;
        if (path.empty()) {
            char name[64];
            // Counts only shots without a path of their own, starting at window_001.png.
            std::snprintf(name, sizeof name, "window_%03d.png", ++shotCount_);
            std::filesystem::path dir = options_.screenshotDir.empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(options_.screenshotDir);
            path = (dir / name).string();
        }
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        // The error code keeps a folder that cannot be made from throwing; the save below then
        // decides the outcome.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (PngFile::Save(path, ReadPixels())) {
            lastShot_ = path;
            Log::Info("Screenshot " + path);
        }
    }
    // Presenting without a fresh drawing could show stale buffer contents. A frame redrawn for a
    // screenshot passes this test and is presented as usual.
    if (!renderer_->drew()) return;
    SDL_RenderPresent(sdl_);
    ++presented_;
}

// Fills the back buffer only, and may skip an unchanged picture; Present must follow for the
// result to appear.
void SdlWindow::Redraw() {
    system_->Render();
}

}  // namespace engine
