#pragma once
// Gathers the player's consent and starts the ads service with its mediation adapters, at
// most once per run: at once when consent from an earlier run already lets ads be requested,
// otherwise right after the consent form has answered. If consent does not allow ads the
// service is not started and onInitDone never fires.
//
// Init also sets, before anything can load, the request configuration of a children's game:
// child-directed treatment, under the age of consent, maximum content rating G and
// non-personalised ads, whatever consent says.
//
// Owned by the ad manager. The three-state start flag is process-wide: none (not started, or
// failed), false (started), true (done).
//
// NoAdsThisRun tells what can be known once the consent form has answered: no ad will come in
// this run, because consent does not let ads be requested (refused, or an error the network
// did not cause) or the service failed to start after it. An answer lost to a missing
// connection is not final (offline passes), so it does not count.

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "sdk/ads/AdRecords.h"

namespace game::ads {

class GoogleAdmobMediation : public engine::Object {
  public:
    void Init();
    static bool IsInitialized() { return _isInitialized.value_or(false); }
    // The request configuration every request of this game goes out with.
    static sdk::ads::RequestConfiguration ChildDirectedConfiguration();
    // No ad can be requested or shown for the rest of this run.
    static bool NoAdsThisRun();
    // Forgets the start flags (a new World in tests).
    static void ResetForNewRun() {
        _isInitialized.reset();
        _consentRulesOut = _startFailed = _consentAnswered = false;
    }

    engine::Event<> onInitDone;

  private:
    void InitializeAds();
    void GatherConsent();

    static inline std::optional<bool> _isInitialized;
    static inline bool _consentAnswered = false;  // the form's callback has come
    static inline bool _consentRulesOut = false;  // and consent lets no ad be requested
    static inline bool _startFailed = false;      // the last start of the service failed
};

}  // namespace game::ads
