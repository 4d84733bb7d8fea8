#pragma once
// Logs the plug-in's banner notices as errors ("_Banner___OnAdLoaded___<network>___<index>"):
// loaded, failed, showing, leaving app, closed and show error.

#include "game/publisher/Notifier.h"

namespace game::publisher {

class NotifierBanner : public Notifier {
  public:
    void OnAdLoaded(const EventParamsAd& e) override { LogNotice("_Banner", "OnAdLoaded", e); }
    void OnAdFailedToLoad(const EventParamsAd& e) override {
        LogNotice("_Banner", "OnAdFailedToLoad", e);
    }
    void OnAdShowing(const EventParamsAd& e) override { LogNotice("_Banner", "OnAdShowing", e); }
    void OnAdLeavingApp(const EventParamsAd& e) override {
        LogNotice("_Banner", "OnAdLeavingApp", e);
    }
    void OnAdClosed(const EventParamsAd& e) override { LogNotice("_Banner", "OnAdClosed", e); }
    void OnAdShowError(const EventParamsAd& e) override {
        LogNotice("_Banner", "OnAdShowError", e);
    }
};

}  // namespace game::publisher
