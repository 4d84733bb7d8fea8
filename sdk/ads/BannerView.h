#pragma once
// A banner or medium-rectangle view of the ads service. Created by AdsService::CreateBannerView
// at a screen position; it shows itself when its ad has loaded. Destroy() removes it from the
// screen and drops any callback still due. Events are raised on the main thread.

#include "engine/core/Event.h"
#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

class BannerView {
  public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Information about the ad last loaded; empty before a load has succeeded.
    virtual ResponseInfo GetResponseInfo() const = 0;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const LoadAdError&> OnBannerAdLoadFailed;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<> OnAdClicked;
    engine::Event<const AdValue&> OnAdPaid;
};

}  // namespace sdk::ads
