/*
 * Runs a card of two pages, the panel and the privacy page, and takes their active flags as the
 * record of whether it is open. Awake resolves the objects and listens to the application and the
 * world, Start attaches the click handlers, and OnDestroy takes both off again. The switch states
 * and the ads flag are not copied here: they are read from ParentSettings and GameConfig, and the
 * pictures are brought in line after a toggle and on each Update while the card is open.
 */
#include "game/ui/GrownUpsCorner.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/core/GameApplication.h"
#include "game/services/IAPManager.h"
#include "game/services/ParentSettings.h"
#include "game/services/SentData.h"
#include "game/ui/C_Button.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/ParentGate.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(GrownUpsCorner);

using services::ParentSettings;

void GrownUpsCorner::Read(const engine::Settings& s) {
    s.Get("lockButton", lockPath_);
    s.Get("panel", panelPath_);
    s.Get("privacy", privacyPath_);
    s.Get("closeButton", closePath_);
    s.Get("removeAdsButton", removeAdsPath_);
    s.Get("adsOff", adsOffPath_);
    s.Get("restoreButton", restorePath_);
    s.Get("status", statusPath_);
    s.Get("soundSwitch", soundPath_);
    s.Get("musicSwitch", musicPath_);
    s.Get("analyticsSwitch", analyticsPath_);
    s.Get("relaxedSwitch", relaxedPath_);
    s.Get("privacyButton", privacyButtonPath_);
    s.Get("privacyBackButton", privacyBackPath_);
    s.Get("privacyText", privacyTextPath_);
}

// Both pages are switched off here, so the card begins closed whatever the scene file says. The
// listeners are added last: when a required object is missing and ObjectPath::Require throws,
// listening_ is still false and OnDestroy has nothing to take off.
void GrownUpsCorner::Awake() {
    panel_ = ObjectPath::Require(this, panelPath_);
    privacy_ = ObjectPath::Require(this, privacyPath_);
    removeAds_ = engine::Require<C_Button>(ObjectPath::Require(this, removeAdsPath_));
    adsOff_ = ObjectPath::Require(this, adsOffPath_);
    engine::Require<engine::Text>(engine::Require(adsOff_.get(), "Label"))->SetText(ADS_OFF);
    status_ = engine::Require<engine::Text>(ObjectPath::Require(this, statusPath_));
    sound_ = engine::Require<engine::Image>(ObjectPath::Require(this, soundPath_));
    music_ = engine::Require<engine::Image>(ObjectPath::Require(this, musicPath_));
    analytics_ = engine::Require<engine::Image>(ObjectPath::Require(this, analyticsPath_));
    // What is sent comes from the list the code sends from.
    auto* page = engine::Require<engine::Text>(ObjectPath::Require(this, privacyTextPath_));
    std::string text = page->text();
    // Only the first place is filled. With the text "We send: {sent}." the find gives 9, and the
    // six characters from there give way to the list, with the full stop kept after it.
    const size_t at = text.find(SENT_PLACE);
    if (at == std::string::npos) {
        engine::Log::Error("The privacy page has no place for what is sent; it is put first");
        text = services::SentData::PageList() + "\n" + text;
    } else {
        text.replace(at, std::string_view(SENT_PLACE).size(), services::SentData::PageList());
    }
    page->SetText(text);
    relaxed_ = engine::Require<engine::Image>(ObjectPath::Require(this, relaxedPath_));
    panel_->SetActive(false);
    privacy_->SetActive(false);
    world().Service<engine::Application>().appStateChanged.Add<&GrownUpsCorner::OnAppState>(this);
    world().sceneLoaded.Add<&GrownUpsCorner::OnSceneLoaded>(this);
    listening_ = true;
}

// The corner is given as the handler's owner, which is what RemoveOwner(this) in OnDestroy goes
// by. The lambda holds a bare this, so the handler must not outlive the corner. bound_ keeps Refs
// because a button, above all the lock in the scene's canvas, may be destroyed before the corner.
void GrownUpsCorner::Bind(engine::GameObject* go, void (GrownUpsCorner::*action)()) {
    auto* button = engine::Require<engine::Button>(go);
    button->onClick.Add(engine::Handler<>::Fn(this, go, [this, action] { (this->*action)(); }));
    bound_.emplace_back(button);
}

