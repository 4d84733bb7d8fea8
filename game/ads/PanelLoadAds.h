#pragma once
// A panel with a close button that becomes usable after a countdown: ShowPanel shows it with
// the button locked and its text at GameConfig::CountDownTime; a tick every second (on the
// clock that runs under full-screen ads, the first one second after the panel started)
// counts the text down to 1, then unlocks the button and writes "Close". Close hides the
// panel and restarts the interstitial cool-down. The tick runs while the panel is hidden.
// One panel per run (a later one destroys itself); it survives scene loads.
//
// The ad it frames is the ads service's native overlay ad (unit "sandbox-native-overlay"):
// made on the first frame, loaded and shown by ShowPanel (never before the ads service has
// started, never while advertising is removed), destroyed by the close; the next ShowPanel
// makes a new one.
//
// Scene file: { "type": "PanelLoadAds", "panel": "Panel", "txtCountDown": "Panel/Close/Text",
// "btnCountDown": "Panel/Close" } (paths below the component's object).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sdk::ads {
class NativeOverlayAd;
}

namespace game::ads {

class PanelLoadAds : public engine::Component {
  public:
    static constexpr float TICK_SECONDS = 1.0f;
    static constexpr const char* CLOSE_TEXT = "Close";

    void ShowPanel();
    void ClosePanel();

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> txtCountDown;
    engine::Ref<engine::Button> btnCountDown;
    int32_t TimeRemain = 0;
    // The native overlay ad, when one is made (null after the close).
    sdk::ads::NativeOverlayAd* overlay() const { return _overlay.get(); }

  private:
    void Tick();
    void MakeOverlay();

    static engine::Ref<PanelLoadAds> s_instance;

    std::string _panelPath, _textPath, _buttonPath;
    float _sinceTick = 0;
    bool _started = false;
    std::shared_ptr<sdk::ads::NativeOverlayAd> _overlay;
};

}  // namespace game::ads
