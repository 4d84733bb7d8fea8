/*
 * Puts a banner on screen from one of two sources, a native ad drawn in its own panel or the ad
 * manager's SDK banners. Show picks the source; a native request goes through loads_, which
 * answers in OnLoaded, where the ad is kept and bound, or in OnFailed, which turns to the SDK
 * banners. nativeAd holds the loaded ad from OnLoaded until Hide destroys it.
 */
#include "game/ads/NativeBanner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
#include "game/ads/NativeLayout.h"
#include "game/services/SentData.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(NativeBanner);

void NativeBanner::Read(const engine::Settings& s) {
    s.Get("Ad_Title", titlePath_);
    s.Get("Ad_Calltoactiontext", ctaPath_);
    s.Get("Ad_Icon", iconPath_);
    s.Get("Ad_Choices", choicesPath_);
    s.Get("Ad_Description", descPath_);
    s.Get("Ad_StarRating", ratingPath_);
    s.Get("nativePanel", panelPath_);
}

void NativeBanner::Awake() {
    Ad_Title = NativeLayout::Find<engine::Text>(this, titlePath_);
    Ad_Calltoactiontext = NativeLayout::Find<engine::Text>(this, ctaPath_);
    Ad_Description = NativeLayout::Find<engine::Text>(this, descPath_);
    Ad_Icon = NativeLayout::Find<engine::RawImage>(this, iconPath_);
    Ad_Choices = NativeLayout::Find<engine::RawImage>(this, choicesPath_);
    Ad_StarRating = NativeLayout::Find<engine::Image>(this, ratingPath_);
    nativePanel = NativeLayout::Object(this, panelPath_);
    // The panel stays hidden until BindNativeAd has something to draw in it.
    NativeLayout::SetActive(nativePanel.get(), false);
}

// The load callbacks capture this, so the loads are dropped before the component goes.
void NativeBanner::OnDestroy() {
    loads_.Clear();
}

// Removed advertising rules out both sources. Otherwise this only starts a load, and the banner
// appears when that load is answered.
void NativeBanner::Show() {
    if (GameConfig::IsRemoveAds) return;
    if (GameConfig::UseBannerNative) {
        Refreshad();
    } else if (AdManager* m = AdManager::Running()) {
        m->LoadAdSequentially(AdType::Banner);
    }
}

void NativeBanner::Refreshad() {
    auto loader =
        NativeLayout::NewLoader("requested native banner", NativeAdUnitIds::NATIVE_BANNER_ANDROID);
    // Without a loader nothing is requested, and the panel and the held ad stay as they are.
    if (!loader) return;
    loads_.Start(std::move(loader));
}

void NativeBanner::OnLoaded(std::shared_ptr<sdk::ads::NativeAd> ad) {
    if (AdManager* m = AdManager::Running()) m->HideBanner();
    engine::Log::Info("Native ad loaded.");
    // The pointer is copied into nativeAd before the next line moves it away; in the other order
    // nativeAd would end up empty.
    nativeAd = ad;
    BindNativeAd(std::move(ad));
}

// The kind of error makes no difference: whatever the failure, the SDK banners are asked for,
// provided the manager is running.
void NativeBanner::OnFailed(const sdk::ads::LoadAdError&) {
    engine::Log::Info("Native Load banner Fail");
    if (AdManager* m = AdManager::Running()) m->LoadAdSequentially(AdType::Banner);
}

// Only draws the ad and does not store it in nativeAd, so a caller other than OnLoaded keeps
// ownership, and Hide does not destroy that ad.
void NativeBanner::BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) {
    if (!ad) {
        engine::Log::Warning("[NativeAdPresenter] No native banner ad to bind.");
        return;
    }
    NativeLayout::SetTextShownIfAny(Ad_Title.get(), ad->GetHeadlineText());
    NativeLayout::SetTextShownIfAny(Ad_Description.get(), ad->GetBodyText());
    NativeLayout::SetTextShownIfAny(Ad_Calltoactiontext.get(), ad->GetCallToActionText());
    NativeLayout::SetTextureShownIfAny(Ad_Icon.get(), ad->GetIconTexture());
    NativeLayout::SetTextureShownIfAny(Ad_Choices.get(), ad->GetAdChoicesLogoTexture());
    NativeLayout::SetRating(Ad_StarRating.get(), ad->GetStarRating());
    NativeLayout::Register(*ad, "icon", Ad_Icon.get());
    NativeLayout::Register(*ad, "headline", Ad_Title.get());
    // The body and the call to action are registered only when the ad has such a text; the icon,
    // headline and AdChoices widgets are registered in any case.
    if (!ad->GetBodyText().empty()) NativeLayout::Register(*ad, "body", Ad_Description.get());
    if (!ad->GetCallToActionText().empty())
        NativeLayout::Register(*ad, "callToAction", Ad_Calltoactiontext.get());
    NativeLayout::Register(*ad, "adChoices", Ad_Choices.get());
    // Shown only after the widgets are filled, so the panel does not appear with the previous ad's
    // content.
    NativeLayout::SetActive(nativePanel.get(), true);
    // OnLoaded has already done this, but a direct call of BindNativeAd has not, and the SDK
    // banner must not stay beside the panel.
    if (AdManager* m = AdManager::Running()) m->HideBanner();
    NativeLayout::Analytics(world(), services::SentData::AD_NATIVE_BANNER_SHOW);
    engine::Log::Info("[NativeAdPresenter] Native ad bound to UI successfully.");
}

// The panel is hidden before the ad is destroyed, so it does not display a destroyed ad. Clearing
// nativeAd makes a second call harmless.
void NativeBanner::Hide() {
    if (AdManager* m = AdManager::Running()) m->HideBanner();
    NativeLayout::SetActive(nativePanel.get(), false);
    if (nativeAd) nativeAd->Destroy();
    nativeAd.reset();
}

// The ad stays alive and held in nativeAd; within this class the panel comes back only through
// BindNativeAd.
void NativeBanner::HideNative() {
    NativeLayout::SetActive(nativePanel.get(), false);
}

}  // namespace game::ads
