#pragma once
// A loaded native ad: the assets the game draws in its own layouts. Textures are named by a
// resource path (empty when the ad has none). Destroy() releases it; the assets stay readable.

#include <string>
#include <vector>

#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

class NativeAd {
  public:
    virtual ~NativeAd() = default;

    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    virtual std::string GetStore() const = 0;
    virtual std::string GetPrice() const = 0;
    virtual std::string GetIconTexture() const = 0;
    virtual std::string GetAdChoicesLogoTexture() const = 0;
    virtual std::vector<std::string> GetImageTextures() const = 0;
    virtual double GetStarRating() const = 0;
    // The drawn objects the service tracks for impressions and clicks.
    virtual void RegisterAssetObject(const std::string& asset, const std::string& objectPath) = 0;
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

}  // namespace sdk::ads
