#pragma once
// What the ad units report to analytics: the show event of a unit ("ad_inter_show" etc. with
// its name) and the revenue of a paid event with the response information naming the ad
// source; and whether the remote settings (review mode among them) are still on their way,
// so the ad manager asks for no ad before it knows them. The analytics manager implements
// it; the ad manager holds it (not owned).

#include <string>

#include "game/ads/AdUnitConfig.h"
#include "sdk/ads/AdRecords.h"

namespace game::ads {

class IAdAnalytics {
  public:
    virtual ~IAdAnalytics() = default;
    virtual void ShowAd(AdType type, const std::string& adName) = 0;
    virtual void OnAdRevenuePaidEvent(double revenue, const sdk::ads::ResponseInfo& info) = 0;
    // True until the remote configuration has been applied or has failed.
    virtual bool RemoteConfigPending() const { return false; }
};

}  // namespace game::ads
