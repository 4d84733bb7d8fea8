#pragma once
// The network watchdog: while the device cannot reach the internet, a card asks the player
// to connect, and its button opens the device's network settings once a grown-up has
// answered the parent gate (Application's OpenNetworkSettings; the desktop has no such page
// and only logs). It works apart from the ad manager's own network monitor, which only
// reloads ads.
//
// Every checkInterval seconds of game time (0.1) the reachability is read; only a change from
// the last state acted upon does anything. The watchdog starts as connected, so a device that
// starts offline shows the card after the first interval. Showing always grows the card from
// zero to full size in 0.4 s (ease-out-back); hiding shrinks it from wherever it is to zero
// in 0.3 s (ease-in-back) and then switches it off. A running animation is killed before a
// new one starts, so a flickering connection never leaves two fighting over the card. The
// button never hides the card: only a returning connection does.
//
// One watchdog serves the whole run: it keeps its (root) object across scene loads, and a
// second one destroys its object at once.
//
// Where the card lies: the menus and the waiting room show the big card in the middle of the
// screen. A level's play must stay free (the treatment never needs the network), so in the
// scenes listed in compactScenes the card is the compact one, which that layout puts in a
// corner the levels leave free; presses beside it reach the game, and a child who cannot read
// simply plays on. A scene change while the card shows swaps the two at once, at full size.
//
// Scene file: { "type": "NetworkPopupManager", "popupPanel": "Popup",
//               "okButton": "Popup/OkButton", "checkInterval": 0.1,
//               "compactPanel": "CompactPopup", "compactButton": "CompactPopup/OkButton",
//               "compactScenes": ["HIPPO_SCENE", ...] }
//   (paths below this object; the button objects carry an engine Button; the compact card is
//   optional)

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
struct Scene;
}  // namespace engine

namespace sdk::ads {
class AdsService;
enum class AppState;
}  // namespace sdk::ads

namespace game::ads {

class NetworkPopupManager : public engine::Component {
  public:
    static constexpr float SHOW_SECONDS = 0.4f;
    static constexpr float HIDE_SECONDS = 0.3f;

    // The watchdog of the run, or null.
    static NetworkPopupManager* instance() { return s_instance.get(); }

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPopup();
    void HidePopup();
    // The button: asks for the device's network settings through the parent gate; the card
    // stays.
    void OpenSystemSettings();

    bool isConnected() const { return isConnected_; }
    float checkInterval() const { return checkInterval_; }
    // The card of the current scene and its button.
    engine::GameObject* popupPanel() const { return popupPanel_.get(); }
    engine::Button* okButton() const { return okButton_.get(); }
    // The big and the compact card (null without one).
    engine::GameObject* fullPanel() const { return fullPanel_.get(); }
    engine::GameObject* compactPanel() const { return compactPanel_.get(); }
    // The running scale animation, if any.
    bool isAnimating() const { return popupTween_.IsActive(); }

  private:
    engine::Routine CheckNetworkRoutine();
    void OnAppStateChanged(sdk::ads::AppState state);
    void OnActiveSceneChanged(const engine::Scene& from, const engine::Scene& to);
    // Takes the card for the active scene; a card on screen is swapped for it at once.
    void PickCard();

    static engine::Ref<NetworkPopupManager> s_instance;

    std::string popupPath_ = "Popup";
    std::string buttonPath_ = "Popup/OkButton";
    std::string compactPath_, compactButtonPath_;
    std::vector<std::string> compactScenes_;
    engine::Ref<engine::GameObject> fullPanel_, compactPanel_;
    engine::Ref<engine::Button> fullButton_, compactButton_;
    engine::Ref<engine::GameObject> popupPanel_;  // the card in use
    engine::Ref<engine::Button> okButton_;
    float checkInterval_ = 0.1f;
    bool isConnected_ = true;
    bool started_ = false;
    engine::Tween popupTween_;
    sdk::ads::AdsService* appStateSource_ = nullptr;
};

}  // namespace game::ads
