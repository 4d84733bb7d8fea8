#pragma once
// Process-wide advertising and review settings with their defaults. Remote configuration
// overwrites part of them once fetched; the stored "remove_ads" preference and the purchase
// set IsRemoveAds. Read and written directly; there is no change notification.

#include <cstdint>

namespace game::ads {

struct GameConfig {
    static inline bool InReview = false;                  // remote "InReview"
    static inline int32_t AdDuration = 30;                // seconds of interstitial cool-down
    static inline int32_t MaxRetryLoadAd = 3;             // remote "MaxRetryLoadAd"
    static inline int32_t CountDownTime = 10;             // remote "CountDownTime"
    static inline bool UseBannerNative = true;            // remote "UseBannerNative"
    static inline int32_t AdDurationNativeCollapse = 15;  // remote "AdDurationNativeCollapse"
    static inline bool IsRetryLoadAds = false;            // remote "IsRetryLoadAds"
    static inline bool IsRemoveAds = false;

    // Puts every field back to its default (a new run in tests).
    static void RestoreDefaults();
};

}  // namespace game::ads
