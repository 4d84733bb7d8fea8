#pragma once
// Base of the plug-in's ad notifiers. When created it asks PelSDK::GetNotifiers() for a
// platform notifier (none before PelSDK::Init) and subscribes its handlers to it: loaded,
// failed, showing, show error, closed, leaving app, started, rewarded, and the banner height.
// The handlers here do nothing; NotifierBanner, NotifierInterstitial and NotifierReward log.

#include <memory>
#include <string>

#include "game/publisher/EventParamsAd.h"
#include "game/publisher/PlatformAdUnitNotifier.h"

namespace game::publisher {

class Notifier {
  public:
    Notifier();
    virtual ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // Null when the facade was not initialised.
    PlatformAdUnitNotifier* platform() const { return platform_.get(); }

    virtual void OnAdLoaded(const EventParamsAd&) {}
    virtual void OnAdFailedToLoad(const EventParamsAd&) {}
    virtual void OnAdShowing(const EventParamsAd&) {}
    virtual void OnAdShowError(const EventParamsAd&) {}
    virtual void OnAdClosed(const EventParamsAd&) {}
    virtual void OnAdLeavingApp(const EventParamsAd&) {}
    virtual void OnAdStarted(const EventParamsAd&) {}
    virtual void OnAdRewarded(const EventParamsAd&, const std::string&, const std::string&) {}
    virtual void OnBannerHeight(float) {}

  protected:
    // "<prefix>___<handler>___<network>___<index>", logged as an error.
    static void LogNotice(const char* prefix, const char* handler, const EventParamsAd& e);

  private:
    std::unique_ptr<PlatformAdUnitNotifier> platform_;
};

}  // namespace game::publisher
