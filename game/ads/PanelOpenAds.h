#pragma once
// The small panel shown when the app comes back to the foreground: once the interstitial
// cool-down has passed and the network is there, it shows the app-open ad if one is loaded
// or fetches one, and shows a 5 s slider meanwhile. An ad that arrives while the slider runs
// is shown; three failed loads, the ad's close or the slider's end hide the panel (after 2 s
// it shrinks away in 0.3 s, ease-in-back). Nothing happens while advertising is removed.
//
// Scene file: { "type": "PanelOpenAds", "panelContent": "Content", "slider": "Content/Slider",
// "duration": 5 } (paths below the component's object).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdUnitConfig.h"
#include "sdk/ads/AdRecords.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game::ads {

class AdManager;

class PanelOpenAds : public engine::Component {
  public:
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float HIDE_DELAY = 2.0f;
    static constexpr float HIDE_SECONDS = 0.3f;
    static constexpr int MAX_FAILURES = 2;  // more than this hides the panel

    void StartSlider();
    void ResetSlider();

    void Read(const engine::Settings& s) override;
    // Keeps the panel's root (its canvas) across scene loads.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> panelContent;
    engine::Ref<engine::Slider> slider;
    float duration = 5;
    float timer = 0;
    bool isRunning = false;
    int32_t failLoadAdsCount = 0;

  private:
    void OnAppStateChanged(sdk::ads::AppState state);
    void OnAdLoaded(AdType type);
    void OnAdFailedToLoad(AdType type, const sdk::ads::LoadAdError& error);
    void OnAdClosed(AdType type);
    void ShowPopup();
    void HidePopup();

    std::string _contentPath, _sliderPath;
    engine::Ref<AdManager> _ads;
    bool _appStateSubscribed = false;
};

}  // namespace game::ads
