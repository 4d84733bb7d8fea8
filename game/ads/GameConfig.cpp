#include "game/ads/GameConfig.h"

namespace game::ads {

void GameConfig::RestoreDefaults() {
    InReview = false;
    AdDuration = 30;
    MaxRetryLoadAd = 3;
    CountDownTime = 10;
    UseBannerNative = true;
    AdDurationNativeCollapse = 15;
    IsRetryLoadAds = false;
    IsRemoveAds = false;
}

}  // namespace game::ads
