#pragma once
// Loads native ads for one unit identifier. Each LoadAd answers once, on the main thread,
// with OnNativeAdLoaded or OnAdFailedToLoad.

#include <memory>

#include "engine/core/Event.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/NativeAd.h"

namespace sdk::ads {

class NativeAdLoader {
  public:
    virtual ~NativeAdLoader() = default;
    virtual void LoadAd(const AdRequest& request) = 0;

    engine::Event<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    engine::Event<const LoadAdError&> OnAdFailedToLoad;
};

}  // namespace sdk::ads
