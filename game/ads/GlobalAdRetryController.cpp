/*
 * Decides whether and how soon a failed ad load may be tried again, combining a policy per ad type
 * with one total for the run. The failure and reset calls pass the ad's name on to its type's
 * policy; the queries read that policy or fall back to fixed answers.
 */
#include "game/ads/GlobalAdRetryController.h"

#include "engine/core/Log.h"

namespace game::ads {

GlobalAdRetryController::GlobalAdRetryController() {
    retryManagers.emplace(AdType::Banner, AdRetryManager(2, 1.0f, 0.5f));
    retryManagers.emplace(AdType::Interstitial, AdRetryManager(3, 2.0f, 1.0f));
    retryManagers.emplace(AdType::Rewarded, AdRetryManager(4, 2.0f, 1.0f));
    retryManagers.emplace(AdType::AppOpen, AdRetryManager(2, 2.0f, 0.5f));
}

const AdRetryManager* GlobalAdRetryController::PolicyOf(AdType type) const {
    auto it = retryManagers.find(type);
    return it == retryManagers.end() ? nullptr : &it->second;
}

void GlobalAdRetryController::IncreaseRetry(AdType type, const std::string& adName) {
    auto it = retryManagers.find(type);
    // Leaves before the total is touched, so types without a policy never use up the global limit.
    if (it == retryManagers.end()) return;
    it->second.IncreaseRetryCount(adName);
    ++totalRetryCount;
}

void GlobalAdRetryController::ResetRetry(AdType type, const std::string& adName) {
    auto it = retryManagers.find(type);
    // Only the policy's count for this name is reset; totalRetryCount stays, so successes do not
    // win back global retries.
    if (it != retryManagers.end()) it->second.ResetRetryCount(adName);
}

float GlobalAdRetryController::GetRetryDelay(AdType type, const std::string& adName) const {
    const AdRetryManager* p = PolicyOf(type);
    return p ? p->GetRetryDelay(adName) : 1.0f;
}

int GlobalAdRetryController::GetRetryCount(AdType type, const std::string& adName) const {
    const AdRetryManager* p = PolicyOf(type);
    return p ? p->GetRetryCount(adName) : 0;
}

bool GlobalAdRetryController::ShouldRetry(AdType type, const std::string& adName) const {
    // With the limit at 10, a total of 9 still consults the policy; the tenth counted failure
    // makes this false for every type.
    if (totalRetryCount < globalRetryLimit) {
        const AdRetryManager* p = PolicyOf(type);
        return p ? p->ShouldRetry(adName) : true;
    }
    engine::Log::Warning("[GlobalRetry] Total retry limit exceeded. No more retry allowed.");
    return false;
}

}  // namespace game::ads
