#pragma once
// The user-messaging side of the ads service: whether ads may be requested (possibly from a
// consent given in an earlier run), the current consent status, and gathering consent
// through the consent form when one is required.

#include <functional>
#include <optional>
#include <string>

namespace sdk::ads {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* ConsentStatusName(ConsentStatus s);  // "Unknown", "NotRequired", ...

class ConsentInformation {
  public:
    virtual ~ConsentInformation() = default;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    // Updates the consent information and shows the form if required. The callback runs
    // once, on the main thread, with an error text or none.
    virtual void GatherConsent(std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace sdk::ads
