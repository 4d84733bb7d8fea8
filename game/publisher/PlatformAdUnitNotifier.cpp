/*
 * Turns the plug-in's numeric notices into typed events. Each ad notice packs its network number
 * and index into one record through Params and raises the matching event directly, so listeners
 * run inside the plug-in's call.
 */
#include "game/publisher/PlatformAdUnitNotifier.h"

namespace game::publisher {

namespace {
// The network number is cast without a range check, so listeners can receive a value that names no
// network.
EventParamsAd Params(int network, AdUnitType type, int index) {
    return EventParamsAd(static_cast<AdUnitNetwork>(network), type, index);
}
}  // namespace

const char* AdUnitNetworkName(AdUnitNetwork n) {
    // There is no default label, so a compiler with switch warnings on can point out a newly added
    // network; a value outside the enum falls through to "unknown".
    switch (n) {
        case AdUnitNetwork::sdkads:
            return "sdkads";
        case AdUnitNetwork::pelgarads:
            return "pelgarads";
        case AdUnitNetwork::mobvista:
            return "mobvista";
        case AdUnitNetwork::engineads:
            return "engineads";
        case AdUnitNetwork::facebook:
            return "facebook";
        case AdUnitNetwork::chartboost:
            return "chartboost";
        case AdUnitNetwork::vungle:
            return "vungle";
    }
    return "unknown";
}

void PlatformAdUnitNotifier::onAdLoaded(int network, int index) {
    AdLoaded.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdFailedToLoad(int network, int index) {
    AdFailedToLoad.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdShowing(int network, int index) {
    AdShowing.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdShowError(int network, int index) {
    AdShowError.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdClosed(int network, int index) {
    AdClosed.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdLeavingApp(int network, int index) {
    AdLeavingApp.Raise(Params(network, AdUnitType::banner, index));
}
void PlatformAdUnitNotifier::onAdStarted(int network, int index) {
    AdStarted.Raise(Params(network, AdUnitType::reward, index));
}
void PlatformAdUnitNotifier::onAdRewarded(int network, int index, const std::string& key,
                                          const std::string& value) {
    // Key and value are handed on unread, beside the record.
    AdRewarded.Raise(Params(network, AdUnitType::reward, index), key, value);
}
void PlatformAdUnitNotifier::onBannerHeight(float height) {
    // Stored before the event is raised, so a listener reading bannerHeight sees the new height.
    // The field is static: the last report from any notifier wins.
    bannerHeight = height;
    BannerHeight.Raise(height);
}

}  // namespace game::publisher
