#pragma once
// The consent controller: answers whether ads may be requested and what the consent status
// is, and gathers consent through the ads service's consent form. A persistent singleton.

#include <functional>
#include <optional>
#include <string>

#include "game/ads/SDKSingleton.h"
#include "sdk/ads/ConsentInformation.h"

namespace game::ads {

class ConsentController : public SDKSingleton<ConsentController> {
  public:
    bool CanRequestAds() const;
    sdk::ads::ConsentStatus GetConsentStatus() const;
    // done runs once with an error text or none.
    void GatherConsent(std::function<void(std::optional<std::string>)> done);
};

}  // namespace game::ads
