/*
 * Starts the mobile ads service under child-directed settings and ties that start to the user's
 * consent. Init sets the request configuration, starts the service at once if consent already
 * allows it, and then gathers consent, whose answer may start it too. The outcome is kept in flags
 * shared by the whole class, from which NoAdsThisRun tells whether waiting for ads is pointless.
 */
#include "game/ads/GoogleAdmobMediation.h"

#include "engine/core/Log.h"
#include "game/ads/ConsentController.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/NetworkReachability.h"

namespace game::ads {

using engine::Log;
using engine::Str;

sdk::ads::RequestConfiguration GoogleAdmobMediation::ChildDirectedConfiguration() {
    sdk::ads::RequestConfiguration c;
    c.tagForChildDirectedTreatment = sdk::ads::TagForChildDirectedTreatment::True;
    c.tagForUnderAgeOfConsent = sdk::ads::TagForUnderAgeOfConsent::True;
    c.maxAdContentRating = sdk::ads::MaxAdContentRating::G;
    c.nonPersonalizedAds = true;
    return c;
}

void GoogleAdmobMediation::Init() {
    auto& service = sdk::ads::MobileAds::Get();
    service.SetiOSAppPauseOnBackground(true);
    service.SetRaiseAdEventsOnMainThread(true);
    // A children's game: every request, from the very first, goes out child-directed.
    service.SetRequestConfiguration(ChildDirectedConfiguration());
    Log::Info(
        "[GoogleAdmobMediation] Request configuration: child-directed, under age of "
        "consent, max content rating G, non-personalised.");

    // Consent that already stands lets ads start without waiting for the form. When the answer
    // then calls InitializeAds again, its guard makes that a no-op unless the first start failed.
    auto* consent = ConsentController::Instance();
    if (consent && consent->CanRequestAds()) InitializeAds();
    GatherConsent();
}

// A failed start is not final until consent has been answered, because the answer can trigger
// another attempt.
bool GoogleAdmobMediation::NoAdsThisRun() {
    return _consentAnswered && (_consentRulesOut || (_startFailed && !_isInitialized.has_value()));
}

// _isInitialized has three states: empty before a start or after a failed one, false while
// starting, true when done. Emptying it on failure is what permits a retry.
void GoogleAdmobMediation::InitializeAds() {
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    _startFailed = false;
    Log::Info("[GoogleAdmobMediation] Initializing the mobile ads service...");
    engine::Ref<GoogleAdmobMediation> self(this);
    sdk::ads::MobileAds::Get().Initialize([self](const sdk::ads::InitializationStatus* status) {
        if (!status) {
            Log::Error("[GoogleAdmobMediation] Mobile ads initialization failed.");
            _isInitialized.reset();
            _startFailed = true;
            return;
        }
        for (const auto& [name, adapter] : status->adapterStatusMap)
            Log::Info(Str("Adapter ", name, " is ",
                          adapter.initializationState == sdk::ads::AdapterState::Ready
                              ? "Ready"
                              : "NotReady"));
        Log::Info("[GoogleAdmobMediation] Mobile ads initialization complete.");
        _isInitialized = true;
        // The flags are static and are updated even if this object is gone; the event needs the
        // object. _isInitialized is already true when listeners run.
        if (GoogleAdmobMediation* m = self.get()) m->onInitDone.Raise();
    });
}

void GoogleAdmobMediation::GatherConsent() {
    auto* consent = ConsentController::Instance();
    if (!consent) return;
    Log::Info("[GoogleAdmobMediation] Gathering consent...");
    engine::Ref<GoogleAdmobMediation> self(this);
    consent->GatherConsent([self](std::optional<std::string> error) {
        auto* controller = ConsentController::Instance();
        if (error)
            Log::Warning("Failed to gather consent with error: " + *error);
        else if (controller)
            Log::Info(Str("[GoogleAdmobMediation] Consent updated. Status: ",
                          sdk::ads::ConsentStatusName(controller->GetConsentStatus())));
        GoogleAdmobMediation* m = self.get();
        // Asked even after an error, since consent given earlier may still allow ads.
        const bool allowed = controller && controller->CanRequestAds();
        // Not allowed and offline with an error leaves _consentRulesOut false; not allowed with an
        // error while online, or with no error, sets it.
        _consentAnswered = true;
        // Without a connection the form could not be asked: that passes, it is no refusal.
        _consentRulesOut = !allowed && !(error && !sdk::ads::NetworkReachability::IsOnline());
        if (m && allowed) m->InitializeAds();
    });
}

}  // namespace game::ads
