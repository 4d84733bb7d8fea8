/*
 * Forwards each consent call to the ads service's shared consent object and keeps no state, so an
 * answer can change from one call to the next.
 */
#include "game/ads/ConsentController.h"

#include "sdk/ads/MobileAds.h"

namespace game::ads {

bool ConsentController::CanRequestAds() const {
    return sdk::ads::MobileAds::Get().Consent().CanRequestAds();
}

sdk::ads::ConsentStatus ConsentController::GetConsentStatus() const {
    return sdk::ads::MobileAds::Get().Consent().GetConsentStatus();
}

void ConsentController::GatherConsent(std::function<void(std::optional<std::string>)> done) {
    sdk::ads::MobileAds::Get().Consent().GatherConsent(std::move(done));
}

}  // namespace game::ads
