#pragma once
// The mobile ads service as the game uses it: initialisation with the adapters' status, the
// consent information, the process-wide request configuration, banner views, full-screen ads
// (interstitial, rewarded, app-open), native ad loaders, and the foreground/background
// notice. Every callback and event is raised on the game's main thread, inside a frame.
//
// Reach the service through MobileAds::Get().

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/ConsentInformation.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/NativeAdLoader.h"
#include "sdk/ads/NativeOverlayAd.h"

namespace sdk::ads {

class AdsService {
  public:
    using InitCallback = std::function<void(const InitializationStatus*)>;  // null: failed
    using FullScreenLoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd>, const LoadAdError*)>;

    virtual ~AdsService() = default;

    // Starts the service and its mediation adapters; done runs once when it has finished.
    virtual void Initialize(InitCallback done) = 0;
    virtual ConsentInformation& Consent() = 0;

    // Applies to every request started after the call.
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         BannerSize size, AdPosition position) = 0;
    // Loads one full-screen ad; done gets the ad or an error, never both.
    virtual void LoadFullScreenAd(FullScreenFormat format, const std::string& adUnitId,
                                  const AdRequest& request, FullScreenLoadCallback done) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<NativeOverlayAd> CreateNativeOverlayAd(const std::string& adUnitId) = 0;

    // The app went to the background or came back; the platform layer calls NotifyAppState.
    engine::Event<AppState> OnAppStateChanged;
    void NotifyAppState(AppState state) { OnAppStateChanged.Raise(state); }
};

}  // namespace sdk::ads
