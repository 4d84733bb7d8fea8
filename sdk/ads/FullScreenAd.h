#pragma once
// A loaded interstitial, rewarded or app-open ad. Handed over by AdsService::LoadFullScreenAd;
// it can be shown once (CanShowAd turns false when Show is accepted). Events are raised on the
// main thread: opened, then paid (the impression), then, when the player or the timer closes
// it, the reward callback (rewarded ads watched to the end only) and closed.

#include <functional>

#include "engine/core/Event.h"
#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    virtual FullScreenFormat format() const = 0;
    virtual bool CanShowAd() const = 0;
    // onReward is used by rewarded ads only.
    virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const LoadAdError&> OnAdFullScreenContentFailed;
    engine::Event<> OnAdClicked;
    engine::Event<const AdValue&> OnAdPaid;
};

}  // namespace sdk::ads
