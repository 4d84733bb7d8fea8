/*
 * Connects a notifier's virtual handlers to the events of a platform notifier it owns. The
 * constructor obtains that object and subscribes one small forwarding function per event; a
 * derived class only overrides the handlers it wants. The facade has to be initialised before a
 * notifier is created, since the subscription is not tried again later.
 */
#include "game/publisher/Notifier.h"

#include "engine/core/Log.h"
#include "game/publisher/PelSDK.h"

namespace game::publisher {

Notifier::Notifier() : platform_(PelSDK::GetNotifiers()) {
    // With no platform notifier the object is still valid, but no event ever reaches its handlers.
    if (!platform_) return;
    // Virtual handlers are reached through the object at raise time, after construction.
    auto& p = *platform_;
    // Each forwarding function captures this, so the notifier must stay at one address while
    // subscribed; the deleted copy operations keep to that.
    p.AdLoaded.Add(engine::Handler<const EventParamsAd&>::Fn(this, &p.AdLoaded,
                                                             [this](auto& e) { OnAdLoaded(e); }));
    p.AdFailedToLoad.Add(engine::Handler<const EventParamsAd&>::Fn(
        this, &p.AdFailedToLoad, [this](auto& e) { OnAdFailedToLoad(e); }));
    p.AdShowing.Add(engine::Handler<const EventParamsAd&>::Fn(this, &p.AdShowing,
                                                              [this](auto& e) { OnAdShowing(e); }));
    p.AdShowError.Add(engine::Handler<const EventParamsAd&>::Fn(
        this, &p.AdShowError, [this](auto& e) { OnAdShowError(e); }));
    p.AdClosed.Add(engine::Handler<const EventParamsAd&>::Fn(this, &p.AdClosed,
                                                             [this](auto& e) { OnAdClosed(e); }));
    p.AdLeavingApp.Add(engine::Handler<const EventParamsAd&>::Fn(
        this, &p.AdLeavingApp, [this](auto& e) { OnAdLeavingApp(e); }));
    p.AdStarted.Add(engine::Handler<const EventParamsAd&>::Fn(this, &p.AdStarted,
                                                              [this](auto& e) { OnAdStarted(e); }));
    p.AdRewarded.Add(
        engine::Handler<const EventParamsAd&, const std::string&, const std::string&>::Fn(
            this, &p.AdRewarded, [this](auto& e, auto& k, auto& v) { OnAdRewarded(e, k, v); }));
    p.BannerHeight.Add(
        engine::Handler<float>::Fn(this, &p.BannerHeight, [this](float h) { OnBannerHeight(h); }));
}

// The platform notifier dies with this object, so pointers taken from platform() must not be used
// afterwards.
Notifier::~Notifier() = default;

// The unit type is not written, so the prefix has to tell banner, interstitial and reward apart.
void Notifier::LogNotice(const char* prefix, const char* handler, const EventParamsAd& e) {
    engine::Log::Error(engine::Str(prefix, "___", handler, "___",
                                   AdUnitNetworkName(e.s_adUnitNetwork()), "___",
                                   e.s_adUnitIndex()));
}

}  // namespace game::publisher
