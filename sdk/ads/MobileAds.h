#pragma once
// The ads service the game talks to. Until one is installed, the sandbox service of the
// current world serves (one per world, configured from assets/config/ads_sandbox.json).

#include "sdk/ads/AdsService.h"

namespace sdk::ads {

class MobileAds {
  public:
    // Throws engine::MissingObject when nothing is installed and no world is running.
    static AdsService& Get();
    // Not owned; null restores the world's sandbox.
    static void Install(AdsService* service);
};

}  // namespace sdk::ads
