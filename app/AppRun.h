#pragma once
// One run of the executable from its parsed options: the world and the player's data, the
// window or the headless pictures, the trace, and whichever of the input script, the autoplay
// and the driver were asked for, all plugged into one FrameRunner.
//
// Exit codes: 0 done; 1 the run failed (no scene, a picture or trace could not be written,
// the autoplay got stuck or ran out of time); 2 the input script cannot be read.

#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/FrameRunner.h"

namespace engine {
class World;
class PrefsStore;
}  // namespace engine

namespace app {

class Autoplay;
class GameDriver;
class HeadlessPictures;
class InputScript;
class TraceRecorder;
class WindowRun;

class AppRun {
  public:
    explicit AppRun(const AppOptions& options);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    int Run();

  private:
    // Opens what shows the game and what records it; an exit code when that fails.
    std::optional<int> Open();
    void StartDriver();
    void TellAsItGoes();
    // Loads the first scene of the build (and then --scene, after one frame).
    bool Boot();
    void Plug();
    int Finish(FrameRunner::End end);

    AppOptions options_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<WindowRun> window_;
    std::unique_ptr<HeadlessPictures> pictures_;
    std::unique_ptr<TraceRecorder> trace_;
    std::unique_ptr<InputScript> input_;
    std::unique_ptr<FrameRunner> runner_;
    std::unique_ptr<GameDriver> driver_;
    std::unique_ptr<Autoplay> autoplay_;
};

}  // namespace app
