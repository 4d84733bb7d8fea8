// The advertising layer over a whole round of a level, played by the autoplay as a child
// would: what it asks the ads service for and what it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelRound.h"
#include "app/ServiceOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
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

// The native banner fails all round, so the ads service's standard banner takes its place. A
// 4:3 screen leaves it no corner clear of the play: there its view stays hidden though its ad
// has loaded, shows as soon as the window is widened to 16:9 and hides again at 4:3.
TEST(AdRound, TheServicesBannerStaysHiddenOnAFourByThreeScreenAndFollowsAResize) {
    testing_support::LevelRound round({1600, 1200}, /*offline=*/false);
    auto& ads = round.world().Service<sdk::ads::SandboxAdsService>();
    auto settings = ads.settings();
    settings.units[game::ads::NativeAdUnitIds::NATIVE_BANNER_ANDROID].fillRate = 0;
    settings.units["sandbox-banner"].fillRate = 1;
    ads.Configure(settings);
    ASSERT_TRUE(round.Boot("LION_SCENE"));
    const auto serviceBannerShown = [&] {
        for (const auto& b : ads.Presentation().banners)
            if (b.adUnitId == "sandbox-banner") return true;
        return false;
    };
    const auto resize = [&](int w, int h) {
        round.world().Service<engine::Screen>().SetSize(w, h);
        round.world().Service<engine::CanvasSystem>().SetScreenSize(
            {static_cast<float>(w), static_cast<float>(h)});
        round.world().Step(2);
    };
    bool requested = false, shownNarrow = false;
    round.PlayToTheEndPanel(60, 0, [&] {
        for (const auto& r : ads.requests())
            requested = requested || r.adUnitId == "sandbox-banner";
        shownNarrow = shownNarrow || serviceBannerShown();
    });
    ASSERT_TRUE(requested) << "the service's banner was never asked for";
    EXPECT_FALSE(shownNarrow);
    resize(1920, 1080);
    EXPECT_TRUE(serviceBannerShown());
    resize(1600, 1200);
    EXPECT_FALSE(serviceBannerShown());
    resize(2520, 1080);
    EXPECT_TRUE(serviceBannerShown());
}

struct EndPanelShape {
    const char* scene;
    engine::Vector2 screen;
};

class EndPanelFallback : public ::testing::TestWithParam<EndPanelShape> {};

// The native MREC fails at every level end: the ads service's medium rectangle takes its place
// at its corner, and neither it nor any banner lies over the end panel's continue button, at
// every screen shape from 4:3 to 21:9.
TEST_P(EndPanelFallback, TheServicesMediumRectangleKeepsClearOfTheButton) {
    testing_support::LevelRound round(GetParam().screen, /*offline=*/false);
    auto& ads = round.world().Service<sdk::ads::SandboxAdsService>();
    auto settings = ads.settings();
    settings.units[game::ads::NativeAdUnitIds::NATIVE_MREC_ANDROID].fillRate = 0;
    settings.units["sandbox-mrec"].fillRate = 1;
    ads.Configure(settings);
    ASSERT_TRUE(round.Boot(GetParam().scene));
    bool mrecShown = false, mrecInItsCorner = false, buttonSeen = false;
    std::vector<std::string> overlaps;
    const bool ended = round.PlayToTheEndPanel(400, 7, [&] {
        engine::GameObject* button = nullptr;
        for (engine::GameObject* canvas : round.world().FindAll("Canvas"))
            if (engine::Transform* t = canvas->transform()->Find("EndPanel/Panel/Button"))
                button = t->gameObject();
        if (!button || !button->activeInHierarchy()) return;
        buttonSeen = true;
        auto* rt = button->GetComponent<engine::RectTransform>();
        const engine::UiRect r = rt->canvasRect();
        const float s = rt->canvas()->scaleFactor();
        const app::ServiceOverlays::Box b{r.min.x * s, r.min.y * s, (r.max.x - r.min.x) * s,
                                          (r.max.y - r.min.y) * s};
        for (const auto& banner : ads.Presentation().banners) {
            if (banner.size == sdk::ads::BannerSize::MediumRectangle) {
                mrecShown = true;
                mrecInItsCorner = banner.position == sdk::ads::AdPosition::BottomRight;
            }
            const auto v = app::ServiceOverlays::BannerBox(banner, round.screen());
            if (v.x < b.x + b.w && b.x < v.x + v.w && v.y < b.y + b.h && b.y < v.y + v.h)
                overlaps.push_back(banner.adUnitId);
        }
    });
    ASSERT_TRUE(ended) << round.told();
    EXPECT_TRUE(buttonSeen);
    EXPECT_TRUE(mrecShown) << "the fallback never showed";
    EXPECT_TRUE(mrecInItsCorner);
    EXPECT_TRUE(overlaps.empty()) << overlaps.front() << " covers the continue button";
}

std::vector<EndPanelShape> EndPanelShapes() {
    std::vector<EndPanelShape> out;
    for (const char* scene : {"HIPPO_SCENE", "CROCODILE_SCENE", "LION_SCENE", "GORILLA_SCENE"})
        for (engine::Vector2 screen :
             {engine::Vector2{1920, 1080}, engine::Vector2{1600, 1200}, engine::Vector2{1920, 1200},
              engine::Vector2{2340, 1080}, engine::Vector2{2520, 1080}})
            out.push_back({scene, screen});
    return out;
}

std::string EndPanelShapeName(const ::testing::TestParamInfo<EndPanelShape>& info) {
    const std::string scene = info.param.scene;
    return scene.substr(0, scene.find('_')) + "_" + std::to_string(int(info.param.screen.x)) + "x" +
           std::to_string(int(info.param.screen.y));
}

INSTANTIATE_TEST_SUITE_P(Levels, EndPanelFallback, ::testing::ValuesIn(EndPanelShapes()),
                         EndPanelShapeName);

}  // namespace
