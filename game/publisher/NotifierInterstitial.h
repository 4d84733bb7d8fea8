#pragma once
// Logs the plug-in's interstitial notices as errors
// ("_Interstitial___OnAdLoaded___<network>___<index>"): loaded, failed, showing, leaving app,
// closed and show error.

#include "game/publisher/Notifier.h"

namespace game::publisher {

class NotifierInterstitial : public Notifier {
  public:
    void OnAdLoaded(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdLoaded", e);
    }
    void OnAdFailedToLoad(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdFailedToLoad", e);
    }
    void OnAdShowing(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdShowing", e);
    }
    void OnAdLeavingApp(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdLeavingApp", e);
    }
    void OnAdClosed(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdClosed", e);
    }
    void OnAdShowError(const EventParamsAd& e) override {
        LogNotice("_Interstitial", "OnAdShowError", e);
    }
};

}  // namespace game::publisher
