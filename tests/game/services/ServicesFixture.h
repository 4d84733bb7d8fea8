#pragma once
// A fresh run of the store and cloud services on top of the advertising fixture: every
// service singleton and facade flag reset, quick sandbox settings written to the throw-away
// assets, and a recorder of the "analytics" and "purchase" trace events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "game/ads/AdsFixture.h"
#include "game/publisher/PelSDK.h"
#include "game/publisher/PelSupport.h"
#include "game/services/FirebaseManager.h"
#include "game/services/IAPManager.h"
#include "sdk/analytics/SandboxAnalyticsService.h"
#include "sdk/analytics/SandboxMessagingService.h"
#include "sdk/analytics/SandboxRemoteConfigService.h"
#include "sdk/attribution/SandboxAttributionService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace services_testing {

class ServiceTrace : public engine::TraceSink {
  public:
    ServiceTrace() { engine::Trace::AddSink(this); }
    ~ServiceTrace() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        if (e.ev() == "analytics" || e.ev() == "purchase") events.push_back(e);
    }
    std::vector<engine::TraceEvent> events;
};

class ServicesTest : public ads_testing::AdsTest {
  protected:
    ServicesTest() {
        assets.Write("config/analytics_sandbox.json", R"({"dependencySeconds": 0.5})");
        assets.Write("config/remote_config.json",
                     R"({"fetchSeconds": 1.0, "activateSeconds": 0.1, "values": {}})");
        assets.Write("config/messaging_sandbox.json",
                     R"({"seed": 9, "tokenSeconds": 0.2, "subscribeSeconds": 0.3})");
        assets.Write("config/purchasing_sandbox.json",
                     R"({"initializationSeconds": 0.5, "purchase": {"seconds": 1.0}})");
    }
    ~ServicesTest() override { world.reset(); }
    void RestartServices() { Restart(); }

    sdk::analytics::SandboxAnalyticsService& analytics() {
        return world->Service<sdk::analytics::SandboxAnalyticsService>();
    }
    sdk::analytics::SandboxMessagingService& messaging() {
        return world->Service<sdk::analytics::SandboxMessagingService>();
    }
    sdk::analytics::SandboxRemoteConfigService& remote() {
        return world->Service<sdk::analytics::SandboxRemoteConfigService>();
    }
    sdk::purchasing::SandboxPurchasingService& store() {
        return world->Service<sdk::purchasing::SandboxPurchasingService>();
    }
    sdk::attribution::SandboxAttributionService& attribution() {
        return world->Service<sdk::attribution::SandboxAttributionService>();
    }
    // Names of the events the analytics service has received, in order.
    std::vector<std::string> SentNames() {
        std::vector<std::string> out;
        for (const auto& e : analytics().events()) out.push_back(e.name);
        return out;
    }

    ServiceTrace trace;
};

}  // namespace services_testing
