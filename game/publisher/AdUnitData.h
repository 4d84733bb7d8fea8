#pragma once
// The publisher plug-in's ad-unit identifiers and the app's store links, authored on the
// plug-in manager's template. Identifier lists come in the order low, medium, high; the
// native list is one empty identifier.
//
// Settings: { "type": "AdUnitData", "sdkAdsBanner": ["", "", ""], "sdkAdsInterstitial": [...],
//   "sdkAdsRewarded": "", "facebookBanner": [...], "facebookInterstitial": [...],
//   "engineAdsStoreId": "", "moreAppId": "", "moreSignature": "", "storeIdentifier": "" }

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game::publisher {

class AdUnitData : public engine::Component {
  public:
    static constexpr const char* kStoreDetails = "https://play.google.com/store/apps/details";
    static constexpr const char* kSiteAddress = "https://www.zozirar.com/apps/";
    static constexpr const char* kPublisherName = "Zozirar Games";

    void Read(const engine::Settings& s) override;

    std::vector<std::string> SdkAdsBanner() const { return sdkAdsBanner_; }
    std::vector<std::string> SdkAdsInterstitial() const { return sdkAdsInterstitial_; }
    std::vector<std::string> SdkAdsRewarded() const { return {sdkAdsRewarded_}; }
    std::vector<std::string> FacebookBanner() const { return facebookBanner_; }
    std::vector<std::string> FacebookInterstitial() const { return facebookInterstitial_; }
    std::vector<std::string> Native() const { return {""}; }
    const std::string& EngineAdsStoreId() const { return engineAdsStoreId_; }
    const std::string& MoreAppId() const { return moreAppId_; }
    const std::string& MoreSignature() const { return moreSignature_; }

    virtual std::string StoreIdentifier();
    std::string RateLink();       // the store's page of the app
    std::string SiteLink();       // the site address followed by the store identifier
    std::string MoreGamesLink();  // a store search for the publisher's games

  protected:
    std::string m_storeIdentifier;

  private:
    std::vector<std::string> sdkAdsBanner_{"", "", ""}, sdkAdsInterstitial_{"", "", ""};
    std::string sdkAdsRewarded_;
    std::vector<std::string> facebookBanner_{"", "", ""}, facebookInterstitial_{"", "", ""};
    std::string engineAdsStoreId_, moreAppId_, moreSignature_;
};

}  // namespace game::publisher
