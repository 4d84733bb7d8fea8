/*
 * Keeps a native ad bound out of sight and shows it when an interstitial or rewarded ad closes.
 * Start or Update makes the first request, OnLoaded binds the answer, OnAdClosed shows the panel,
 * and Hide destroys the ad and requests the next one. While the panel shows, the view holds three
 * things: the cover over the game, a place among the pointer providers and the countdown system in
 * the world. Hide and OnDestroy both release all three, and a flag for each makes a repeated take
 * or release do nothing.
 */
#include "game/ads/NativeInter.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/NativeLayout.h"
#include "game/core/ProcessState.h"
#include "game/services/SentData.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(NativeInter);

void NativeInter::Read(const engine::Settings& s) {
    s.Get("icon", iconPath_);
    s.Get("headline", headlinePath_);
    s.Get("body", bodyPath_);
    s.Get("callToAction", ctaPath_);
    s.Get("txtPrice", pricePath_);
    s.Get("txtStore", storePath_);
    s.Get("adChoicesLogo", choicesPath_);
    s.Get("mainImage", imagePath_);
    s.Get("starRatingBar", ratingPath_);
    s.Get("adBadge", badgePath_);
    s.Get("nativePanel", panelPath_);
    s.Get("closeButton", closePath_);
    s.Get("countdown", countdownPath_);
    s.Get("closeAfterSeconds", closeAfterSeconds);
}

void NativeInter::Awake() {
    // A function-local static is initialised once per process, so the reset is registered once
    // however many instances wake. The reset puts auto-close back on.
    static const bool registered = core::ProcessState::Register(&ResetForNewRun);
    (void)registered;
    // Must be set before countdown_ is handed to the world or the pointer input, because its
    // methods use owner without checking it.
    countdown_.owner = this;
    countdown = NativeLayout::Find<engine::Text>(this, countdownPath_);
    icon = NativeLayout::Find<engine::RawImage>(this, iconPath_);
    headline = NativeLayout::Find<engine::Text>(this, headlinePath_);
    body = NativeLayout::Find<engine::Text>(this, bodyPath_);
    callToAction = NativeLayout::Find<engine::Text>(this, ctaPath_);
    txtPrice = NativeLayout::Find<engine::Text>(this, pricePath_);
    txtStore = NativeLayout::Find<engine::Text>(this, storePath_);
    adChoicesLogo = NativeLayout::Find<engine::RawImage>(this, choicesPath_);
    mainImage = NativeLayout::Find<engine::RawImage>(this, imagePath_);
    starRatingBar = NativeLayout::Find<engine::Image>(this, ratingPath_);
    adBadge = NativeLayout::Find<engine::RawImage>(this, badgePath_);
    nativePanel = NativeLayout::Object(this, panelPath_);
    closeButton = NativeLayout::Object(this, closePath_);
    if (closeButton) {
        auto* pressable = engine::Require<engine::Button>(closeButton.get());
        pressable->onClick.Add(engine::Handler<>::Fn(this, &boundClose_, [this] { Hide(); }));
        boundClose_ = pressable;
    }
    NativeLayout::SetActive(nativePanel.get(), false);
    // Comes last, since OnAdClosed works with the references resolved above.
    Subscribe();
}

// Called from Awake and then from each Update until a manager is running. The flag keeps the
// handler from being added twice, which would handle each closed ad twice.
void NativeInter::Subscribe() {
    if (subscribed_) return;
    AdManager* m = AdManager::Running();
    if (!m) return;
    m->OnAdClosed.Add<&NativeInter::OnAdClosed>(this);
    subscribed_ = true;
}

void NativeInter::Start() {
    // Held ready for the first interstitial's close, asked for once the service is up.
    if (!AdManager::ServiceUp()) {
        // Update then makes the request in the first frame that finds the service up.
        requestWhenServiceUp_ = true;
        return;
    }
    RequestNativeAd();
}

void NativeInter::Update() {
    // The ad manager may start after the canvas.
    Subscribe();
    if (requestWhenServiceUp_ && AdManager::ServiceUp()) {
        requestWhenServiceUp_ = false;
        RequestNativeAd();
    }
}

