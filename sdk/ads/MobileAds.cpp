/*
 * Hands out the installed ads service or, while none is installed, the current world's sandbox,
 * looked up afresh on each call.
 */
#include "sdk/ads/MobileAds.h"

#include "engine/core/World.h"
#include "sdk/ads/SandboxAdsService.h"

namespace sdk::ads {

namespace {
AdsService* g_installed = nullptr;
}

AdsService& MobileAds::Get() {
    if (g_installed) return *g_installed;
    return engine::World::Get().Service<SandboxAdsService>();
}

void MobileAds::Install(AdsService* service) {
    g_installed = service;
}

}  // namespace sdk::ads
