// Where the game's analytics, remote-config and messaging calls go: the installed client,
// else the current world's sandbox.

#include "engine/core/World.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/analytics/MessagingService.h"
#include "sdk/analytics/RemoteConfigService.h"
#include "sdk/analytics/SandboxAnalyticsService.h"
#include "sdk/analytics/SandboxMessagingService.h"
#include "sdk/analytics/SandboxRemoteConfigService.h"

namespace sdk::analytics {

namespace {
// Null selects the sandbox. These pointers own nothing, so an installed client must stay alive
// until another client or null replaces it.
AnalyticsService* g_analytics = nullptr;
RemoteConfigService* g_remote = nullptr;
MessagingService* g_messaging = nullptr;
}  // namespace

AnalyticsService& AnalyticsService::Get() {
    // The choice is made on every call, so the sandbox follows the current world. With a client
    // installed, no world is needed.
    return g_analytics ? *g_analytics : engine::World::Get().Service<SandboxAnalyticsService>();
}
void AnalyticsService::Install(AnalyticsService* s) {
    // Takes effect from the next Get; a reference obtained earlier still points to the previous
    // client.
    g_analytics = s;
}

RemoteConfigService& RemoteConfigService::Get() {
    return g_remote ? *g_remote : engine::World::Get().Service<SandboxRemoteConfigService>();
}
void RemoteConfigService::Install(RemoteConfigService* s) {
    g_remote = s;
}

MessagingService& MessagingService::Get() {
    return g_messaging ? *g_messaging : engine::World::Get().Service<SandboxMessagingService>();
}
void MessagingService::Install(MessagingService* s) {
    g_messaging = s;
}

}  // namespace sdk::analytics