// The view may be destroyed while its panel shows. The world and the pointer input hold the
// address of countdown_, a member of this object, so it must be withdrawn from both; and without
// the final Cover(false) the game would stay held with no button left to release it.
void NativeInter::OnDestroy() {
    if (subscribed_) {
        if (AdManager* m = AdManager::Running()) m->OnAdClosed.RemoveOwner(this);
        subscribed_ = false;
    }
    loads_.Clear();
    if (engine::Button* b = boundClose_.get()) b->onClick.RemoveOwner(this);
    boundClose_.reset();
    StopCountdown();
    TakePointer(false);
    Cover(false);
}

void NativeInter::TakePointer(bool on) {
    if (on == takingPointer_) return;
    takingPointer_ = on;
    auto& pointer = world().Service<engine::PointerInput>();
    if (on)
        pointer.AddProvider(&countdown_);
    else
        pointer.RemoveProvider(&countdown_);
}

// Answers with the close button or nothing, so the rest of the held game's canvas gets no pointer
// through this provider. The hit test covers the whole canvas system, so an object lying over the
// button wins and the result is null. During the countdown the button is inactive and the result
// is null too.
engine::GameObject* NativeInter::CloseAt(engine::Vector2 screen) {
    if (!isShowing() || !closeButton || !closeButton->activeInHierarchy()) return nullptr;
    engine::GameObject* hit = world().Service<engine::CanvasSystem>().HitTest(screen);
    return hit == closeButton.get() ? hit : nullptr;
}

// Stores the end as a moment on the frame clock instead of counting down: started at 120.0 with 5
// seconds, closableAt_ is 125.0. A restart while counting moves that moment without adding the
// system twice.
void NativeInter::StartCountdown() {
    closableAt_ = world().Service<engine::Clock>().frameSeconds() + closeAfterSeconds;
    NativeLayout::SetActive(closeButton.get(), false);
    if (!counting_) world().AddSystem(&countdown_);
    counting_ = true;
    // Writes the first number at once, so the text does not show a value left from the last time.
    // counting_ has to be set before this, because Tick returns without it.
    Tick();
}

void NativeInter::StopCountdown() {
    if (counting_) world().RemoveSystem(&countdown_);
    counting_ = false;
}

void NativeInter::Tick() {
    if (!counting_) return;
    double left = closableAt_ - world().Service<engine::Clock>().frameSeconds();
    if (left > 0) {
        // Rounded up, so the text never reads 0 while the button is still missing: with
        // closableAt_ at 125.0 and the clock at 120.8, 4.2 seconds are left and it shows 5; with
        // 0.1 left it shows 1.
        if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        return;
    }
    // The system is removed first, so the end is handled once; then the button takes the place of
    // the number.
    StopCountdown();
    NativeLayout::SetActive(countdown ? countdown->gameObject() : nullptr, false);
    NativeLayout::SetActive(closeButton.get(), true);
    if (autoClose_) Hide();
}

// Reads the panel's own active flag, whatever its parents' state. CloseAt asks more of the close
// button, which must be active in the whole hierarchy.
bool NativeInter::isShowing() const {
    return nativePanel && nativePanel->activeSelf();
}

void NativeInter::RequestNativeAd() {
    auto loader = NativeLayout::NewLoader("requested native inter........",
                                          NativeAdUnitIds::NATIVE_INTER_ANDROID);
    // Without a loader no request goes out and an ad already held stays bound.
    if (!loader) return;
    loads_.Start(std::move(loader));
}

// Fills the panel without showing it; the ad waits there until OnAdClosed.
void NativeInter::OnLoaded(std::shared_ptr<sdk::ads::NativeAd> ad) {
    engine::Log::Info("Native inter ad loaded.");
    nativeAd = ad;
    BindNativeAd(std::move(ad));
}

// There is no retry here. With no ad held, the next interstitial or rewarded ad to close makes
// OnAdClosed ask again.
void NativeInter::OnFailed(const sdk::ads::LoadAdError& error) {
    engine::Log::Warning("Native inter ad failed to load:" + error.message);
}

