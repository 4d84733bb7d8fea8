/*
 * Covers the wait for an app-open ad with a panel whose slider fills over a set duration. A return
 * to the foreground that passes the checks shows a ready ad or starts loading one, and opens the
 * panel either way. The panel goes away when the ad closes, when loading fails too often, when
 * another full-screen ad got there first or when the slider is full. isRunning marks the wait:
 * StartSlider sets it, ResetSlider clears it, and the load events are ignored without it.
 */
#include "game/ads/PanelOpenAds.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ui/ObjectPath.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/NetworkReachability.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(PanelOpenAds);

void PanelOpenAds::Read(const engine::Settings& s) {
    s.Get("panelContent", _contentPath);
    s.Get("slider", _sliderPath);
    s.Get("duration", duration);
    // Update divides by duration, so zero must not get through; the negated test refuses a NaN as
    // well.
    if (!(duration > 0)) s.Fail("must be above 0", "duration");
}

void PanelOpenAds::Awake() {
    world().DontDestroyOnLoad(transform()->root()->gameObject());
}

void PanelOpenAds::Start() {
    panelContent = ui::ObjectPath::Require(this, _contentPath);
    engine::GameObject* bar = ui::ObjectPath::Require(this, _sliderPath);
    slider = bar->GetComponent<engine::Slider>();
    if (!slider) throw engine::MissingObject(engine::Str(bar->path(), " has no Slider"));
    // Without a running ad manager _ads stays null, and OnAppStateChanged then returns before it
    // opens the panel.
    if (AdManager* ads = AdManager::Running()) {
        _ads = ads;
        ads->OnAdLoaded.Add<&PanelOpenAds::OnAdLoaded>(this);
        ads->OnAdFailedToLoad.Add<&PanelOpenAds::OnAdFailedToLoad>(this);
        ads->OnAdClosed.Add<&PanelOpenAds::OnAdClosed>(this);
    }
    sdk::ads::MobileAds::Get().OnAppStateChanged.Add<&PanelOpenAds::OnAppStateChanged>(this);
    _appStateSubscribed = true;
    panelContent->SetActive(false);
    ResetSlider();
}

void PanelOpenAds::OnDestroy() {
    if (_ads) {
        _ads->OnAdLoaded.RemoveOwner(this);
        _ads->OnAdFailedToLoad.RemoveOwner(this);
        _ads->OnAdClosed.RemoveOwner(this);
    }
    _ads = nullptr;
    // The flag is set only once Start has subscribed, so a panel destroyed before that does not
    // ask for the ads service here.
    if (_appStateSubscribed) sdk::ads::MobileAds::Get().OnAppStateChanged.RemoveOwner(this);
    _appStateSubscribed = false;
}

void PanelOpenAds::ResetSlider() {
    timer = 0;
    if (slider) slider->SetValue(slider->minValue());
    isRunning = false;
}

void PanelOpenAds::StartSlider() {
    ResetSlider();
    isRunning = true;
}

void PanelOpenAds::OnAppStateChanged(sdk::ads::AppState state) {
    if (GameConfig::IsRemoveAds) return;
    bool foreground = state == sdk::ads::AppState::Foreground;
    engine::Log::Info(engine::Str("OnAppStateChanged: ", foreground ? "Foreground" : "Background"));
    AdManager* ads = _ads.get();
    // Only a return to the foreground goes on, and only when the interstitial interval has passed
    // and the device is online.
    if (!ads || !ads->IsDurationInterstitialPass() || !foreground ||
        !sdk::ads::NetworkReachability::IsOnline())
        return;
    if (ads->IsFullScreenShowing()) {
        // Back to a full-screen ad still on screen: no app-open ad over it, and no panel.
        engine::Log::Info("App Open Ad skipped: a full-screen ad is on screen");
        return;
    }
    if (ads->IsAdReady(AdType::AppOpen)) {
        engine::Log::Info("App is in Foreground, showing App Open Ad");
        ResetSlider();
        ads->ShowAd(AdType::AppOpen);
    } else {
        engine::Log::Info("App Open Ad not ready, loading ad");
        ads->LoadAdSequentially(AdType::AppOpen);
    }
    // Opened even when the ad was ready: OnAdClosed then takes the panel away, or the full slider
    // does.
    ShowPopup();
}

void PanelOpenAds::ShowPopup() {
    engine::Log::Info("ShowPopup called");
    StartSlider();
    panelContent->SetActive(true);
    engine::Transform* t = panelContent->transform();
    t->SetLocalScale(engine::Vector3::zero());
    // Stops a shrink still waiting from an earlier HidePopup, which would otherwise run on and
    // switch off the panel just opened.
    engine::Tweens::Kill(world(), t);
    engine::Tweens::Scale(t, engine::Vector3::one(), SHOW_SECONDS).SetEase(engine::Ease::OutBack);
}

// Ends the wait at once, but the panel stays up for HIDE_DELAY before it shrinks and is switched
// off. A second call during that time replaces the pending shrink and starts the delay anew.
void PanelOpenAds::HidePopup() {
    engine::Log::Info("HidePopup called");
    failLoadAdsCount = 0;
    ResetSlider();
    if (!panelContent) return;
    engine::Transform* t = panelContent->transform();
    engine::Tweens::Kill(world(), t);
    // The completion runs later, so it holds its own reference to the panel and tests it before
    // use.
    engine::Ref<engine::GameObject> content = panelContent;
    engine::Tweens::Scale(t, engine::Vector3::zero(), HIDE_SECONDS)
        .SetDelay(HIDE_DELAY)
        .SetEase(engine::Ease::InBack)
        .OnComplete([content] {
            if (content) content->SetActive(false);
        });
}

void PanelOpenAds::Update() {
    if (!isRunning) return;
    timer += engine::Time::deltaTime();
    // The elapsed share of duration, held within 0 and 1, scales the slider's maximum: with a
    // duration of 4 s and a maximum of 1, the slider stands at 0.25 after 1 s.
    slider->SetValue(slider->maxValue() * std::clamp(timer / duration, 0.0f, 1.0f));
    if (timer >= duration) {
        slider->SetValue(slider->maxValue());
        isRunning = false;
        // The wait is given up here. An ad that loads afterwards is not shown by OnAdLoaded,
        // because isRunning is false.
        HidePopup();
    }
}

void PanelOpenAds::OnAdLoaded(AdType type) {
    if (type != AdType::AppOpen) return;
    engine::Log::Info("App Open Ad loaded successfully");
    // An app-open ad that finishes loading while no wait is running is left alone, so it does not
    // break into play.
    if (!isRunning || !_ads) return;
    if (_ads->IsFullScreenShowing()) {
        HidePopup();  // another full-screen ad came first: this one waits for the next return
        return;
    }
    _ads->ShowAd(AdType::AppOpen);
}

void PanelOpenAds::OnAdFailedToLoad(AdType type, const sdk::ads::LoadAdError&) {
    if (type != AdType::AppOpen || !isRunning) return;
    ++failLoadAdsCount;
    engine::Log::Warning(engine::Str("App Open Ad failed to load.Count: ", failLoadAdsCount));
    // The count is raised before the test, so MAX_FAILURES failures are tolerated and the next one
    // closes the panel; a limit of 3 would close it on the fourth. HidePopup sets the count back
    // to 0.
    if (failLoadAdsCount > MAX_FAILURES) HidePopup();
}

void PanelOpenAds::OnAdClosed(AdType type) {
    // Does not ask for isRunning, since the slider may have filled while the ad was still open.
    if (type == AdType::AppOpen) HidePopup();
}

}  // namespace game::ads
