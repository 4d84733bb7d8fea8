#pragma once
// A panel over the game while an interstitial covers it: it shows when an interstitial opens
// (Show) and, 2 s after the interstitial closes, shrinks away (0.3 s, ease-in-back) and is
// switched off. Kept across scene loads with the canvas that holds it.
//
// Scene file: { "type": "PanelInterClose", "panelContent": "Content" } (path below the
// component's object).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdUnitConfig.h"

namespace engine {
class GameObject;
}

namespace game::ads {

class AdManager;

class PanelInterClose : public engine::Component {
  public:
    static constexpr float HIDE_DELAY = 2.0f;
    static constexpr float HIDE_SECONDS = 0.3f;

    // Shows the panel at full size; a shrink on its way is stopped.
    void Show();

    void Read(const engine::Settings& s) override;
    // Keeps the panel's root (its canvas) across scene loads.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> panelContent;

  private:
    void OnAdShown(AdType type);
    void OnAdClosed(AdType type);

    std::string _contentPath;
    engine::Ref<AdManager> _ads;
};

}  // namespace game::ads
