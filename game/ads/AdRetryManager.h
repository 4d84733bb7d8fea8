#pragma once
// Consecutive load failures per unit name for one ad type, and the back-off delay they give:
// baseDelaySeconds * 2^count + a jitter drawn from [0, jitterRangeSeconds] of the shared
// random source, fresh on every call. A name without an entry counts as 0.

#include <map>
#include <string>

namespace game::ads {

class AdRetryManager {
  public:
    AdRetryManager(int maxAttempts, float baseDelay, float jitterRange);

    void IncreaseRetryCount(const std::string& adName);
    void ResetRetryCount(const std::string& adName);  // creates the entry at 0
    bool ShouldRetry(const std::string& adName) const;
    float GetRetryDelay(const std::string& adName) const;
    int GetRetryCount(const std::string& adName) const;
    bool HasEntry(const std::string& adName) const { return retryCounts.count(adName) > 0; }

  private:
    int maxRetryAttempts;
    float baseDelaySeconds;
    float jitterRangeSeconds;
    std::map<std::string, int> retryCounts;
};

}  // namespace game::ads
