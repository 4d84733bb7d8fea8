/*
 * Fills a panel with a native ad and keeps that panel hidden until an ad has been bound. Read
 * takes the object paths from the scene settings and Awake turns them into references. A request
 * goes out through loads_, and its answer comes back either to OnLoaded, which keeps the ad in
 * nativeAd and binds it, or to OnFailed, which turns to the ad manager. Hide undoes both outcomes.
 */
#include "game/ads/NativeMREC.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/NativeLayout.h"
#include "game/services/SentData.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(NativeMREC);

void NativeMREC::Read(const engine::Settings& s) {
    s.Get("headline", headlinePath_);
    s.Get("body", bodyPath_);
    s.Get("callToAction", ctaPath_);
    s.Get("txtAdvertier", advertiserPath_);
    s.Get("adChoicesLogo", choicesPath_);
    s.Get("mainImage", imagePath_);
    s.Get("nativePanel", panelPath_);
}

// An empty path leaves its reference null, which the NativeLayout helpers accept, so a layout may
// omit a text or picture. A path that names nothing is an error here, before a request is made.
void NativeMREC::Awake() {
    headline = NativeLayout::Find<engine::Text>(this, headlinePath_);
    body = NativeLayout::Find<engine::Text>(this, bodyPath_);
    callToAction = NativeLayout::Find<engine::Text>(this, ctaPath_);
    txtAdvertier = NativeLayout::Find<engine::Text>(this, advertiserPath_);
    adChoicesLogo = NativeLayout::Find<engine::RawImage>(this, choicesPath_);
    mainImage = NativeLayout::Find<engine::RawImage>(this, imagePath_);
    nativePanel = NativeLayout::Object(this, panelPath_);
    NativeLayout::SetActive(nativePanel.get(), false);
}

void NativeMREC::OnDestroy() {
    // The load handlers call back into this object, so they are unsubscribed when it is destroyed.
    loads_.Clear();
}

void NativeMREC::Show() {
    if (GameConfig::IsRemoveAds) return;
    if (GameConfig::UseBannerNative) {
        RequestNativeAd();
    } else if (AdManager* m = AdManager::Running()) {
        m->LoadAdSequentially(AdType::MREC);
    }
}

void NativeMREC::RequestNativeAd() {
    auto loader = NativeLayout::NewLoader("requested native mrec........",
                                          NativeAdUnitIds::NATIVE_MREC_ANDROID);
    // There is no loader while ads are removed or when the platform has no unit identifier;
    // neither OnLoaded nor OnFailed follows then.
    if (!loader) return;
    loads_.Start(std::move(loader));
}

void NativeMREC::OnLoaded(std::shared_ptr<sdk::ads::NativeAd> ad) {
    engine::Log::Info("Native MREC ad loaded.");
    nativeAd = ad;
    BindNativeAd(std::move(ad));
}

void NativeMREC::OnFailed(const sdk::ads::LoadAdError& error) {
    engine::Log::Info("Native Load MREC Fail." + error.message);
    if (AdManager* m = AdManager::Running()) m->ShowAd(AdType::MREC);
}

// Fills the texts and pictures first, then registers their objects with the ad, and only then
// switches the panel on, so the player never sees it half filled. A null ad leaves the panel as it
// was.
void NativeMREC::BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) {
    if (!ad) {
        engine::Log::Warning("No native ad to bind.");
        return;
    }
    NativeLayout::SetText(headline.get(), ad->GetHeadlineText());
    NativeLayout::SetText(body.get(), ad->GetBodyText());
    NativeLayout::SetText(callToAction.get(), ad->GetCallToActionText());
    NativeLayout::SetText(txtAdvertier.get(), ad->GetAdvertiserText());
    NativeLayout::SetTextureShownIfAny(adChoicesLogo.get(), ad->GetAdChoicesLogoTexture());
    auto images = ad->GetImageTextures();
    // Only the first picture is used: of "a" and "b" the panel gets "a". An ad without pictures
    // passes an empty name, which hides the image object.
    NativeLayout::SetTextureShownIfAny(mainImage.get(), images.empty() ? "" : images.front());
    NativeLayout::Register(*ad, "headline", headline.get());
    NativeLayout::Register(*ad, "body", body.get());
    NativeLayout::Register(*ad, "callToAction", callToAction.get());
    NativeLayout::Register(*ad, "adChoices", adChoicesLogo.get());
    NativeLayout::Register(*ad, "advertiser", txtAdvertier.get());
    NativeLayout::Register(*ad, "image", mainImage.get());
    NativeLayout::SetActive(nativePanel.get(), true);
    if (CanvasNative* canvas = CanvasNative::Instance(); canvas && canvas->nativeBanner)
        canvas->nativeBanner->Hide();
    NativeLayout::Analytics(world(), services::SentData::AD_NATIVE_MREC_SHOW);
}

void NativeMREC::Hide() {
    if (nativeAd) nativeAd->Destroy();
    nativeAd.reset();
    NativeLayout::SetActive(nativePanel.get(), false);
    // Runs whether or not a native ad was held, because Show or OnFailed may have put up an SDK
    // MREC instead.
    if (AdManager* m = AdManager::Running()) m->HideMREC();
}

}  // namespace game::ads
