#pragma once
// The first scene's progress screen. On creation it starts the monetisation services (the
// start-up object's Init), then on its first frame loads the waiting room in the background
// with activation held back. The bar counts seconds up to maxWaitTime; the screen hands over
// once the bar has reached minWait and the opening interstitial is ready or advertising is
// removed, or when the bar reaches maxWaitTime. With advertising removed it hands over as
// soon as the waiting room is loaded. On the way it asks for the opening interstitial
// (unless advertising is removed), which shows if one is loaded. The hand-over also waits
// until the window has rasterised the waiting room's pictures (engine::SpriteReadiness).
//
// Scene file: { "type": "LoadingScreen", "progressBar": "Bar", "progressText": "Bar/Percent",
// "maxWaitTime": 10, "minWait": 5 } (paths below the screen's object; the text may be left
// out).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdUnitConfig.h"

namespace engine {
class Slider;
class Text;
struct AsyncOperation;
}  // namespace engine

namespace game::ads {

class AdManager;

class LoadingScreen : public engine::Component {
  public:
    static constexpr const char* NEXT_SCENE = "_1_CHOOSE_LEVEL";
    static constexpr float READY_PROGRESS = 0.9f;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float maxWaitTime = 10;
    float minWait = 5;
    bool isOpenAdsReady = false;
    bool isLoadNextScene = false;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressText;

  private:
    void OnAdLoaded(AdType type);
    void LoadNextScene();
    void SetText(const std::string& text);

    std::string _barPath, _textPath;
    std::shared_ptr<engine::AsyncOperation> _load;
    engine::Ref<AdManager> _ads;
};

}  // namespace game::ads