// Needs Awake to have run, since removeAds_ and the four switch images supply the objects to bind.
// With an empty lockPath_, its default, no lock is bound, and other code has to call Open or
// ShowPanel.
void GrownUpsCorner::Start() {
    // The lock lives in the scene's own canvas (under its fades); the rest is the corner's.
    if (!lockPath_.empty()) Bind(ObjectPath::Require(this, lockPath_), &GrownUpsCorner::Open);
    Bind(ObjectPath::Require(this, closePath_), &GrownUpsCorner::Close);
    Bind(removeAds_->gameObject(), &GrownUpsCorner::PressRemoveAds);
    Bind(ObjectPath::Require(this, restorePath_), &GrownUpsCorner::PressRestore);
    Bind(sound_->gameObject(), &GrownUpsCorner::ToggleSound);
    Bind(music_->gameObject(), &GrownUpsCorner::ToggleMusic);
    Bind(analytics_->gameObject(), &GrownUpsCorner::ToggleAnalytics);
    Bind(relaxed_->gameObject(), &GrownUpsCorner::ToggleRelaxed);
    Bind(ObjectPath::Require(this, privacyButtonPath_), &GrownUpsCorner::ShowPrivacy);
    Bind(ObjectPath::Require(this, privacyBackPath_), &GrownUpsCorner::HidePrivacy);
}

void GrownUpsCorner::OnDestroy() {
    // Left with its scene while it showed: closed with it.
    if (isOpen()) Trace("close", nullptr, false, "scene");
    if (listening_) {
        world().Service<engine::Application>().appStateChanged.RemoveOwner(this);
        world().sceneLoaded.RemoveOwner(this);
        listening_ = false;
    }
    for (auto& button : bound_)
        if (button) button->onClick.RemoveOwner(this);
    bound_.clear();
    // A restore may still be under way. Without this the store would later call OnRestoreFinished
    // on a destroyed corner.
    if (auto* store = restoreSource_.get()) store->OnRestoreFinished.RemoveOwner(this);
}

bool GrownUpsCorner::isOpen() const {
    return (panel_ && panel_->activeSelf()) || (privacy_ && privacy_->activeSelf());
}

void GrownUpsCorner::Open() {
    if (isOpen()) return;
    // The answer can come after the corner has been destroyed, so the callback holds a Ref and
    // does nothing once it is empty.
    engine::Ref<GrownUpsCorner> self(this);
    ParentGate::Ask("corner", [self] {
        if (GrownUpsCorner* corner = self.get()) corner->ShowPanel();
    });
}

void GrownUpsCorner::ShowPanel() {
    privacy_->SetActive(false);
    panel_->SetActive(true);
    // The host keeps the remove-ads button's visibility; it needs the button on screen.
    if (auto* host = core::GameApplication::instance())
        host->SetStateBtnRemove(ads::GameConfig::IsRemoveAds);
    // Comes after the host's call, so the button and the line end up agreeing with the flag.
    ShowAdsState();
    status_->SetText("");
    ShowSwitches();
    // Idle time counts from the opening. With an old value, say 90 from an earlier showing, a card
    // opened at 200 s would find 110 s gone and close on its next Update.
    lastPress_ = world().Service<engine::Clock>().frameSeconds();
    Trace("open");
}

void GrownUpsCorner::Update() {
    if (!isOpen()) return;
    const double now = world().Service<engine::Clock>().frameSeconds();
    // A press counts wherever it lands, not just on the card's buttons. It is tested before the
    // limit, so a press in the very frame the time runs out keeps the card open. With the last
    // press at 100 s, the card still shows at 159 s and closes on the first frame at or after 160
    // s.
    if (world().Service<engine::PointerInput>().pressedThisFrame())
        lastPress_ = now;
    else if (now - lastPress_ >= IDLE_SECONDS)
        return CloseBy("idle");
    // A change made elsewhere (the menu's sound button, a purchase) shows at once.
    ShowSwitches();
    ShowAdsState();
}

// One flag drives both objects in opposite senses, so the button and the line do not show
// together. Each is compared before it is switched because Update calls this every frame while the
// card is open.
void GrownUpsCorner::ShowAdsState() {
    const bool removed = ads::GameConfig::IsRemoveAds;
    engine::GameObject* button = removeAds_ ? removeAds_->gameObject() : nullptr;
    if (button && button->activeSelf() == removed) button->SetActive(!removed);
    if (auto* line = adsOff_.get(); line && line->activeSelf() != removed) line->SetActive(removed);
}

void GrownUpsCorner::Close() {
    panel_->SetActive(false);
    privacy_->SetActive(false);
    Trace("close");
}

