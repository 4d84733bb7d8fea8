/*
 * Serves the banner and interstitial calls from the game's own advertising layer and leaves the
 * rest of the facade inert. A banner call prefers the native canvas and falls back to the running
 * ad manager; with neither, it does nothing. Init raises the flag that GetNotifiers depends on, so
 * it has to run first.
 */
#include "game/publisher/PelSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/publisher/AdUnitData.h"
#include "game/publisher/NotifierReward.h"
#include "game/publisher/PlatformAdUnitNotifier.h"

namespace game::publisher {

bool PelSDK::Init(const std::string& /*_pelgarAdsAccountId*/, bool /*_isTest*/) {
    m_isInit = true;
    return true;
}

void PelSDK::BannerShow() {
    engine::Log::Info("Calling show banner................");
    // The native canvas serves the banner; without one the ad manager's banner units do.
    if (auto* canvas = ads::CanvasNative::Instance())
        canvas->ShowBanner();
    else if (auto* ads = ads::AdManager::Running())
        ads->ShowAd(ads::AdType::Banner, "pel_banner");
}

void PelSDK::BannerHide() {
    if (auto* canvas = ads::CanvasNative::Instance())
        canvas->HideBanner();
    else if (auto* ads = ads::AdManager::Running())
        ads->HideBanner();
}

// The native canvas plays no part here, and without a running manager the request is lost, not
// kept.
void PelSDK::InterstitialShow() {
    // The local ads hides the namespace, yet ads:: still resolves, since lookup before :: ignores
    // variables.
    if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Interstitial, "");
}

void PelSDK::RewardShow(engine::GameObject* parent, const std::string& methodCallback,
                        const std::string& rewardKey, const std::string& rewardValue) {
    // One shared record: a second call replaces the first.
    NotifierReward::params = {parent, methodCallback, rewardKey, rewardValue};
}

std::unique_ptr<PlatformAdUnitNotifier> PelSDK::GetNotifiers() {
    if (!m_isInit) return nullptr;
    return std::make_unique<PlatformAdUnitNotifier>();
}

AdUnitData* PelSDK::GetAdUnitPlatform(engine::GameObject* go) {
    return go ? go->GetComponent<AdUnitData>() : nullptr;
}

}  // namespace game::publisher
