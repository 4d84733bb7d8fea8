/*
 * Fills a level's panel with one native ad and moves that panel between two anchored heights. Read
 * keeps only the paths, Awake resolves them and puts the panel away, and BindNativeAd fills the
 * widgets, registers them as the ad's assets and slides the panel in. Hide puts it away again,
 * then hands over to the ad manager for the next ad and to CanvasNative for the banner. Both
 * directions go through SlideTo and share one routine handle, so a new slide replaces the one
 * still running.
 */
#include "game/ads/NativeAdPresenter.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/NativeLayout.h"
#include "game/services/SentData.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(NativeAdPresenter);

void NativeAdPresenter::Read(const engine::Settings& s) {
    s.Get("icon", iconPath_);
    s.Get("headline", headlinePath_);
    s.Get("body", bodyPath_);
    s.Get("callToAction", ctaPath_);
    s.Get("txtAdvertiser", advertiserPath_);
    s.Get("adChoicesLogo", choicesPath_);
    s.Get("mainImage", imagePath_);
    s.Get("starRatingBar", ratingPath_);
    s.Get("adBadge", badgePath_);
    s.Get("nativePanel", panelPath_);
    s.Get("closeButton", closePath_);
    s.Get("hiddenY", hiddenY_);
    s.Get("shownY", shownY_);
}

void NativeAdPresenter::Awake() {
    icon = NativeLayout::Find<engine::RawImage>(this, iconPath_);
    headline = NativeLayout::Find<engine::Text>(this, headlinePath_);
    body = NativeLayout::Find<engine::Text>(this, bodyPath_);
    callToAction = NativeLayout::Find<engine::Text>(this, ctaPath_);
    txtAdvertiser = NativeLayout::Find<engine::Text>(this, advertiserPath_);
    adChoicesLogo = NativeLayout::Find<engine::RawImage>(this, choicesPath_);
    mainImage = NativeLayout::Find<engine::RawImage>(this, imagePath_);
    starRatingBar = NativeLayout::Find<engine::Image>(this, ratingPath_);
    adBadge = NativeLayout::Find<engine::RawImage>(this, badgePath_);
    nativePanel = NativeLayout::Find<engine::RectTransform>(this, panelPath_);
    closeButton = NativeLayout::Object(this, closePath_);
    // boundClose_ keeps the very button that was subscribed, so that OnDestroy can take the
    // handler off it without resolving the path again.
    if (closeButton) {
        auto* pressable = engine::Require<engine::Button>(closeButton.get());
        pressable->onClick.Add(engine::Handler<>::Fn(this, &boundClose_, [this] { Hide(); }));
        boundClose_ = pressable;
    }
    // Besides being hidden, the panel is moved to hiddenY_, so the first slide in starts from
    // there and not from wherever the scene file placed it.
    if (nativePanel) nativePanel->gameObject()->SetActive(false);
    SlideTo(hiddenY_, SLIDE_OUT);
}

// The click handler captures this, so it has to leave the button before the component goes. The
// button may have gone first, hence the check.
void NativeAdPresenter::OnDestroy() {
    if (engine::Button* b = boundClose_.get()) b->onClick.RemoveOwner(this);
    boundClose_.reset();
}

// A null ad changes nothing: the panel, the banner and the analytics stay as they were.
void NativeAdPresenter::BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) {
    if (!ad) {
        engine::Log::Warning("[NativeAdPresenter] No native ad to bind.");
        return;
    }
    auto images = ad->GetImageTextures();
    if (icon) icon->SetTexture(ad->GetIconTexture());
    NativeLayout::SetText(headline.get(), ad->GetHeadlineText());
    NativeLayout::SetText(body.get(), ad->GetBodyText());
    NativeLayout::SetText(callToAction.get(), ad->GetCallToActionText());
    NativeLayout::SetText(txtAdvertiser.get(), ad->GetAdvertiserText());
    if (adChoicesLogo) adChoicesLogo->SetTexture(ad->GetAdChoicesLogoTexture());
    if (mainImage) {
        mainImage->SetTexture("");
        // An ad can carry several pictures; only the first is drawn, and an ad without any leaves
        // the texture name empty.
        mainImage->SetTexture(images.empty() ? "" : images.front());
    }
    NativeLayout::SetRating(starRatingBar.get(), ad->GetStarRating());
    // The badge draws the same AdChoices logo as adChoicesLogo does.
    NativeLayout::SetTextureShownIfAny(adBadge.get(), ad->GetAdChoicesLogoTexture());
    // The icon and the advertiser are registered only if the ad supplies them; the other assets
    // are registered whatever the ad holds.
    if (icon && !ad->GetIconTexture().empty()) NativeLayout::Register(*ad, "icon", icon.get());
    NativeLayout::Register(*ad, "headline", headline.get());
    NativeLayout::Register(*ad, "body", body.get());
    NativeLayout::Register(*ad, "callToAction", callToAction.get());
    NativeLayout::Register(*ad, "adChoices", adChoicesLogo.get());
    NativeLayout::Register(*ad, "image", mainImage.get());
    if (!ad->GetAdvertiserText().empty())
        NativeLayout::Register(*ad, "advertiser", txtAdvertiser.get());
    if (nativePanel) nativePanel->gameObject()->SetActive(true);
    SlideTo(shownY_, SLIDE_IN);
    if (CanvasNative* canvas = CanvasNative::Instance(); canvas && canvas->nativeBanner)
        canvas->nativeBanner->Hide();
    NativeLayout::Analytics(world(), services::SentData::AD_NATIVE_COLLAPSE_SHOW);
    engine::Log::Info("[NativeAdPresenter] Native ad bound to UI successfully.");
}

// The panel is deactivated in the same call that starts the slide out, so the slide serves to
// bring its position back to hiddenY_ for the next ad. The ad is not destroyed here, because it
// belongs to the manager.
void NativeAdPresenter::Hide() {
    SlideTo(hiddenY_, SLIDE_OUT);
    if (nativePanel) nativePanel->gameObject()->SetActive(false);
    if (AdManager* m = AdManager::Running()) {
        m->lastAdShowCollapse = m->Now();
        m->ReloadNativeAd();
    }
    if (CanvasNative* canvas = CanvasNative::Instance()) canvas->ShowBanner();
}

// The old slide is stopped first; otherwise two routines would write the panel's position in the
// same frames.
void NativeAdPresenter::SlideTo(float y, float duration) {
    if (!nativePanel) return;
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(y, duration));
}

// Interpolates from the height at which the panel is when the routine begins, and keeps x. From
// -430 to 376 in 0.5 s, after 0.25 s t is 0.5 and y is -430 + 806 * 0.5 = -27. The clamp stops a
// long frame from overshooting.
engine::Routine NativeAdPresenter::Slide(float y, float duration) {
    engine::Vector2 start = nativePanel->anchoredPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Checked again on each pass, since the panel can be destroyed while the routine waits for
        // the next frame.
        if (nativePanel) nativePanel->SetAnchoredPosition({start.x, start.y + (y - start.y) * t});
        co_await engine::NextFrame{};
    }
    // Sets the exact end height; a duration of zero skips the loop and lands here directly.
    if (nativePanel) nativePanel->SetAnchoredPosition({start.x, y});
}

}  // namespace game::ads
