#pragma once
// The game's window: 1280 x 720 by default, resizable, the 16:9 view letterboxed in it, F11
// toggles full screen, F12 writes a screenshot. Accelerated rendering with vsync, falling back
// to SDL's software renderer when there is no GPU (or when asked).
//
// Events (PumpEvents, once per frame before the world's frame):
//   resize          the drawable size becomes the render target; the world's screen and
//                   canvas follow the viewport
//   mouse / finger  the primary pointer (WindowPointer), queued for the next input phase
//   focus lost      Application focus false and paused; focus back: focus and resumed
//   minimised       Application goes to the background (paused, unfocused); restored:
//                   foreground
//   close           Application::Quit
// Rendering happens in the world's render phase (the window's RenderSystem); Present shows
// it, after writing a screenshot that F12 or RequestScreenshot asked for. The first window
// starts SDL's video for the whole process. Sprites are rasterised on a worker thread, the
// next scene's while the current one still shows; the fades that uncover a scene wait for
// them (SpriteReadiness), so no frame stalls on an SVG. A frame that would draw the same
// picture again is not drawn nor presented (the window keeps showing it); an exposed window
// or a screenshot draws afresh.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/QueuedPointerSource.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/WindowPointer.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

class World;
class ImageCatalog;

class SdlWindow {
  public:
    struct Options {
        int width = 1280, height = 720;
        std::string title = "Dentist";
        bool software = false;      // skip the accelerated renderer
        std::string screenshotDir;  // where F12 writes (empty: the working folder)
        // Pictures are rasterised on a worker thread and the coming scenes' ahead (see
        // SdlImageCache); the world's SpriteReadiness asks this window's renderer.
        bool rasteriseOnWorker = true;
    };

    // Null, with the reason logged, when no window can be opened (no display).
    static std::unique_ptr<SdlWindow> Open(World& world, ImageCatalog& catalog,
                                           const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PumpEvents();
    // Shows the frame drawn in the last render phase.
    void Present();
    // Draws the world as it is now (used while the game is paused and nothing runs).
    void Redraw();

    // The next Present writes a PNG to this path (empty: a numbered file in the screenshot
    // folder).
    void RequestScreenshot(std::string path = {});
    // The path of the last screenshot written (empty before the first).
    const std::string& lastScreenshot() const { return lastShot_; }
    // Reads back what the last render phase drew.
    PngFile::Image ReadPixels() const;

    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    bool minimised() const { return minimised_; }
    bool accelerated() const { return accelerated_; }
    // The renderer waits for the display's refresh when it presents.
    bool vsync() const { return vsync_; }
    // The display's refresh rate (60 when it does not say).
    double refreshHz() const;
    // Frames drawn and presented (the rest showed the same picture on).
    long presented() const { return presented_; }
    SDL_Window* sdlWindow() const { return window_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }
    RenderSystem& renderSystem() { return *system_; }
    SdlRenderer& renderer() { return *renderer_; }

  private:
    SdlWindow(World& world, const Options& options);
    void UpdateTargetSize();
    void HandleWindowEvent(const SDL_WindowEvent& e);

    World& world_;
    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<RenderSystem> system_;
    QueuedPointerSource pointerQueue_;
    WindowPointer pointer_{pointerQueue_};
    bool fullscreen_ = false;
    bool minimised_ = false;
    bool accelerated_ = false;
    bool vsync_ = false;
    long presented_ = 0;
    bool shotPending_ = false;
    std::string shotPath_;
    std::string lastShot_;
    int shotCount_ = 0;
};

}  // namespace engine
