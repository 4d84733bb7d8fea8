/*
 * Runs the loading bar as a clock while the next scene loads behind it, and decides when to
 * switch. Awake binds the bar and listens for ad loads, Start begins the held scene load, and
 * Update advances the bar and tests the hand-over conditions. LoadNextScene may refuse, in which
 * case Update asks again on a later frame. isLoadNextScene marks the hand-over as done, for both
 * Update and OnDestroy.
 */
#include "game/ads/LoadingScreen.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/SDKManager.h"
#include "game/ui/ObjectPath.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Read(const engine::Settings& s) {
    s.Get("progressBar", _barPath);
    s.Get("progressText", _textPath);
    s.Get("maxWaitTime", maxWaitTime);
    s.Get("minWait", minWait);
    // Written as a negation so that NaN fails too; maxWaitTime is later a divisor.
    if (!(maxWaitTime > 0)) s.Fail("must be above 0", "maxWaitTime");
    if (!(minWait >= 0) || minWait > maxWaitTime)
        s.Fail("must lie between 0 and maxWaitTime", "minWait");
}

void LoadingScreen::Awake() {
    engine::GameObject* bar = ui::ObjectPath::Require(this, _barPath);
    progressBar = bar->GetComponent<engine::Slider>();
    if (!progressBar) throw engine::MissingObject(engine::Str(bar->path(), " has no Slider"));
    if (!_textPath.empty())
        progressText = ui::ObjectPath::Require(this, _textPath)->GetComponent<engine::Text>();
    progressBar->SetMaxValue(maxWaitTime);
    progressBar->SetValue(0);
    if (SDKManager* startUp = SDKManager::Instance()) startUp->Init();
    // With no manager running at this point nothing reports the opening ad as ready, so the screen
    // waits for maxWaitTime unless advertising is removed.
    if (AdManager* ads = AdManager::Running()) {
        _ads = ads;
        ads->OnAdLoaded.Add<&LoadingScreen::OnAdLoaded>(this);
    }
}

void LoadingScreen::Start() {
    _load = world().LoadSceneAsync(NEXT_SCENE);
    // Held back at once, so the scene cannot take over before LoadNextScene allows it.
    if (_load) _load->allowSceneActivation = false;
}

void LoadingScreen::OnDestroy() {
    // Left before the hand-over (a run started in another scene): the held waiting room goes
    // with the screen, so it blocks no later scene load.
    if (_load && !isLoadNextScene) world().CancelSceneLoad(_load);
    _load = nullptr;
    // Uses the manager remembered in Awake, the one actually subscribed to, rather than whichever
    // runs now.
    if (_ads) _ads->OnAdLoaded.RemoveOwner(this);
    _ads = nullptr;
}

void LoadingScreen::OnAdLoaded(AdType type) {
    if (type == AdType::InterstitialOpen) isOpenAdsReady = true;
}

void LoadingScreen::SetText(const std::string& text) {
    if (progressText) progressText->SetText(text);
}

void LoadingScreen::Update() {
    if (!_load || isLoadNextScene) return;
    // This path skips minWait.
    if (GameConfig::IsRemoveAds && _load->progress >= READY_PROGRESS) {
        LoadNextScene();
        return;
    }
    progressBar->SetValue(progressBar->value() + engine::Time::deltaTime());
    // The bar's value is in seconds: with maxWaitTime 10, a value of 3.46 gives 34.6 and shows as
    // 35%.
    float share = progressBar->value() / maxWaitTime * 100.0f;
    SetText(engine::Str(std::lround(share), "%"));
    float waited = progressBar->value();
    // With minWait 5 and maxWaitTime 10, an ad ready at 2 s hands over at 5 s, one ready at 7 s at
    // 7 s, and none at all at 10 s, provided the scene is loaded by then.
    if (waited >= minWait && (GameConfig::IsRemoveAds || isOpenAdsReady || waited >= maxWaitTime))
        LoadNextScene();
}

void LoadingScreen::LoadNextScene() {
    // Returns without setting the flag, so the next Update can try again.
    if (_load->progress < READY_PROGRESS || isLoadNextScene) return;
    // The waiting room's pictures were made during the wait; a window still busy holds on.
    if (!engine::SpriteReadiness::ReadyNow()) return;
    // Set first: it ends Update's work and tells OnDestroy that the load now belongs to the scene
    // change and must not be cancelled.
    isLoadNextScene = true;
    progressBar->SetValue(maxWaitTime);
    SetText("100%");
    if (!GameConfig::IsRemoveAds)
        if (AdManager* ads = AdManager::Running()) ads->ShowAd(AdType::InterstitialOpen, "loading");
    _load->allowSceneActivation = true;
}

}  // namespace game::ads
