#pragma once
// A fresh run of the advertising layer on a TestWorld: throw-away assets (the ad list and the
// sandbox settings each test chooses), an in-memory preference store, reset singletons and
// game settings, the network online, the shared random source seeded.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/AdManager.h"
#include "game/ads/ConsentController.h"
#include "game/ads/GameConfig.h"
#include "game/ads/GoogleAdmobMediation.h"
#include "game/ads/SDKManager.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/ads/SandboxAdsService.h"

namespace ads_testing {

// Sandbox settings with no consent form and quick answers; units filled unless told.
inline std::string SandboxJson(const std::string& units = "",
                               const std::string& consent = R"({"required": false})") {
    return R"({"seed": 3, "initializationSeconds": 0.5, "consent": )" + consent +
           R"(, "units": {"default": {"fillRate": 1.0, "latencySeconds": 1.0,
              "closeAfterSeconds": 5})" +
           (units.empty() ? "" : ", " + units) + "}}";
}

inline std::string Unit(const std::string& name, const std::string& type, const std::string& id,
                        int priority = 0) {
    return R"({"adName": ")" + name + R"(", "adType": ")" + type + R"(", "adUnitId": ")" + id +
           R"(", "priority": )" + std::to_string(priority) + "}";
}

// The settings start from their defaults; the singletons and start-up flags start over with
// each TestWorld.
inline void ResetRun() {
    game::ads::GameConfig::RestoreDefaults();
}

class AdsTest : public ::testing::Test {
  protected:
    AdsTest() {
        ResetRun();
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::Random::Shared().Seed(1);
        engine::PlayerPrefs::Install(&prefs);
        sdk::ads::NetworkReachability::Install([this] { return online; });
        assets.Write("scenes/build.json", R"(["LOADING", "_1_CHOOSE_LEVEL", "HIPPO_SCENE"])");
        // The remote settings arrive before the ads service is up (the first loads wait for
        // them).
        assets.Write("config/analytics_sandbox.json",
                     R"({"dependencySeconds": 0.1, "dependencyStatus": "Available"})");
        assets.Write("config/remote_config.json",
                     R"({"fetchSeconds": 0.1, "activateSeconds": 0.1, "values": {}})");
        world = std::make_unique<testing_support::TestWorld>();
    }
    ~AdsTest() override {
        world.reset();
        sdk::ads::NetworkReachability::Install({});
        engine::PlayerPrefs::Install(nullptr);
        ResetRun();
    }

    // A new run: the world and every singleton start over; preferences and assets stay.
    void Restart() {
        world.reset();
        ResetRun();
        world = std::make_unique<testing_support::TestWorld>();
    }
    // The ad list ("adUnits" records joined by commas) and the sandbox settings.
    void Configure(const std::string& units, const std::string& sandbox = SandboxJson()) {
        assets.Write("resources/AdConfigList.json", R"({"adUnits": [)" + units + "]}");
        assets.Write("config/ads_sandbox.json", sandbox);
    }
    // Loads an empty scene of that name (LOADING has build index 0).
    void Scene(const std::string& name) {
        ASSERT_TRUE(world->LoadSceneFromJson(name, R"({"objects": []})"));
    }
    // Start-up as the loading screen does it, then runs until the service is up.
    game::ads::AdManager& StartUp(const std::string& scene = "_1_CHOOSE_LEVEL") {
        Scene(scene);
        game::ads::SDKManager::Instance()->Init();
        Seconds(0.6);
        auto* m = game::ads::AdManager::Instance();
        // The first loads also wait for the remote settings.
        for (int i = 0; i < 180 && m && !m->IsServiceAdInitialized(); ++i) world->Step();
        EXPECT_TRUE(m && m->IsServiceAdInitialized());
        return *m;
    }
    void Seconds(double s) { world->Step(static_cast<int>(std::lround(s * 60))); }
    sdk::ads::SandboxAdsService& sandbox() { return world->Service<sdk::ads::SandboxAdsService>(); }
    int RequestsFor(const std::string& id) {
        int n = 0;
        for (auto& r : sandbox().requests()) n += r.adUnitId == id;
        return n;
    }
    double Now() const { return world->time().timeUs / 1e6; }
    // The level of the first logged line that holds fragment; none when no line does.
    std::optional<engine::LogLevel> LevelOf(std::string_view fragment) const {
        for (const auto& line : log.lines())
            if (line.text.find(fragment) != std::string::npos) return line.level;
        return std::nullopt;
    }

    bool online = true;
    engine::PrefsStore prefs;
    testing_support::TempAssets assets;
    engine::ScopedLogCapture log;
    std::unique_ptr<testing_support::TestWorld> world;
};

}  // namespace ads_testing
