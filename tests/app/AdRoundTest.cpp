// The advertising layer over a whole round of a level, played by the autoplay as a child
// would: what it asks the ads service for and what it shows.

#include <gtest/gtest.h>

#include <string>

#include "app/LevelRound.h"
#include "engine/platform/Application.h"
#include "game/ads/GameConfig.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/analytics/SandboxRemoteConfigService.h"

namespace {

// Review mode from the remote configuration: a level from its first frame to the waiting
// room, with a trip to the background on the way, asks the ads service for no ad of any kind
// (none of the manager's units, no native view, no overlay, no app-open ad) and shows none.
TEST(AdRound, ReviewModeFromTheRemoteConfigurationAsksForNoAdInAWholeRound) {
    testing_support::LevelRound round({1920, 1080}, /*offline=*/false);
    auto& remote = round.world().Service<sdk::analytics::SandboxRemoteConfigService>();
    auto settings = remote.settings();
    settings.values["InReview"] = "true";
    remote.Configure(settings);
    auto& ads = round.world().Service<sdk::ads::SandboxAdsService>();
    auto& app = round.world().Service<engine::Application>();

    ASSERT_TRUE(round.Boot("LION_SCENE"));
    long frame = 0;
    bool shown = false;
    const bool ended = round.PlayToTheEndPanel(400, 20, [&] {
        ++frame;
        if (frame == 60 * 40) app.SetAppState(engine::AppState::Background);
        if (frame == 60 * 41) app.SetAppState(engine::AppState::Foreground);
        const auto p = ads.Presentation();
        shown = shown || p.fullScreen || p.nativeOverlay || !p.banners.empty();
    });
    ASSERT_TRUE(ended) << round.told();
    round.world().Step(600);  // the waiting room
    EXPECT_EQ(round.world().activeScene().name, "_1_CHOOSE_LEVEL");
    EXPECT_TRUE(game::ads::GameConfig::InReview);
    EXPECT_TRUE(ads.requests().empty())
        << ads.requests().size() << " requests, the first for " << ads.requests().front().format
        << " at " << ads.requests().front().time;
    EXPECT_FALSE(shown);
}

}  // namespace
