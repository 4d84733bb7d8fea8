#pragma once
// Pictures of a headless run: with --screenshot-every / --screenshot-at, the frame the game
// has just run is drawn through SDL's software renderer onto an off-screen surface of --size
// (1920 x 1080 by default) and written to --out as shot_<frame>.png. The world's screen is
// that size from the start, as in a window of that size. The driver's "screenshot" command
// writes one on request. The pictures show the sandbox services' overlays; headless they take
// no presses (ads close by themselves, the store answers as configured).

#include <cstdio>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/ScreenshotSchedule.h"
#include "app/ServiceOverlays.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"

namespace engine {
class World;
class OffscreenTarget;
}  // namespace engine

namespace app {

class HeadlessPictures {
  public:
    // Null when the options ask for no pictures (and none are to be written on request), or
    // when no off-screen target can be made. The folder is made with the first picture.
    static std::unique_ptr<HeadlessPictures> Make(engine::World& world, const AppOptions& o,
                                                  bool onRequest = false);
    ~HeadlessPictures();

    // Where the line naming each picture written goes (standard output unless told).
    void TellTo(std::FILE* stream) { tell_ = stream; }
    // After each frame: writes a picture when one is due. False when writing failed.
    bool AfterFrame();
    // Writes the current frame to --out/name now. The name is a plain file name ending in
    // ".png" (no folders: the driver's input never picks where files go); returns the path,
    // or empty with *why set.
    std::string WriteNow(const std::string& name, std::string* why);
    // How long the run must last to take every listed picture.
    double lastListed() const { return schedule_.lastListed(); }
    int written() const { return written_; }

  private:
    HeadlessPictures(engine::World& world, const AppOptions& o);
    bool MakeFolder();

    engine::World& world_;
    ScreenshotSchedule schedule_;
    std::string out_;
    engine::ImageCatalog catalog_;
    ServiceOverlays overlays_;
    engine::RenderSystem system_;
    std::unique_ptr<engine::OffscreenTarget> target_;
    int written_ = 0;
    std::FILE* tell_ = stdout;
};

}  // namespace app
