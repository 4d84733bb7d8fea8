/*
 * Keeps a failure count for each ad name and derives from it whether another attempt is allowed
 * and how long to wait first.
 */
#include "game/ads/AdRetryManager.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game::ads {

AdRetryManager::AdRetryManager(int maxAttempts, float baseDelay, float jitterRange)
    : maxRetryAttempts(maxAttempts), baseDelaySeconds(baseDelay), jitterRangeSeconds(jitterRange) {}

void AdRetryManager::IncreaseRetryCount(const std::string& adName) {
    // operator[] creates a missing entry at 0, so the first failure leaves a count of 1.
    ++retryCounts[adName];
}

void AdRetryManager::ResetRetryCount(const std::string& adName) {
    retryCounts[adName] = 0;
}

bool AdRetryManager::ShouldRetry(const std::string& adName) const {
    auto it = retryCounts.find(adName);
    return it == retryCounts.end() || it->second < maxRetryAttempts;
}

float AdRetryManager::GetRetryDelay(const std::string& adName) const {
    // Doubles per failure: with a base of 2 s and a count of 3, the scale is 8 and the delay 16 s
    // plus jitter.
    float scale = std::ldexp(1.0f, GetRetryCount(adName));
    return baseDelaySeconds * scale + engine::Random::Shared().Range(0.0f, jitterRangeSeconds);
}

int AdRetryManager::GetRetryCount(const std::string& adName) const {
    auto it = retryCounts.find(adName);
    return it == retryCounts.end() ? 0 : it->second;
}

}  // namespace game::ads
