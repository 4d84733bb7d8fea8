#pragma once
// The desktop run with a window: the SDL window and renderer, the SDL mixer as the world's
// sound output (the simulated one stays when there is no audio device), and its part of the
// frame loop (FrameRunner): frames on the window's real-time clock, the window's events before
// each frame, the picture shown after it. While the game is paused (unfocused, minimised) no
// frame runs, the sounds are held and the last picture is redrawn. The run ends when the
// window closes or the game quits (or on the runner's limits); --screenshot-every /
// --screenshot-at write window pictures to --out. The sandbox services show over the game and
// answer the player (ServiceOverlays). When the window closes, one line tells how many frames
// it showed and the longest of them (from one shown picture to the next, held stretches
// left out) with the scene it was in, and how many it drew (a frame where nothing changed
// shows the last picture on). Frames start at most once per display refresh (FrameLimiter),
// whether or not the renderer waits for vsync, so an idle menu costs little.

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/ScreenshotSchedule.h"
#include "app/ServiceOverlays.h"
#include "engine/backend/FrameLimiter.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/sdl/SdlClock.h"

namespace engine {
class World;
class SdlWindow;
class SdlAudioOut;
}  // namespace engine

namespace app {

class FrameRunner;

class WindowRun {
  public:
    // Null (the reason logged) when no window can be opened. Call before the first scene
    // loads, so sounds go to the device from the start.
    static std::unique_ptr<WindowRun> Open(engine::World& world, const AppOptions& options);
    ~WindowRun();

    // Puts the window's clock, events, pause and pictures into the runner.
    void PlugInto(FrameRunner& runner);
    engine::SdlWindow& window() { return *window_; }

  private:
    WindowRun(engine::World& world, const AppOptions& options);
    bool Hold();
    // Waits (taking the window's events) until the next frame's slot.
    void Pace();
    bool AfterFrame();

    engine::World& world_;
    AppOptions options_;
    engine::ImageCatalog catalog_;
    std::shared_ptr<engine::SdlAudioOut> audio_;
    std::unique_ptr<ServiceOverlays> overlays_;
    std::unique_ptr<engine::SdlWindow> window_;
    engine::SdlClock clock_;
    engine::FrameLimiter limiter_;
    ScreenshotSchedule shots_;
    int shotCount_ = 0;
    // Frame times from picture to picture.
    double lastShown_ = -1;  // below 0: none since the last held stretch
    double longest_ = 0;
    long shown_ = 0, longestAt_ = 0;
    std::string longestScene_;
};

}  // namespace app
