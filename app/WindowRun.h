#pragma once
// The desktop run with a window: the SDL window and renderer, the SDL mixer as the world's
// sound output (the simulated one stays when there is no audio device), and the frame loop
// on real time. While the game is paused (unfocused, minimised) no frame runs, the sounds
// are held and the last picture is redrawn. Ends when the window closes, the game quits, or
// --frames / --seconds run out; --screenshot-every / --screenshot-at write window pictures to
// --out. The sandbox services show over the game and answer the player (ServiceOverlays).

#include <memory>

#include "app/AppOptions.h"
#include "app/ServiceOverlays.h"
#include "engine/backend/ImageCatalog.h"

namespace engine {
class World;
class SdlWindow;
class SdlAudioOut;
}  // namespace engine

namespace app {

class InputScript;

class WindowRun {
  public:
    // Null (the reason logged) when no window can be opened. Call before the first scene
    // loads, so sounds go to the device from the start.
    static std::unique_ptr<WindowRun> Open(engine::World& world, const AppOptions& options);
    ~WindowRun();

    int Run(InputScript* input);
    engine::SdlWindow& window() { return *window_; }

  private:
    WindowRun(engine::World& world, const AppOptions& options);

    engine::World& world_;
    AppOptions options_;
    engine::ImageCatalog catalog_;
    std::shared_ptr<engine::SdlAudioOut> audio_;
    std::unique_ptr<ServiceOverlays> overlays_;
    std::unique_ptr<engine::SdlWindow> window_;
};

}  // namespace app
