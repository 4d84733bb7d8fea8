/*
 * Turns one ad record into a running ad. LoadAd asks the ads service for the object that fits the
 * record's type and binds its events to this unit; the handlers pass the outcome on to the ad
 * manager as trigger calls. ShowAd works from what the load left behind: a view for the banner
 * kinds, an ad in the type's slot for the full-screen ones. showingAd_ keeps an ad on screen apart
 * from a reloaded one, while bannerFilled_ and fits_ decide whether a view may be visible.
 * Handlers are bound to this unit's address, so they are unbound before a service object is let
 * go.
 */
#include "game/ads/AdUnit.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/IAdAnalytics.h"
#include "sdk/ads/MobileAds.h"

namespace game::ads {

using sdk::ads::AdValue;
using sdk::ads::FullScreenAd;
using sdk::ads::FullScreenFormat;
using sdk::ads::LoadAdError;

// The retry limit is copied once here, so a remote MaxRetryLoadAd fetched later does not reach
// units that already exist.
AdUnit::AdUnit(AdUnitConfig c) : config(std::move(c)), adManager(AdManager::Instance()) {
    MAX_RETRY = GameConfig::MaxRetryLoadAd;
}

// The service objects are shared and can outlive the unit, so the handlers bound to it must go.
// showingAd_ needs its own call because after a reload it is no longer the ad in the slot.
AdUnit::~AdUnit() {
    DestroyBannerView();
    Unsubscribe(interstitialAd.get());
    Unsubscribe(rewardedAd.get());
    Unsubscribe(appOpenAd.get());
    Unsubscribe(showingAd_.get());
    if (adLoader) {
        adLoader->OnNativeAdLoaded.RemoveOwner(this);
        adLoader->OnAdFailedToLoad.RemoveOwner(this);
    }
}

AdManager* AdUnit::manager() const {
    return adManager.get();
}

sdk::ads::BannerSize AdUnit::BannerSizeFor(const AdUnitConfig& c) {
    using sdk::ads::AdPosition;
    using sdk::ads::BannerSize;
    if (c.adType == AdType::MREC) return BannerSize::MediumRectangle;
    // A full-width banner across the top or the bottom edge; in a corner, where a full-width
    // strip would lie over the game's buttons or its tools, the standard banner.
    return c.position == AdPosition::Top || c.position == AdPosition::Bottom
               ? BannerSize::AnchoredAdaptiveFullWidth
               : BannerSize::Standard;
}

// Without hideWhenNarrow a record fits everywhere. With it, 1024x768 gives 1.33, below 1.45, and
// does not fit, while 1920x1080 gives 1.78 and does. A height of 0 counts as fitting, and the
// division is then skipped.
bool AdUnit::FitsOn(const AdUnitConfig& c, engine::Vector2 screen) {
    return !c.hideWhenNarrow || !(screen.y > 0 && screen.x / screen.y < kNarrowAspect);
}

// Acts only when the answer changes, so calling it every frame does not repeat Show or Hide. If
// the screen widens while the view is still loading, just fits_ is updated; OnLoaded reads it when
// the ad arrives.
void AdUnit::FitToScreen(engine::Vector2 screen) {
    if (!bannerView || !config.hideWhenNarrow) return;
    const bool fits = FitsOn(config, screen);
    if (fits == fits_) return;
    fits_ = fits;
    if (!fits) {
        engine::Log::Info(config.adName + " hidden: no room for it on this screen");
        bannerView->Hide();
    } else if (bannerFilled_) {
        bannerView->Show();
    }
}

// Without a manager the answer is 1920x1080, an aspect of 1.78, which FitsOn accepts.
engine::Vector2 AdUnit::ScreenSize() const {
    const AdManager* m = manager();
    if (!m) return {1920, 1080};
    const auto& screen = m->world().Service<engine::Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

bool AdUnit::IsBannerKind() const {
    return config.adType == AdType::Banner || config.adType == AdType::MREC;
}

// Both interstitial types share one slot. Null means the type is not a full-screen kind; code that
// also runs for banner or native units must test for it.
std::shared_ptr<FullScreenAd>* AdUnit::FullScreenSlot() {
    switch (config.adType) {
        case AdType::Interstitial:
        case AdType::InterstitialOpen:
            return &interstitialAd;
        case AdType::Rewarded:
            return &rewardedAd;
        case AdType::AppOpen:
            return &appOpenAd;
        default:
            return nullptr;
    }
}

const std::shared_ptr<FullScreenAd>* AdUnit::FullScreenSlot() const {
    return const_cast<AdUnit*>(this)->FullScreenSlot();
}

// A full-screen ad that can no longer be shown counts as not loaded although the slot still holds
// it, which lets LoadAd fetch its successor.
bool AdUnit::IsLoaded() const {
    if (IsBannerKind()) return bannerView != nullptr;
    if (config.adType == AdType::Native) return nativeAd != nullptr;
    const auto* slot = FullScreenSlot();
    return slot && *slot && (*slot)->CanShowAd();
}

// An empty id or a service that has not started ends the call with a log line and no trigger call,
// so the manager is not told of a failure. The request itself is answered later through the
// handlers.
void AdUnit::LoadAd() {
    if (config.adUnitId.empty()) {
        engine::Log::Error("No valid ad unit ID provided for " + config.adName);
        return;
    }
    if (IsLoaded()) {
        if (IsBannerKind()) ShowAd();
        engine::Log::Info(config.adName + " loaded............");
        return;
    }
    if (AdManager* m = manager(); !m || !m->IsServiceAdInitialized()) {
        engine::Log::Info("Loading ad " + config.adName +
                          " skipped: the ads service has not been started.");
        return;
    }
    sdk::ads::AdRequest request;
    engine::Log::Info("Loading ad " + config.adName + " with ID: " + config.adUnitId);
    // The trigger calls that follow carry the ad type but not the unit, so the unit itself is
    // handed over here, before the request goes out.
    if (AdManager* m = manager()) m->NoteLoadStarted(*this);
    auto& service = sdk::ads::MobileAds::Get();
    engine::Ref<AdUnit> self(this);
    switch (config.adType) {
        case AdType::Banner:
        case AdType::MREC: {
            engine::Log::Info(">>>>>>>>>>>>>>>>>LoadBannerOrMREC<<<<<<<<<<<<<<");
            DestroyBannerView();
            // FitToScreen ignores a unit without a view, so fits_ may be stale by now and is
            // worked out afresh for the new view.
            fits_ = FitsOn(config, ScreenSize());
            bannerView =
                service.CreateBannerView(config.adUnitId, BannerSizeFor(config), config.position);
            bannerView->OnBannerAdLoaded.Add<&AdUnit::OnLoaded>(this);
            bannerView->OnBannerAdLoadFailed.Add<&AdUnit::OnLoadFailed>(this);
            bannerView->OnAdFullScreenContentOpened.Add<&AdUnit::OnOpened>(this);
            bannerView->OnAdFullScreenContentClosed.Add<&AdUnit::OnClosed>(this);
            bannerView->OnAdClicked.Add<&AdUnit::OnClicked>(this);
            bannerView->OnAdPaid.Add<&AdUnit::OnPaid>(this);
            bannerView->LoadAd(request);
            break;
        }
        case AdType::Interstitial:
        case AdType::InterstitialOpen:
        case AdType::Rewarded:
        case AdType::AppOpen: {
            FullScreenFormat format = config.adType == AdType::Rewarded ? FullScreenFormat::Rewarded
                                      : config.adType == AdType::AppOpen
                                          ? FullScreenFormat::AppOpen
                                          : FullScreenFormat::Interstitial;
            // The answer may come after the unit is gone, so the callback holds a Ref and drops
            // the ad when it yields null.
            service.LoadFullScreenAd(
                format, config.adUnitId, request,
                [self](std::shared_ptr<FullScreenAd> ad, const LoadAdError* error) {
                    if (AdUnit* u = self.get()) u->OnFullScreenLoaded(std::move(ad), error);
                });
            break;
        }
        case AdType::Native: {
            // Unbinding the previous loader keeps a late answer from it from being taken for the
            // answer to this request.
            if (adLoader) {
                adLoader->OnNativeAdLoaded.RemoveOwner(this);
                adLoader->OnAdFailedToLoad.RemoveOwner(this);
            }
            adLoader = service.CreateNativeAdLoader(config.adUnitId);
            adLoader->OnNativeAdLoaded.Add<&AdUnit::OnNativeLoaded>(this);
            adLoader->OnAdFailedToLoad.Add<&AdUnit::OnLoadFailed>(this);
            adLoader->LoadAd(request);
            break;
        }
    }
}

// A missing ad without an error is also a failure and is reported with a default LoadAdError. On
// failure the slot keeps what it held.
void AdUnit::OnFullScreenLoaded(std::shared_ptr<FullScreenAd> ad, const LoadAdError* error) {
    AdManager* m = manager();
    if (config.adType == AdType::AppOpen) {
        engine::Log::Info(">>>>>>>>>>>>>>>>>AppOpenLoadCallback<<<<<<<<<<<<<<");
        if (error)
            engine::Log::Warning(">>>>>>>>>>>>>>App Open Ad failed to load: " + error->message +
                                 ". id " + config.adName);
    }
    if (error || !ad) {
        if (m) m->TriggerAdFailedToLoad(config.adType, error ? *error : LoadAdError{});
        return;
    }
    // Not null here, since LoadAd requests full-screen ads just for the types that have a slot.
    // The new ad is stored and subscribed before the manager hears of it, so a listener can show
    // it at once.
    auto* slot = FullScreenSlot();
    // An ad on screen keeps its subscriptions until it closes (held in showingAd_).
    if (slot->get() != showingAd_.get()) Unsubscribe(slot->get());
    *slot = std::move(ad);
    Subscribe(**slot);
    if (m) m->TriggerAdLoaded(config.adType);
}

void AdUnit::Subscribe(FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Add<&AdUnit::OnOpened>(this);
    ad.OnAdFullScreenContentClosed.Add<&AdUnit::OnClosed>(this);
    ad.OnAdFullScreenContentFailed.Add<&AdUnit::OnShowFailed>(this);
    ad.OnAdClicked.Add<&AdUnit::OnClicked>(this);
    ad.OnAdPaid.Add<&AdUnit::OnPaid>(this);
}

void AdUnit::Unsubscribe(FullScreenAd* ad) {
    if (!ad) return;
    ad->OnAdFullScreenContentOpened.RemoveOwner(this);
    ad->OnAdFullScreenContentClosed.RemoveOwner(this);
    ad->OnAdFullScreenContentFailed.RemoveOwner(this);
    ad->OnAdClicked.RemoveOwner(this);
    ad->OnAdPaid.RemoveOwner(this);
}

void AdUnit::OnLoaded() {
    bannerFilled_ = true;
    // The view shows itself with its ad; on a screen without room for it, it stays hidden.
    if (bannerView && !fits_) bannerView->Hide();
    if (AdManager* m = manager()) m->TriggerAdLoaded(config.adType);
}

// Serves banner and native loads. bannerFilled_ is left alone: a view that never had an ad stays
// unfilled, and one filled earlier can still be shown.
void AdUnit::OnLoadFailed(const LoadAdError& error) {
    if (AdManager* m = manager()) m->TriggerAdFailedToLoad(config.adType, error);
}

void AdUnit::OnNativeLoaded(std::shared_ptr<sdk::ads::NativeAd> ad) {
    nativeAd = std::move(ad);
    if (AdManager* m = manager()) m->TriggerAdLoaded(config.adType);
}

// App-open ads are reported to analytics here, when they open; the other types are reported in
// OnClosed, so one showing is not reported twice.
void AdUnit::OnOpened() {
    AdManager* m = manager();
    if (!m) return;
    m->TriggerAdShown(config.adType);
    if (config.adType == AdType::AppOpen)
        if (IAdAnalytics* a = m->analytics()) a->ShowAd(config.adType, config.adName);
}

void AdUnit::OnClosed() {
    // Released before the manager is told: if a listener shows the next ad from within the close
    // trigger, releasing afterwards would drop that new ad.
    ReleaseShowing();
    AdManager* m = manager();
    if (!m) return;
    m->TriggerAdClosed(config.adType);
    if (config.adType != AdType::AppOpen)
        if (IAdAnalytics* a = m->analytics()) a->ShowAd(config.adType, config.adName);
}

void AdUnit::OnShowFailed(const LoadAdError& error) {
    // The ad that was to be shown never came on screen: no close will follow.
    ReleaseShowing();
    if (AdManager* m = manager()) m->TriggerAdFailedToShow(config.adType, error);
}

// If ad B was loaded while A was on screen, the slot holds B, and A loses its handlers here.
// Without a reload A is still in the slot and keeps them until OnFullScreenLoaded replaces it.
void AdUnit::ReleaseShowing() {
    if (!showingAd_) return;
    const auto* slot = FullScreenSlot();
    if (!slot || slot->get() != showingAd_.get()) Unsubscribe(showingAd_.get());
    showingAd_.reset();
}

void AdUnit::OnClicked() {
    if (AdManager* m = manager()) m->TriggerAdClicked(config.adType);
}

// The service reports millionths of a currency unit: 12500 micros become 0.0125. The response info
// must come from the ad that earned the money, so the ad on screen goes before the slot, which may
// already hold a reloaded one.
void AdUnit::OnPaid(const AdValue& value) {
    double revenue = static_cast<double>(value.valueMicros) / 1000000.0;
    sdk::ads::ResponseInfo info;
    if (IsBannerKind() && bannerView)
        info = bannerView->GetResponseInfo();
    else if (showingAd_)
        info = showingAd_->GetResponseInfo();  // the impression is the ad on screen
    else if (const auto* slot = FullScreenSlot(); slot && *slot)
        info = (*slot)->GetResponseInfo();
    if (AdManager* m = manager())
        if (IAdAnalytics* a = m->analytics()) a->OnAdRevenuePaidEvent(revenue, info);
}

void AdUnit::ShowAd() {
    if (!IsLoaded()) return;
    // Set before Show is called, so that events raised during the show already find the ad in
    // showingAd_.
    if (const auto* slot = FullScreenSlot(); slot && *slot) {
        ReleaseShowing();  // an earlier show that never closed
        showingAd_ = *slot;
    }
    switch (config.adType) {
        case AdType::Banner:
        case AdType::MREC:
            if (!bannerFilled_) {
                // An empty view is never made visible: nothing to see, nothing to tap.
                engine::Log::Info("Show " + config.adName + " skipped: its view has no ad");
                break;
            }
            if (!fits_) {
                engine::Log::Info("Show " + config.adName +
                                  " skipped: no room for it on this screen");
                break;
            }
            engine::Log::Info("Show " + config.adName + " with ID: " + config.adUnitId);
            bannerView->Show();
            // Banner kinds report being shown here, whereas full-screen kinds do so from OnOpened,
            // once the service says the ad is up.
            if (AdManager* m = manager()) m->TriggerAdShown(config.adType);
            break;
        case AdType::Interstitial:
        case AdType::InterstitialOpen:
            interstitialAd->Show();
            break;
        case AdType::Rewarded: {
            engine::Ref<AdUnit> self(this);
            // The reward arrives through this callback and not through the events bound in
            // Subscribe. The trigger passes on neither the type nor the amount.
            rewardedAd->Show([self](const sdk::ads::Reward&) {
                if (AdUnit* u = self.get())
                    if (AdManager* m = u->manager()) m->TriggerUserEarnedReward();
            });
            break;
        }
        case AdType::AppOpen:
            appOpenAd->Show();
            break;
        case AdType::Native:
            break;
    }
}

// Handlers are removed before Destroy, so nothing the view raises while going down reaches the
// unit. Clearing bannerFilled_ makes the next view start out as empty.
void AdUnit::DestroyBannerView() {
    if (!bannerView) return;
    bannerView->OnBannerAdLoaded.RemoveOwner(this);
    bannerView->OnBannerAdLoadFailed.RemoveOwner(this);
    bannerView->OnAdFullScreenContentOpened.RemoveOwner(this);
    bannerView->OnAdFullScreenContentClosed.RemoveOwner(this);
    bannerView->OnAdClicked.RemoveOwner(this);
    bannerView->OnAdPaid.RemoveOwner(this);
    bannerView->Destroy();
    bannerView.reset();
    bannerFilled_ = false;
}

// Hiding drops the view, so IsLoaded turns false and bringing the banner back takes a new LoadAd.
void AdUnit::HideBanner() {
    if (config.adType != AdType::Banner || !bannerView) return;
    DestroyBannerView();
    engine::Log::Info("Banner " + config.adName + " hidden");
}

void AdUnit::HideMREC() {
    if (config.adType != AdType::MREC || !bannerView) return;
    DestroyBannerView();
    engine::Log::Info("MREC " + config.adName + " hidden");
}

// Code that still holds a pointer from GetNativeAd keeps the object but finds it destroyed.
// Afterwards IsLoaded is false and LoadAd can request another.
void AdUnit::DestroyNativeAd() {
    if (!nativeAd) return;
    nativeAd->Destroy();
    nativeAd.reset();
}

}  // namespace game::ads
