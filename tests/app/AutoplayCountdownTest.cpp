// The level countdown against our quickest player: the autoplay plays each animal about as fast
// as its tools allow and keeps three stars; the same child resting its hand 60 s at a step,
// with the tool lying ready on its table, loses those 60 s and gets two; one that rests until
// the countdown has run out sees -1 and no star. The game runs as `dentist --headless` runs
// it: the start scene's first frame (every service started), then the level.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "app/Autoplay.h"
#include "app/FrameRunner.h"
#include "app/TraceRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace {

struct Ending {
    bool shown = false;
    int remaining = 0;
    int stars = -1;
    double restedSeconds = 0;  // how long the hand actually rested
    std::string told;          // what the autoplay printed
};

class CountdownPlay : public ::testing::Test {
  protected:
    CountdownPlay() : dataDir_(testing_support::MakeTempDir("countdown")) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Random::Shared().Seed(3);
        prefs_ = std::make_unique<engine::PrefsStore>(dataDir_);
        engine::PlayerPrefs::Install(prefs_.get());
    }
    ~CountdownPlay() override {
        engine::PlayerPrefs::Install(nullptr);
        prefs_.reset();
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Plays the level to its end panel; at step `restAt` (the progress step's index), once
    // its tool is ready to be taken, the hand rests `restSeconds` before it reaches for it.
    Ending Play(const char* scene, int restAt = -1, double restSeconds = 0) {
        Ending end;
        testing_support::TestWorld world(1.0 / 60.0);
        const auto& list = world.buildList();
        if (list.empty() || !world.LoadSceneNow(list.front())) return end;
        world.Frame(world.dt());
        if (!world.LoadSceneNow(scene)) return end;

        app::TraceRecorder trace(world, *prefs_, "");
        std::ostringstream told;
        app::Autoplay autoplay(world, trace, told);
        int step = -1;
        trace.AddListener([&](const nlohmann::json& e) {
            const std::string ev = e.value("ev", "");
            if (ev == "step") step = e.value("index", -1);
            if (ev == "end_panel" && !end.shown) {
                end.shown = true;
                end.remaining = e.value("remaining", 0);
                end.stars = e.value("stars", -1);
            }
        });
        app::FrameRunner runner(world, world.dt());
        runner.AddBeforeFrame([&](double) {
            auto* progress =
                game::core::Game::Instance().GetManager<game::treatment::IPlayerProgressManager>();
            const bool resting = step == restAt && end.restedSeconds < restSeconds && progress &&
                                 progress->ToolInReach();
            if (resting)
                end.restedSeconds += world.dt();
            else
                autoplay.BeforeFrame();
        });
        for (int i = 0; i < 60 * 400 && !end.shown && !autoplay.finished(); ++i) runner.Step();
        end.told = told.str();
        return end;
    }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::PrefsStore> prefs_;
};

class AutoplayCountdown : public CountdownPlay,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(AutoplayCountdown, TheQuickChildKeepsThreeStarsAndOneWhoRestsAMinuteGetsTwo) {
    const Ending quick = Play(GetParam());
    ASSERT_TRUE(quick.shown) << quick.told;
    EXPECT_GE(quick.remaining, 120) << quick.told;
    EXPECT_LE(quick.remaining, 179) << "the countdown still counts the child's own work";
    EXPECT_EQ(quick.stars, 3);

    const Ending rested = Play(GetParam(), 1, 60.0);
    ASSERT_TRUE(rested.shown) << rested.told;
    EXPECT_NEAR(rested.restedSeconds, 60.0, 0.05);
    // Every second of the rest counted; the play around it is the quick child's again.
    EXPECT_NEAR(rested.remaining, quick.remaining - 60, 1) << rested.told;
    EXPECT_EQ(rested.stars, 2);
}

INSTANTIATE_TEST_SUITE_P(Animals, AutoplayCountdown,
                         ::testing::Values("CROCODILE_SCENE", "LION_SCENE", "HIPPO_SCENE",
                                           "GORILLA_SCENE"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });

// Resting until the countdown has run out: it shows -1 at the end, and no star.
TEST_F(CountdownPlay, AChildWhoRestsTooLongSeesMinusOneAndNoStar) {
    const Ending late = Play("HIPPO_SCENE", 2, 210.0);
    ASSERT_TRUE(late.shown) << late.told;
    EXPECT_EQ(late.remaining, -1);
    EXPECT_EQ(late.stars, 0);
}

}  // namespace
