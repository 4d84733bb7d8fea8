#pragma once
// The sandbox ads service: behaves like the real service's test mode, seeded and
// deterministic, on the frame clock (engine::Clock), so it answers while the game is paused
// too. One lives on each World (World::Service), configured from
// assets/config/ads_sandbox.json when it is created; it answers in the World's Update phase.
//
// - Initialisation completes after initializationSeconds with the configured adapters (or
//   fails, when configured so).
// - Consent: required or not, allowed or not, possibly given in an earlier run.
// - Loads answer after the unit's latency: filled with the unit's fill rate (one seeded draw
//   per load), otherwise the unit's failure code and message. Offline (NetworkReachability)
//   every load fails after its latency with a network error. An empty unit identifier fails
//   as an invalid request.
// - Full-screen ads: showing opens an overlay whose countdown is the unit's
//   closeAfterSeconds. While it shows it covers the game (Application::Cover): game time
//   holds until it closes. One full-screen ad shows at a time: a show while another is on
//   screen is refused (logged, the ad's failed-to-show event) and leaves the one on screen
//   and its cover alone. An ad on screen whose object is dropped (nothing can close it any
//   more) is taken off, and its cover released, kGoneAdSeconds later. Headless (auto-close
//   on, the default) it closes by itself when the countdown ends, counting as watched to the
//   end; CloseFullScreenAd closes it at any time, and a rewarded ad grants its reward only if
//   the countdown had run out.
// - Banners show as strips at their position once loaded.
// - Native overlays (the service's own presentation of a native ad) load like native ads and
//   are on screen from their load until hidden or destroyed (Presentation().nativeOverlay).
// - Native ads carry made-up assets (texts, a 4.5-star rating, an icon, a main image and an
//   AdChoices logo: the sprites under assets/sprites/ads/); every object a view registers
//   with one is recorded (nativeRegistrations), and so is every destroyed native ad.
// - Every request is recorded with the request configuration in force when it was made (the
//   latest kRecordsKept at least).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "sdk/DueCalls.h"
#include "sdk/ads/AdPresentation.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ads/ConsentInformation.h"
#include "sdk/ads/SandboxAdsSettings.h"

namespace sdk::ads {

class SandboxAdsService : public AdsService,
                          public ConsentInformation,
                          public engine::WorldSystem,
                          public engine::Object {
  public:
    static constexpr double kGoneAdSeconds = 5.0;
    // The records of requests and native registrations keep at least this many of the latest
    // entries and never more than twice as many, so a long session stays flat.
    static constexpr size_t kRecordsKept = 10000;

    struct RequestRecord {
        std::string format;  // "banner", "mrec", "interstitial", "rewarded", "app_open", "native",
                             // "native_overlay"
        std::string adUnitId;
        RequestConfiguration configuration;
        double time = 0;  // game seconds
        bool online = true;
    };
    struct NativeRegistration {
        std::string adUnitId;
        std::string asset;       // "headline", "icon", ...
        std::string objectPath;  // the drawn object
    };

    explicit SandboxAdsService(engine::World& world);
    ~SandboxAdsService() override;

    // Replaces the settings, reseeds and resets the consent state.
    void Configure(const SandboxAdsSettings& settings);
    const SandboxAdsSettings& settings() const { return settings_; }

    // --- AdsService ---
    void Initialize(InitCallback done) override;
    ConsentInformation& Consent() override { return *this; }
    void SetRequestConfiguration(const RequestConfiguration& config) override;
    RequestConfiguration GetRequestConfiguration() const override { return config_; }
    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void SetRaiseAdEventsOnMainThread(bool on) override { eventsOnMainThread_ = on; }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                 AdPosition position) override;
    void LoadFullScreenAd(FullScreenFormat format, const std::string& adUnitId,
                          const AdRequest& request, FullScreenLoadCallback done) override;
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    std::shared_ptr<NativeOverlayAd> CreateNativeOverlayAd(const std::string& adUnitId) override;

    // --- ConsentInformation ---
    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override;
    void GatherConsent(std::function<void(std::optional<std::string>)> done) override;

    // --- WorldSystem: delivers the answers that are due ---
    void Update() override;
    bool RunsWhilePaused() const override { return true; }

    // --- for tests, the game driver and a renderer ---
    const std::vector<RequestRecord>& requests() const { return requests_; }
    int initializeCalls() const { return initializeCalls_; }
    int setRequestConfigurationCalls() const { return configCalls_; }
    bool iOSAppPauseOnBackground() const { return pauseOnBackground_; }
    bool raiseAdEventsOnMainThread() const { return eventsOnMainThread_; }
    AdPresentation Presentation() const;
    const std::vector<NativeRegistration>& nativeRegistrations() const {
        return nativeRegistrations_;
    }
    int nativeAdsDestroyed() const { return nativeAdsDestroyed_; }
    // Closes the full-screen ad on screen; false when none is showing.
    bool CloseFullScreenAd();
    // Full-screen ads close by themselves when their countdown ends (headless default). A
    // window turns it off and closes on the player's press.
    void SetAutoClose(bool on) { autoClose_ = on; }

  private:
    class Banner;
    class Interstitial;
    class Loader;
    class Native;
    class Overlay;

    struct Outcome {
        bool filled = false;
        LoadAdError error;
        SandboxUnitSettings unit;
    };
    struct Showing {
        std::weak_ptr<Interstitial> ad;
        std::function<void(const Reward&)> onReward;
        int64_t closableAtUs = 0;
        uint64_t serial = 0;
        std::optional<int64_t> goneSinceUs;  // frame clock when the ad object was seen gone
    };

    int64_t NowUs() const;
    void After(double seconds, std::function<void()> fn);
    // Records the request and draws its outcome.
    Outcome Decide(const std::string& format, const std::string& adUnitId);
    ResponseInfo MakeResponse(const SandboxUnitSettings& unit);
    void BeginShow(const std::shared_ptr<Interstitial>& ad,
                   std::function<void(const Reward&)> onReward);
    void FinishShow(bool watchedToEnd);

    engine::World& world_;
    SandboxAdsSettings settings_;
    engine::Random random_;
    RequestConfiguration config_;
    sdk::DueCalls due_;  // answers promised for later game times
    std::vector<RequestRecord> requests_;
    std::vector<NativeRegistration> nativeRegistrations_;
    std::vector<std::weak_ptr<Overlay>> overlays_;
    int nativeAdsDestroyed_ = 0;
    std::vector<std::weak_ptr<Banner>> banners_;
    std::optional<Showing> showing_;
    uint64_t nextShowSerial_ = 1;
    uint64_t nextResponse_ = 1;
    int initializeCalls_ = 0;
    int configCalls_ = 0;
    bool pauseOnBackground_ = false;
    bool eventsOnMainThread_ = false;
    bool autoClose_ = true;
    bool consentGathered_ = false;
    bool consentObtained_ = false;
};

}  // namespace sdk::ads
