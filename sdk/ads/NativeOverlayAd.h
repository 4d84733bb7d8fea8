#pragma once
// The service's own presentation of a native ad: an overlay the service draws over the game
// for one unit identifier. LoadAd answers once, on the main thread, with OnAdLoaded (the ad is
// then on screen until Hide or Destroy) or OnAdFailedToLoad. Destroy takes it off the screen
// for good; a destroyed overlay answers nothing.

#include "engine/core/Event.h"
#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

class NativeOverlayAd {
  public:
    virtual ~NativeOverlayAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isShowing() const = 0;

    engine::Event<> OnAdLoaded;
    engine::Event<const LoadAdError&> OnAdFailedToLoad;
};

}  // namespace sdk::ads