void NativeInter::BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) {
    if (!ad) {
        engine::Log::Warning("[NativeAdPresenter] No native ad to bind.");
        return;
    }
    auto images = ad->GetImageTextures();
    // Only the first picture is used; an ad without pictures gives an empty texture name.
    std::string image = images.empty() ? "" : images.front();
    if (icon) icon->SetTexture(ad->GetIconTexture());
    NativeLayout::SetText(headline.get(), ad->GetHeadlineText());
    NativeLayout::SetText(body.get(), ad->GetBodyText());
    NativeLayout::SetText(callToAction.get(), ad->GetCallToActionText());
    if (adChoicesLogo) adChoicesLogo->SetTexture(ad->GetAdChoicesLogoTexture());
    if (mainImage) mainImage->SetTexture(image);
    NativeLayout::SetRating(starRatingBar.get(), ad->GetStarRating());
    NativeLayout::SetTextureShownIfAny(adBadge.get(), ad->GetAdChoicesLogoTexture());
    NativeLayout::SetText(txtStore.get(), ad->GetStore());
    NativeLayout::SetText(txtPrice.get(), ad->GetPrice());
    NativeLayout::Register(*ad, "icon", icon.get());
    NativeLayout::Register(*ad, "headline", headline.get());
    NativeLayout::Register(*ad, "body", body.get());
    NativeLayout::Register(*ad, "callToAction", callToAction.get());
    NativeLayout::Register(*ad, "adChoices", adChoicesLogo.get());
    NativeLayout::Register(*ad, "store", txtStore.get());
    NativeLayout::Register(*ad, "price", txtPrice.get());
    NativeLayout::Register(*ad, "image", mainImage.get());
    NativeLayout::Analytics(world(), services::SentData::AD_NATIVE_INTER_SHOW);
}

// Closings of other ad types are ignored, and with advertising removed nothing is shown or
// requested. If no ad is held, the game goes on uncovered and the request serves a later closing.
void NativeInter::OnAdClosed(AdType type) {
    engine::Log::Info(">>>>>>>>>>>OnAdClosedHandler..........");
    if (GameConfig::IsRemoveAds) return;
    if (type != AdType::Interstitial && type != AdType::Rewarded) return;
    if (!nativeAd) {
        RequestNativeAd();
        return;
    }
    NativeLayout::SetActive(nativePanel.get(), true);
    // Tick hid the number at the end of the previous countdown, so it has to be switched on again
    // for each showing.
    NativeLayout::SetActive(countdown ? countdown->gameObject() : nullptr, true);
    Cover(true);
    // The covered game's canvas does not take the pointer, so without this the close button could
    // not be pressed.
    TakePointer(true);
    StartCountdown();
    if (CanvasNative* canvas = CanvasNative::Instance(); canvas && canvas->nativeBanner)
        canvas->nativeBanner->Hide();
}

// Also reached from Tick when auto-close is on. The ad is destroyed and cleared before the next
// request, so an ad that has been shown is not shown again: until the new one loads, OnAdClosed
// finds none.
void NativeInter::Hide() {
    if (nativeAd) nativeAd->Destroy();
    nativeAd.reset();
    NativeLayout::SetActive(nativePanel.get(), false);
    StopCountdown();
    TakePointer(false);
    Cover(false);
    if (AdManager* m = AdManager::Running()) {
        // The same stamp that NativeAdPresenter::Hide sets, so closing either panel restarts the
        // collapse cool-down.
        m->lastAdShowCollapse = m->Now();
        m->UpdateTimeShow();
    }
    RequestNativeAd();
    if (CanvasNative* canvas = CanvasNative::Instance()) canvas->ShowBanner();
}

// The flag pairs each Cover with one Uncover, since Hide and OnDestroy call this with false even
// when the game was not covered.
void NativeInter::Cover(bool on) {
    if (on == covering_) return;
    covering_ = on;
    // Covers the game as a full-screen ad does: game time holds until the close button. The
    // cover is this view's own, so an ad of the service closing meanwhile leaves it in place.
    auto& app = world().Service<engine::Application>();
    if (on)
        app.Cover(this);
    else
        app.Uncover(this);
}

}  // namespace game::ads
