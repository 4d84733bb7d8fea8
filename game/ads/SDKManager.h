#pragma once
// The start-up object of the monetisation services. When created it restores the remove-ads
// flag from the stored preference "remove_ads" (1 = removed), then creates in this order the
// analytics manager (which the ad manager reports shows and revenue to), the ad manager
// (AdManager::Instance()->Init()) and the purchase manager; on its first frame it logs the ad manager's load results.
// Kept across scenes. The loading screen creates it with SDKManager::Instance()->Init().

#include "game/ads/AdUnitConfig.h"
#include "game/ads/SDKSingleton.h"
#include "sdk/ads/AdRecords.h"

namespace game::ads {

class SDKManager : public SDKSingleton<SDKManager> {
  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnAdLoaded(AdType type);
    void OnAdFailedToLoad(AdType type, const sdk::ads::LoadAdError& error);
    bool subscribed_ = false;
};

}  // namespace game::ads
