#pragma once
// The collapsible native panel of a level scene, as the ad manager sees it: a component that
// also implements this interface, found in the loaded scenes when a native ad is to be shown.

#include <memory>

#include "sdk/ads/NativeAd.h"

namespace game::ads {

class INativeAdPresenter {
  public:
    virtual ~INativeAdPresenter() = default;
    // Draws the ad (owned by the manager's native unit) and slides the panel in.
    virtual void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) = 0;
};

}  // namespace game::ads
