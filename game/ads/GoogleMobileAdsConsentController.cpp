/*
 * Passes its consent calls straight to the ads service's consent object; nothing is cached here,
 * and the completion callback is moved on rather than kept.
 */
#include "game/ads/GoogleMobileAdsConsentController.h"

#include "sdk/ads/MobileAds.h"

namespace game::ads {

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return sdk::ads::MobileAds::Get().Consent().CanRequestAds();
}

sdk::ads::ConsentStatus GoogleMobileAdsConsentController::GetConsentStatus() const {
    return sdk::ads::MobileAds::Get().Consent().GetConsentStatus();
}

void GoogleMobileAdsConsentController::GatherConsent(
    std::function<void(std::optional<std::string>)> done) {
    sdk::ads::MobileAds::Get().Consent().GatherConsent(std::move(done));
}

}  // namespace game::ads
