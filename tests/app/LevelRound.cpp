/*
 * Sets up a world with its own saved data, fixed random seed and default game settings, then lets
 * the autoplay play one level in it. Boot must succeed before PlayToTheEndPanel, which uses the
 * autoplay that Boot makes. A trace listener notes the end panel and counts reports while the
 * frames run. Preferences, settings and log level are shared by the process, so the destructor
 * puts them back.
 */
#include "app/LevelRound.h"

#include "app/Autoplay.h"
#include "app/TraceRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "game/ads/GameConfig.h"

namespace testing_support {

LevelRound::LevelRound(engine::Vector2 screen, bool offline, double dt)
    : dataDir_(MakeTempDir("level-round")), prefs_(dataDir_), screen_(screen), dt_(dt) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Random::Shared().Seed(3);
    game::ads::GameConfig::RestoreDefaults();
    engine::PlayerPrefs::Install(&prefs_);
    world_ = std::make_unique<TestWorld>(dt);
    world_->Service<engine::Screen>().SetSize(static_cast<int>(screen.x),
                                              static_cast<int>(screen.y));
    world_->Service<engine::CanvasSystem>().SetScreenSize(screen);
    if (offline)
        world_->Service<engine::Application>().SetInternetReachability(
            engine::NetworkReachability::NotReachable);
    trace_ = std::make_unique<app::TraceRecorder>(*world_, prefs_, "");
    // Listening starts before any scene loads, so events of the start scene count too.
    trace_->AddListener([this](const nlohmann::json& e) {
        const std::string ev = e.value("ev", "");
        if (ev == "end_panel") endPanel_ = true;
        if (ev == "report") ++reports_[e.value("type", "")];
    });
}

// The autoplay refers to the trace and the world, and the trace to the world, so they go in that
// order. The preferences are uninstalled before prefs_ itself dies.
LevelRound::~LevelRound() {
    autoplay_.reset();
    trace_.reset();
    world_.reset();
    engine::PlayerPrefs::Install(nullptr);
    game::ads::GameConfig::RestoreDefaults();
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void LevelRound::Listen(std::function<void(const nlohmann::json&)> f) {
    trace_->AddListener(std::move(f));
}

bool LevelRound::Boot(const std::string& scene) {
    scene_ = scene;
    const auto& list = world_->buildList();
    if (list.empty() || !world_->LoadSceneNow(list.front())) return false;
    world_->Step();
    if (!world_->LoadSceneNow(scene)) return false;
    autoplay_ = std::make_unique<app::Autoplay>(*world_, *trace_, told_);
    return true;
}

// A tail of -1 means no end panel yet. With after 0.5 and 60 Hz frames it becomes 30 when the
// panel comes and drops to 29 in that same frame; at 0 the loop ends.
bool LevelRound::PlayToTheEndPanel(double maxSeconds, double after,
                                   const std::function<void()>& each) {
    const long frames = static_cast<long>(maxSeconds / dt_);
    long tail = -1;
    for (long i = 0; i < frames && tail != 0; ++i) {
        autoplay_->BeforeFrame();
        world_->Step();
        // Checked before each(), so the callback never looks at another scene.
        if (world_->activeScene().name != scene_) break;
        if (each) each();
        if (endPanel_ && tail < 0) tail = static_cast<long>(after / dt_);
        if (tail > 0) --tail;
    }
    return endPanel_;
}

}  // namespace testing_support
