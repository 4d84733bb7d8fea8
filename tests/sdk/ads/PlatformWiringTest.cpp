// The ads service hears the phone's network and foreground notices from the engine.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/platform/Application.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/ads/SandboxAdsService.h"

TEST(AdsPlatformWiring, ReachabilityAndAppStateComeFromThePlatform) {
    testing_support::TestWorld world;
    sdk::ads::NetworkReachability::Install({});
    // IsOnline is first checked before the test sets any reachability, so the starting state has
    // to count as online. The later checks set a value on the engine side and read it back through
    // the ads side.
    auto& platform = world.Service<engine::Application>();
    EXPECT_TRUE(sdk::ads::NetworkReachability::IsOnline());
    platform.SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(sdk::ads::NetworkReachability::IsOnline());
    platform.SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_TRUE(sdk::ads::NetworkReachability::IsOnline());

    auto& ads = world.Service<sdk::ads::SandboxAdsService>();
    std::vector<sdk::ads::AppState> heard;
    int owner = 0;
    ads.OnAppStateChanged.Add(engine::Handler<sdk::ads::AppState>::Fn(
        &owner, nullptr, [&](sdk::ads::AppState s) { heard.push_back(s); }));
    // The listener is attached before these two calls. Comparing the whole vector checks the order
    // and also that neither change is reported twice or preceded by another notice.
    platform.SetAppState(engine::AppState::Background);
    platform.SetAppState(engine::AppState::Foreground);
    EXPECT_EQ(heard, (std::vector<sdk::ads::AppState>{sdk::ads::AppState::Background,
                                                      sdk::ads::AppState::Foreground}));
}
