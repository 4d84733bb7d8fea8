/*
 * Drives the hippo level so that a run can be repeated: PlayTo lets the autoplay play while Tape
 * records the pointer's actions by frame, and PlayBack has Player deliver such a tape at the same
 * frames. Boot has to come first, as it loads the scenes. The world uses the preferences and these
 * use the data folder, so teardown runs opposite to construction.
 */
#include "perf/HippoRun.h"

#include <sstream>

#include "app/Autoplay.h"
#include "app/FrameRunner.h"
#include "app/TraceRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/PointerInput.h"

namespace testing_support {

// Notes the actions the sources before it (the autoplay's script) deliver, with their frame.
class HippoRun::Tape : public engine::PointerSource {
  public:
    explicit Tape(std::vector<engine::PointerAction>& tape) : tape_(tape) {}
    void Poll(const engine::World& world, std::vector<engine::PointerAction>& due) override {
        auto frame = static_cast<int64_t>(world.time().frameCount);
        for (const auto& a : due) tape_.push_back(a.AtFrame(frame));
    }

  private:
    std::vector<engine::PointerAction>& tape_;
};

// Delivers each taped action in its frame.
class HippoRun::Player : public engine::PointerSource {
  public:
    explicit Player(std::vector<engine::PointerAction> tape) : tape_(std::move(tape)) {}
    void Poll(const engine::World& world, std::vector<engine::PointerAction>& due) override {
        auto frame = static_cast<int64_t>(world.time().frameCount);
        // An action whose frame has passed is dropped, not delivered late: one taped for frame 10
        // is skipped when the world is already at 12.
        while (next_ < tape_.size() && tape_[next_].atFrame <= frame) {
            if (tape_[next_].atFrame == frame) due.push_back(tape_[next_]);
            ++next_;
        }
    }

  private:
    std::vector<engine::PointerAction> tape_;
    size_t next_ = 0;
};

HippoRun::HippoRun() : dataDir_(MakeTempDir("hippo-run")) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Random::Shared().Seed(3);
    prefs_ = std::make_unique<engine::PrefsStore>(dataDir_);
    engine::PlayerPrefs::Install(prefs_.get());
    world_ = std::make_unique<TestWorld>(1.0 / 60.0);
}

// The player leaves the pointer while the world still exists, the world goes before its
// preferences, and the folder is deleted last. The error_code overload keeps a failed removal from
// throwing out of the destructor.
HippoRun::~HippoRun() {
    if (player_) world_->Service<engine::PointerInput>().RemoveSource(player_.get());
    world_.reset();
    engine::PlayerPrefs::Install(nullptr);
    prefs_.reset();
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool HippoRun::Boot() {
    const auto& list = world_->buildList();
    if (list.empty() || !world_->LoadSceneNow(list.front())) return false;
    world_->Frame(world_->dt());
    return world_->LoadSceneNow("HIPPO_SCENE");
}

bool HippoRun::PlayTo(const std::string& phase, double maxSeconds) {
    auto& pointer = world_->Service<engine::PointerInput>();
    Tape tape(tape_);
    pointer.AddSource(&tape);
    bool reached = false;
    {
        // Scoped so that the trace and the autoplay are gone before the closing frame below. The
        // loop ends at the phase or after maxSeconds / dt frames, about 24000 for 400 seconds.
        app::TraceRecorder trace(*world_, *prefs_, "");
        std::ostringstream told;
        app::Autoplay autoplay(*world_, trace, told);
        trace.AddListener([&](const nlohmann::json& e) {
            if (e.value("ev", "") == "phase" && e.value("name", "") == phase) reached = true;
        });
        app::FrameRunner runner(*world_, world_->dt());
        runner.AddBeforeFrame([&](double) { autoplay.BeforeFrame(); });
        auto frames = static_cast<long>(maxSeconds / world_->dt());
        for (long i = 0; i < frames && !reached; ++i) runner.Step();
    }
    // A pointer left down gets a release, which the extra frame delivers while the tape is still
    // attached, so that it can be recorded too.
    if (pointer.held())
        pointer.script().Push(
            engine::PointerAction::Release(pointer.position(), engine::PointerSpace::Screen));
    world_->Frame(world_->dt());
    pointer.RemoveSource(&tape);
    return reached;
}

void HippoRun::PlayBack(const std::vector<engine::PointerAction>& tape) {
    auto& pointer = world_->Service<engine::PointerInput>();
    // The old player must be detached first: the assignment below destroys it, and the pointer was
    // given only its raw address.
    if (player_) pointer.RemoveSource(player_.get());
    player_ = std::make_unique<Player>(tape);
    pointer.AddSource(player_.get());
}

}  // namespace testing_support
