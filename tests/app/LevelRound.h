#pragma once
// One animal's level as `dentist --headless --autoplay --scene <level>` plays it, in-process:
// a fresh data folder and game settings, the start scene's first frame (which starts every
// service), then the level's scene, played by the autoplay through the pointer, at a chosen
// picture size and, if asked, with the connection off from the first frame.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Math.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
class Autoplay;
class TraceRecorder;
}  // namespace app

namespace testing_support {

class LevelRound {
  public:
    // Frames of dt seconds (60 Hz unless told).
    LevelRound(engine::Vector2 screen, bool offline, double dt = 1.0 / 60.0);
    ~LevelRound();
    LevelRound(const LevelRound&) = delete;
    LevelRound& operator=(const LevelRound&) = delete;

    // The start scene's first frame, then the level; false when a scene did not load.
    bool Boot(const std::string& scene);
    // Frames until the end panel has been up for `after` seconds, the level's scene is left or
    // the game's frames for maxSeconds have run; `each` looks at every frame. True when the
    // end panel came.
    bool PlayToTheEndPanel(double maxSeconds, double after, const std::function<void()>& each);

    TestWorld& world() { return *world_; }
    engine::Vector2 screen() const { return screen_; }
    // Every trace event from now on.
    void Listen(std::function<void(const nlohmann::json&)> f);
    // The level's reports by type.
    const std::map<std::string, int>& reports() const { return reports_; }
    // What the autoplay told.
    std::string told() const { return told_.str(); }

  private:
    std::filesystem::path dataDir_;
    engine::PrefsStore prefs_;
    engine::Vector2 screen_;
    double dt_;
    std::unique_ptr<TestWorld> world_;
    std::unique_ptr<app::TraceRecorder> trace_;
    std::unique_ptr<app::Autoplay> autoplay_;
    std::ostringstream told_;
    std::string scene_;
    bool endPanel_ = false;
    std::map<std::string, int> reports_;
};

}  // namespace testing_support
