/*
 * Brings up the services in Awake, skipping each one whose Instance() is null, and from Start on
 * logs ad load results through two handlers bound to the ad manager. The subscribed_ flag ties
 * Start to OnDestroy, so removal is tried only after the handlers were added.
 */
#include "game/ads/SDKManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/services/FirebaseManager.h"
#include "game/services/IAPManager.h"

namespace game::ads {

void SDKManager::Awake() {
    // A missing preference reads as 0 and leaves advertising on; only a stored 1 removes it.
    GameConfig::IsRemoveAds = engine::PlayerPrefs::GetInt("remove_ads", 0) == 1;
    services::FirebaseManager* analytics = services::FirebaseManager::Instance();
    if (analytics) analytics->Init();
    if (AdManager* ads = AdManager::Instance()) {
        // The ad units report their shows and revenue to analytics.
        if (analytics) ads->SetAnalytics(analytics);
        // Follows SetAnalytics so that any analytics manager is already attached when Init runs.
        ads->Init();
    }
    if (services::IAPManager* store = services::IAPManager::Instance()) store->Init();
}

void SDKManager::Start() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ads->OnAdLoaded.Add<&SDKManager::OnAdLoaded>(this);
    ads->OnAdFailedToLoad.Add<&SDKManager::OnAdFailedToLoad>(this);
    subscribed_ = true;
}

void SDKManager::OnDestroy() {
    if (subscribed_)
        if (AdManager* ads = AdManager::Instance()) {
            ads->OnAdLoaded.RemoveOwner(this);
            ads->OnAdFailedToLoad.RemoveOwner(this);
        }
    // The base sets the quitting flag, after which SDKManager::Instance() returns null instead of
    // building a new object.
    SDKSingleton<SDKManager>::OnDestroy();
}

void SDKManager::OnAdLoaded(AdType type) {
    engine::Log::Info(std::string("OnAdLoaded:") + AdUnitConfig::TypeName(type));
}

// No fill and no connection are everyday outcomes of a load, hence a warning.
void SDKManager::OnAdFailedToLoad(AdType type, const sdk::ads::LoadAdError& error) {
    engine::Log::Warning(
        engine::Str("OnAdFailedToLoad:", AdUnitConfig::TypeName(type), ", error:", error.message));
}

ENGINE_REGISTER_COMPONENT(SDKManager);

}  // namespace game::ads
