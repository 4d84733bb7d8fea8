#pragma once
// The grown-ups' corner of the main menu and the waiting room. A small lock button in the
// scene opens it, through the parent gate (one right answer covers everything inside until
// it is closed), as a card drawn over the scene with:
//   - the remove-ads button, the scene object "butRemoveAds" with its C_Button: a press runs
//     the button's own click (squeeze, then the purchase); the corner asks the host
//     (GameApplication::SetStateBtnRemove) each time it opens, so the button is hidden once
//     advertising is removed, after a restart too, and in its place a tick and a short line
//     say that ads are off ("adsOff"); a purchase or restore made while the card shows
//     swaps them at once;
//   - restore purchases (IAPManager::Restore), with a line saying how it went;
//   - sound, music and usage-data sharing switches and relaxed play (no countdown, three
//     stars for every healed patient) (ParentSettings, stored at once), whose pictures show
//     the state;
//   - a privacy page saying in plain words what the game sends and what it never does, with
//     a button back to the card; its text ("privacyText") holds "{sent}" where the list of
//     what goes out while sharing is on is written, from the list the code sends from
//     (SentData);
//   - a close button. Closing needs no answer.
// While the card shows, its dark backing covers the scene: nothing behind it takes a press.
// The corner also closes itself when the app goes to the background, after 60 s of the frame
// clock without a press, and at a scene change; opening it again asks the gate again. Closed,
// nothing inside takes a press, and a purchase pressed just before it closed does not start
// (the button's squeeze routine ends with its object).
// Traced as {"ev":"corner","op":"open"|"close"|"privacy"|"switch","what":...,"on":...}; a
// close the corner made itself also says "by": "background", "idle" or "scene".
//
// Prefab GrownUpsCorner, placed with its lock button's path:
//   { "type": "GrownUpsCorner", "lockButton": "/Canvas/LockButton" }
// Other paths (below the corner's object) have defaults matching the prefab: "panel",
// "privacy", "closeButton", "removeAdsButton", "adsOff", "restoreButton", "status",
// "soundSwitch", "musicSwitch", "analyticsSwitch", "relaxedSwitch", "privacyButton",
// "privacyBackButton", "privacyText". The lock button and every button carry an engine
// Button; the switches an Image, "status" and "adsOff"'s "Label" a Text.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
enum class AppState;
}  // namespace engine

namespace game::services {
class IAPManager;
}

namespace game::ui {

class C_Button;

class GrownUpsCorner : public engine::Component {
  public:
    static constexpr const char* SWITCH_ON = "gate/switch_on";
    static constexpr const char* SWITCH_OFF = "gate/switch_off";
    static constexpr const char* ASKING = "Asking the store...";
    static constexpr const char* ADS_OFF = "Ads are off.\nThank you!";
    static constexpr const char* RESTORED = "Your purchase is back.";
    static constexpr const char* NOTHING_TO_RESTORE = "No purchase to restore.";
    static constexpr const char* STORE_UNREACHABLE = "The store could not be reached. Try again.";
    static constexpr double IDLE_SECONDS = 60.0;
    static constexpr const char* SENT_PLACE = "{sent}";

    // The lock button: asks the parent gate, then shows the card.
    void Open();
    // Shows the card at once (what a right answer does).
    void ShowPanel();
    void Close();
    void ShowPrivacy();
    void HidePrivacy();
    bool isOpen() const;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Closes the card by itself (traced with "by"), when it shows.
    void CloseBy(const char* by);
    void OnAppState(engine::AppState state);
    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
    // The remove-ads button or, once advertising is removed, the line that says so.
    void ShowAdsState();
    void PressRemoveAds();
    void PressRestore();
    void OnRestoreFinished(bool ok);
    void ToggleSound();
    void ToggleMusic();
    void ToggleAnalytics();
    void ToggleRelaxed();
    void ShowSwitches();
    void Bind(engine::GameObject* go, void (GrownUpsCorner::*action)());
    void Trace(const char* op, const char* what = nullptr, bool on = false,
               const char* by = nullptr) const;

    std::string lockPath_;
    std::string panelPath_ = "Panel";
    std::string privacyPath_ = "Privacy";
    std::string closePath_ = "Panel/Card/CloseButton";
    std::string removeAdsPath_ = "Panel/Card/butRemoveAds";
    std::string adsOffPath_ = "Panel/Card/AdsOff";
    std::string restorePath_ = "Panel/Card/RestoreButton";
    std::string statusPath_ = "Panel/Card/Status";
    std::string soundPath_ = "Panel/Card/SoundRow/Switch";
    std::string musicPath_ = "Panel/Card/MusicRow/Switch";
    std::string analyticsPath_ = "Panel/Card/AnalyticsRow/Switch";
    std::string relaxedPath_ = "Panel/Card/RelaxedRow/Switch";
    std::string privacyButtonPath_ = "Panel/Card/PrivacyButton";
    std::string privacyBackPath_ = "Privacy/Card/BackButton";
    std::string privacyTextPath_ = "Privacy/Card/Text";

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> privacy_;
    engine::Ref<C_Button> removeAds_;
    engine::Ref<engine::GameObject> adsOff_;
    engine::Ref<engine::Text> status_;
    engine::Ref<engine::Image> sound_, music_, analytics_, relaxed_;
    std::vector<engine::Ref<engine::Button>> bound_;
    engine::Ref<services::IAPManager> restoreSource_;
    double lastPress_ = 0;  // frame-clock seconds of the last press while the card shows
    bool listening_ = false;
};

}  // namespace game::ui
