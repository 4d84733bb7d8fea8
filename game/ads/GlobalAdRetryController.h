#pragma once
// Retry policies per ad type (Banner, Interstitial, Rewarded, AppOpen; the other types have
// none) and the run's total of counted failures, which only grows. For a type without a
// policy: nothing is counted, the delay is 1 s, the count 0 and ShouldRetry true (under the
// global limit).

#include <map>
#include <string>

#include "game/ads/AdRetryManager.h"
#include "game/ads/AdUnitConfig.h"

namespace game::ads {

class GlobalAdRetryController {
  public:
    GlobalAdRetryController();

    void IncreaseRetry(AdType type, const std::string& adName);
    void ResetRetry(AdType type, const std::string& adName);
    float GetRetryDelay(AdType type, const std::string& adName) const;
    int GetRetryCount(AdType type, const std::string& adName) const;
    // Logs a warning and answers false once the total has reached the global limit.
    bool ShouldRetry(AdType type, const std::string& adName) const;

    int totalRetries() const { return totalRetryCount; }
    const AdRetryManager* PolicyOf(AdType type) const;

  private:
    std::map<AdType, AdRetryManager> retryManagers;
    int globalRetryLimit = 10;
    int totalRetryCount = 0;
};

}  // namespace game::ads
