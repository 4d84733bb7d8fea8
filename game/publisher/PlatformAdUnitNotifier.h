#pragma once
// The plug-in's ad notices as events (the Android proxy of the plug-in's notifier
// interface). The plug-in calls the On... methods; each raises its event with an event
// record of type banner (the first six notices) or reward (started, rewarded). A reported
// banner height is kept in bannerHeight.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/publisher/EventParamsAd.h"

namespace game::publisher {

class PlatformAdUnitNotifier {
  public:
    // The plug-in's notifier interface this proxy stands for.
    static constexpr const char* kInterfaceClass = "com.zozirar.pelplugin.IAdUnitNotifier";

    using AdEvent = engine::Event<const EventParamsAd&>;
    AdEvent AdLoaded, AdFailedToLoad, AdShowing, AdShowError, AdClosed, AdLeavingApp, AdStarted;
    engine::Event<const EventParamsAd&, const std::string&, const std::string&> AdRewarded;
    engine::Event<float> BannerHeight;

    void onAdLoaded(int network, int index);
    void onAdFailedToLoad(int network, int index);
    void onAdShowing(int network, int index);
    void onAdShowError(int network, int index);
    void onAdClosed(int network, int index);
    void onAdLeavingApp(int network, int index);
    void onAdStarted(int network, int index);
    void onAdRewarded(int network, int index, const std::string& key, const std::string& value);
    void onBannerHeight(float height);

    static inline float bannerHeight = 0;
};

}  // namespace game::publisher
