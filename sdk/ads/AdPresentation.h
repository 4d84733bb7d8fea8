#pragma once
// What the ads service shows right now, for a renderer to draw: the full-screen ad overlay
// with its countdown and close control, and the banner strips.

#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

struct AdPresentation {
    struct FullScreen {
        FullScreenFormat format = FullScreenFormat::Interstitial;
        std::string adUnitId;
        double secondsLeft = 0;  // countdown before the close control appears
        bool canClose = false;   // countdown over; a rewarded ad has been watched to the end
    };
    struct Banner {
        std::string adUnitId;
        BannerSize size = BannerSize::AnchoredAdaptiveFullWidth;
        AdPosition position = AdPosition::Bottom;
        bool loaded = false;  // the service lists only banners with an ad (true)
    };
    // The service's native overlay on screen (loaded and not hidden).
    struct NativeOverlay {
        std::string adUnitId;
        std::string headline;
        std::string iconTexture;
    };
    std::optional<FullScreen> fullScreen;
    std::optional<NativeOverlay> nativeOverlay;
    std::vector<Banner> banners;
};

}  // namespace sdk::ads
