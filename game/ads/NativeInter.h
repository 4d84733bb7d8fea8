#pragma once
// The full-screen native ad of CanvasNative, shown right after an interstitial or rewarded ad
// has closed. It loads its ad ahead (with its own unit identifier) and keeps it bound and
// hidden; when a full-screen ad closes it shows the panel, which covers the game as the other
// full-screen ads do (game time holds, engine::Application::Cover), and hides the banner.
// Its close button (Hide) uncovers the game, restarts the interstitial cool-down, loads the
// next native ad and shows the banner again. With no ad held when a full-screen ad closes, it
// only asks for one.
//
// While it shows, a countdown of closeAfterSeconds runs on the frame clock (engine::Clock,
// which does not hold with the game): its text shows the seconds left and the close button
// appears when it ends. With auto-close on (headless runs, as for the sandbox's full-screen
// ads) the countdown's end closes it as the button would; a window turns auto-close off and
// leaves it to the player.
//
// Scene files: { "type": "NativeInter", "nativePanel": "Panel", "icon": ..., "headline": ...,
//   "body": ..., "callToAction": ..., "txtPrice": ..., "txtStore": ..., "adChoicesLogo": ...,
//   "mainImage": ..., "starRatingBar": ..., "adBadge": ..., "closeButton": "Panel/Close",
//   "countdown": "Panel/Countdown", "closeAfterSeconds": 5 }.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/PointerEvents.h"
#include "game/ads/AdUnitConfig.h"
#include "game/ads/NativeLoads.h"
#include "sdk/ads/NativeAd.h"
#include "sdk/ads/NativeAdLoader.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game::ads {

class NativeInter : public engine::Component {
  public:
    void RequestNativeAd();
    // The close button.
    void Hide();
    void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad);
    bool isShowing() const;
    // Whether the countdown's end closes it (true until a window says otherwise).
    static void SetAutoClose(bool on) { autoClose_ = on; }
    static bool autoClose() { return autoClose_; }

    std::shared_ptr<sdk::ads::NativeAd> nativeAd;
    engine::Ref<engine::RawImage> icon, adChoicesLogo, mainImage, adBadge;
    engine::Ref<engine::Text> headline, body, callToAction, txtPrice, txtStore;
    engine::Ref<engine::Image> starRatingBar;
    engine::Ref<engine::GameObject> nativePanel;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> countdown;
    float closeAfterSeconds = 5.0f;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Native ad loaders still held (those in flight, and the last answered ones).
    size_t loadersHeld() const { return loads_.held(); }

  private:
    // Runs the countdown while the game is held (components do not update then), and lets
    // the close button take the pointer while the held game's canvas does not.
    struct Countdown : engine::WorldSystem, engine::PointerTargetProvider {
        NativeInter* owner = nullptr;
        void Update() override { owner->Tick(); }
        bool RunsWhilePaused() const override { return true; }
        int priority() const override { return 200; }
        engine::GameObject* HitTest(engine::Vector2 screen) override {
            return owner->CloseAt(screen);
        }
        bool answersWhilePaused() const override { return true; }
    };
    engine::GameObject* CloseAt(engine::Vector2 screen);
    void TakePointer(bool on);
    static void ResetForNewRun() { autoClose_ = true; }
    void Tick();
    void StartCountdown();
    void StopCountdown();
    void Subscribe();
    void OnAdClosed(AdType type);
    void OnLoaded(std::shared_ptr<sdk::ads::NativeAd> ad);
    void OnFailed(const sdk::ads::LoadAdError& error);
    void Cover(bool on);

    // The loads of this view; loaders that have answered go at the next request.
    NativeLoads loads_{[this](std::shared_ptr<sdk::ads::NativeAd> ad) { OnLoaded(std::move(ad)); },
                       [this](const sdk::ads::LoadAdError& e) { OnFailed(e); }};
    std::string iconPath_, headlinePath_, bodyPath_, ctaPath_, pricePath_, storePath_, choicesPath_,
        imagePath_, ratingPath_, badgePath_, panelPath_, closePath_;
    engine::Ref<engine::Button> boundClose_;
    // The first request waits until the ads service has started.
    bool requestWhenServiceUp_ = false;
    bool subscribed_ = false;
    bool covering_ = false;
    std::string countdownPath_;
    Countdown countdown_;
    bool counting_ = false;
    bool takingPointer_ = false;
    double closableAt_ = 0;  // frame-clock seconds
    static inline bool autoClose_ = true;
};

}  // namespace game::ads