// The early return keeps the trace true: going to the background or changing scene with the card
// closed records no close.
void GrownUpsCorner::CloseBy(const char* by) {
    if (!isOpen()) return;
    panel_->SetActive(false);
    privacy_->SetActive(false);
    Trace("close", nullptr, false, by);
}

void GrownUpsCorner::OnAppState(engine::AppState state) {
    if (state == engine::AppState::Background) CloseBy("background");
}

void GrownUpsCorner::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) {
    CloseBy("scene");
}

// isOpen stays true across the swap, so the idle limit and the other automatic closings hold on
// the privacy page too.
void GrownUpsCorner::ShowPrivacy() {
    panel_->SetActive(false);
    privacy_->SetActive(true);
    Trace("privacy");
}

// Going back belongs to the same opening, so no gate is asked and lastPress_ is left to Update.
void GrownUpsCorner::HidePrivacy() {
    privacy_->SetActive(false);
    panel_->SetActive(true);
}

void GrownUpsCorner::PressRemoveAds() {
    // The button's own click: the squeeze, then the purchase.
    if (C_Button* button = removeAds_.get()) button->f_Click();
}

void GrownUpsCorner::PressRestore() {
    services::IAPManager* store = services::IAPManager::Instance();
    if (!store) return;
    // restoreSource_ remembers which store holds the handler. A second press on the same store
    // adds no second handler, and when the instance has changed the old one is let go first.
    if (restoreSource_.get() != store) {
        if (auto* old = restoreSource_.get()) old->OnRestoreFinished.RemoveOwner(this);
        store->OnRestoreFinished.Add<&GrownUpsCorner::OnRestoreFinished>(this);
        restoreSource_ = store;
    }
    // Written before Restore is called, so that a result reported during the call is not
    // overwritten by this line.
    status_->SetText(ASKING);
    store->Restore();
}

// A true ok says only that the store answered. Whether a purchase came back is read from
// IsRemoveAds, which therefore has to be up to date before the store raises this event.
void GrownUpsCorner::OnRestoreFinished(bool ok) {
    if (!ok)
        status_->SetText(STORE_UNREACHABLE);
    else
        status_->SetText(ads::GameConfig::IsRemoveAds ? RESTORED : NOTHING_TO_RESTORE);
}

// Like the other three toggles, reads the setting again after writing it, so the picture and the
// trace show what ParentSettings holds and not merely what was asked for.
void GrownUpsCorner::ToggleSound() {
    ParentSettings::SetSoundOn(!ParentSettings::SoundOn());
    ShowSwitches();
    Trace("switch", "sound", ParentSettings::SoundOn());
}

void GrownUpsCorner::ToggleMusic() {
    ParentSettings::SetMusicOn(!ParentSettings::MusicOn());
    ShowSwitches();
    Trace("switch", "music", ParentSettings::MusicOn());
}

void GrownUpsCorner::ToggleAnalytics() {
    ParentSettings::SetAnalyticsOn(!ParentSettings::AnalyticsOn());
    ShowSwitches();
    Trace("switch", "analytics", ParentSettings::AnalyticsOn());
}

void GrownUpsCorner::ToggleRelaxed() {
    ParentSettings::SetRelaxedPlay(!ParentSettings::RelaxedPlay());
    ShowSwitches();
    Trace("switch", "relaxed", ParentSettings::RelaxedPlay());
}

// Runs every frame while the card is open, so a picture is set only when its sprite differs from
// the wanted one.
void GrownUpsCorner::ShowSwitches() {
    auto show = [](engine::Image* picture, bool on) {
        const char* sprite = on ? SWITCH_ON : SWITCH_OFF;
        if (picture && picture->sprite() != sprite) picture->SetSprite(sprite);
    };
    show(sound_.get(), ParentSettings::SoundOn());
    show(music_.get(), ParentSettings::MusicOn());
    show(analytics_.get(), ParentSettings::AnalyticsOn());
    show(relaxed_.get(), ParentSettings::RelaxedPlay());
}

// The on value is written only together with what. A sound switch turned on gives op "switch",
// what "sound" and on true, while CloseBy("idle") gives op "close" and by "idle". The engine::
// prefix is needed inside because this method's name hides the engine class.
void GrownUpsCorner::Trace(const char* op, const char* what, bool on, const char* by) const {
    if (!engine::Trace::enabled()) return;
    engine::TraceEvent e("corner");
    e.Str("op", op);
    if (what) e.Str("what", what).Bool("on", on);
    if (by) e.Str("by", by);
    engine::Trace::Emit(e);
}

}  // namespace game::ui
