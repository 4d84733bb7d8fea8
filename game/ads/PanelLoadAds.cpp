/*
 * Runs a panel whose close button is locked by a countdown, and manages the native overlay ad that
 * goes with it. Update turns frame time into whole ticks, and Tick moves the text and the button
 * according to TimeRemain, which ShowPanel sets. The overlay passes from MakeOverlay to ShowPanel
 * to ClosePanel, and a null _overlay means that a new one is to be made.
 */
#include "game/ads/PanelLoadAds.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
#include "game/core/SingletonCore.h"
#include "game/ui/ObjectPath.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/NativeOverlayAd.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(PanelLoadAds);

engine::Ref<PanelLoadAds> PanelLoadAds::s_instance;

void PanelLoadAds::Read(const engine::Settings& s) {
    s.Get("panel", _panelPath);
    s.Get("txtCountDown", _textPath);
    s.Get("btnCountDown", _buttonPath);
}

void PanelLoadAds::Awake() {
    // The first panel stays; any later one goes (the first may not have woken yet when a
    // scene holds two, so the one already kept decides, not a count).
    if (core::SingletonCore::IsLive(s_instance.get()) && s_instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    s_instance = this;
    world().DontDestroyOnLoad(transform()->root()->gameObject());
    panel = ui::ObjectPath::Require(this, _panelPath);
    engine::GameObject* text = ui::ObjectPath::Require(this, _textPath);
    txtCountDown = text->GetComponent<engine::Text>();
    if (!txtCountDown) throw engine::MissingObject(engine::Str(text->path(), " has no Text"));
    engine::GameObject* button = ui::ObjectPath::Require(this, _buttonPath);
    btnCountDown = button->GetComponent<engine::Button>();
    if (!btnCountDown) throw engine::MissingObject(engine::Str(button->path(), " has no Button"));
    // A duplicate returns above before this point, so its btnCountDown stays null and OnDestroy
    // has no handler to remove.
    btnCountDown->onClick.Add<&PanelLoadAds::ClosePanel>(this);
}

void PanelLoadAds::OnDestroy() {
    if (btnCountDown) btnCountDown->onClick.RemoveOwner(this);
    if (_overlay) _overlay->Destroy();
    _overlay.reset();
}

void PanelLoadAds::Start() {
    _started = true;
    _sinceTick = 0;
    MakeOverlay();
}

void PanelLoadAds::MakeOverlay() {
    // Start and ShowPanel both call this, so an overlay already made is kept.
    if (_overlay) return;
    _overlay = sdk::ads::MobileAds::Get().CreateNativeOverlayAd(NativeAdUnitIds::NATIVE_OVERLAY);
}

void PanelLoadAds::Update() {
    if (!_started) return;
    _sinceTick += engine::Time::unscaledDeltaTime();
    // A loop, not a single test, so that a long frame loses no ticks: 2.5 s gathered gives two
    // ticks and carries 0.5 s over.
    while (_sinceTick >= TICK_SECONDS) {
        _sinceTick -= TICK_SECONDS;
        Tick();
    }
}

void PanelLoadAds::Tick() {
    // The number is written before it is lowered. From 3, the ticks write 3, 2 and 1, and the
    // fourth unlocks the button; from 0, the next tick does. Later ticks repeat the unlocked state
    // until ShowPanel sets a new count.
    if (TimeRemain <= 0) {
        btnCountDown->SetInteractable(true);
        txtCountDown->SetText(CLOSE_TEXT);
        return;
    }
    txtCountDown->SetText(std::to_string(TimeRemain));
    --TimeRemain;
}

void PanelLoadAds::ShowPanel() {
    panel->SetActive(true);
    btnCountDown->SetInteractable(false);
    // The countdown is set up before the ad checks below, so the panel can still be closed when no
    // ad may be requested. ShowPanel leaves _sinceTick alone, so the first tick can come sooner
    // than a full second.
    TimeRemain = GameConfig::CountDownTime;
    txtCountDown->SetText(std::to_string(TimeRemain));
    if (GameConfig::IsRemoveAds) return;
    if (!AdManager::MayRequest("Loading the native overlay ad")) return;
    MakeOverlay();
    _overlay->LoadAd(sdk::ads::AdRequest{});
    _overlay->Show();
}

void PanelLoadAds::ClosePanel() {
    panel->SetActive(false);
    if (AdManager* ads = AdManager::Running()) ads->UpdateTimeShow();
    if (_overlay) _overlay->Destroy();
    _overlay.reset();
}

}  // namespace game::ads
