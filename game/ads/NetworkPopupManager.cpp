/*
 * Polls the internet reachability in a routine and turns each change into a scale animation on one
 * of two cards. popupPanel_ and okButton_ point at the card in use; PickCard moves them when the
 * active scene changes, and ShowPopup and HidePopup work on whatever they point at. isConnected_
 * holds the last state acted upon: the routine writes it, and PickCard reads it to tell a card
 * that is up from one on its way out. Awake resolves the cards before Start hides them, subscribes
 * and starts the routine.
 */
#include "game/ads/NetworkPopupManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/SingletonCore.h"
#include "game/ui/ParentGate.h"
#include "sdk/ads/MobileAds.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(NetworkPopupManager);

engine::Ref<NetworkPopupManager> NetworkPopupManager::s_instance;

void NetworkPopupManager::Read(const engine::Settings& s) {
    s.Get("popupPanel", popupPath_);
    s.Get("okButton", buttonPath_);
    s.Get("checkInterval", checkInterval_);
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(checkInterval_ > 0)) s.Fail("must be more than 0 seconds", "checkInterval");
    s.Get("compactPanel", compactPath_);
    s.Get("compactButton", compactButtonPath_);
    s.Get("compactScenes", compactScenes_);
    // Fails when exactly one of the two paths is given; both or neither is accepted.
    if (compactPath_.empty() != compactButtonPath_.empty())
        s.Fail("the compact card needs both its panel and its button", "compactPanel");
}

void NetworkPopupManager::Awake() {
    if (core::SingletonCore::IsLive(s_instance.get()) && s_instance.get() != this) {
        // A duplicate returns without claiming s_instance or resolving its cards. Start tests the
        // instance again, so a duplicate neither subscribes nor starts a routine.
        world().Destroy(gameObject());
        return;
    }
    s_instance = this;
    world().DontDestroyOnLoad(gameObject());
    fullPanel_ = engine::Require(gameObject(), popupPath_);
    fullButton_ = engine::Require<engine::Button>(engine::Require(gameObject(), buttonPath_));
    if (!compactPath_.empty()) {
        compactPanel_ = engine::Require(gameObject(), compactPath_);
        compactButton_ =
            engine::Require<engine::Button>(engine::Require(gameObject(), compactButtonPath_));
    }
    popupPanel_ = fullPanel_;
    okButton_ = fullButton_;
}

void NetworkPopupManager::Start() {
    if (s_instance.get() != this) return;
    started_ = true;
    for (engine::GameObject* card : {fullPanel_.get(), compactPanel_.get()}) {
        if (!card) continue;
        // Both cards start at zero scale and switched off, the state a finished HidePopup leaves
        // behind.
        card->transform()->SetLocalScale(engine::Vector3::zero());
        card->SetActive(false);
    }
    for (engine::Button* button : {fullButton_.get(), compactButton_.get()})
        if (button) button->onClick.Add<&NetworkPopupManager::OpenSystemSettings>(this);
    world().activeSceneChanged.Add<&NetworkPopupManager::OnActiveSceneChanged>(this);
    // The scene already active sends no change event to this new subscriber, so its card is picked
    // by hand.
    PickCard();
    // The ads service's foreground notice: nothing to do on it yet, but the watchdog listens
    // for as long as it lives.
    appStateSource_ = &sdk::ads::MobileAds::Get();
    appStateSource_->OnAppStateChanged.Add<&NetworkPopupManager::OnAppStateChanged>(this);
    StartRoutine(CheckNetworkRoutine());
}

void NetworkPopupManager::OnDestroy() {
    if (appStateSource_) appStateSource_->OnAppStateChanged.RemoveOwner(this);
    appStateSource_ = nullptr;
    // started_ is true only for the instance that got through the check in Start, so a duplicate
    // has no button or scene handlers to remove.
    if (started_) {
        for (engine::Button* button : {fullButton_.get(), compactButton_.get()})
            if (button) button->onClick.RemoveOwner(this);
        world().activeSceneChanged.RemoveOwner(this);
    }
    popupTween_.Kill();
}

void NetworkPopupManager::OnAppStateChanged(sdk::ads::AppState) {}

void NetworkPopupManager::OnActiveSceneChanged(const engine::Scene&, const engine::Scene&) {
    PickCard();
}

// Chooses the compact card when there is one and the active scene's name is listed. With
// "HIPPO_SCENE" in compactScenes_, that scene gets the compact card and an unlisted one gets the
// full card.
void NetworkPopupManager::PickCard() {
    const std::string& scene = world().activeScene().name;
    const bool compact = compactPanel_ && std::find(compactScenes_.begin(), compactScenes_.end(),
                                                    scene) != compactScenes_.end();
    engine::GameObject* want = compact ? compactPanel_.get() : fullPanel_.get();
    engine::GameObject* was = popupPanel_.get();
    if (want == was || !want) return;
    popupPanel_ = want;
    okButton_ = compact ? compactButton_ : fullButton_;
    // With the old card off, moving the references is enough; the next ShowPopup animates the new
    // card.
    if (!was || !was->activeSelf()) return;
    // The card is up (or on its way in or out): the other one takes its place as it is.
    const bool shown = !isConnected_;
    // The animation is stopped before the old card is reset, or it would go on changing that
    // card's scale.
    popupTween_.Kill();
    was->transform()->SetLocalScale(engine::Vector3::zero());
    was->SetActive(false);
    // When connected, the old card was only shrinking away, so the new one stays off.
    if (!shown) return;
    want->SetActive(true);
    want->transform()->SetLocalScale(engine::Vector3::one());
}

engine::Routine NetworkPopupManager::CheckNetworkRoutine() {
    engine::Log::Info("CheckNetworkRoutine started");
    for (;;) {
        // The wait comes before the reading. Starting offline with an interval of 0.1, the first
        // reading at about 0.1 s finds false against the initial true and shows the card; later
        // false readings change nothing.
        co_await engine::WaitSeconds{checkInterval_};
        bool reachable = world().Service<engine::Application>().isInternetReachable();
        if (reachable == isConnected_) continue;
        isConnected_ = reachable;
        if (reachable)
            HidePopup();
        else
            ShowPopup();
    }
}

void NetworkPopupManager::ShowPopup() {
    engine::Log::Info("ShowPopup called");
    engine::GameObject* popup = popupPanel_.get();
    if (!popup) return;
    popup->SetActive(true);
    popup->transform()->SetLocalScale(engine::Vector3::zero());
    popupTween_.Kill();
    popupTween_ = engine::Tweens::Scale(popup->transform(), engine::Vector3::one(), SHOW_SECONDS)
                      .SetEase(engine::Ease::OutBack);
}

void NetworkPopupManager::HidePopup() {
    engine::Log::Info("HidePopup called");
    engine::GameObject* popup = popupPanel_.get();
    if (!popup) return;
    popupTween_.Kill();
    // The completion holds the card being shrunk rather than reading popupPanel_, which PickCard
    // may have moved to the other card by then.
    engine::Ref<engine::GameObject> panel(popup);
    popupTween_ = engine::Tweens::Scale(popup->transform(), engine::Vector3::zero(), HIDE_SECONDS)
                      .SetEase(engine::Ease::InBack)
                      .OnComplete([panel] {
                          if (engine::GameObject* p = panel.get()) p->SetActive(false);
                      });
}

void NetworkPopupManager::OpenSystemSettings() {
    // The settings page leaves the game: a grown-up answers the parent gate first.
    ui::ParentGate::Ask("network_settings", [] {
        // The answer comes through a callback that captures nothing, so it does not depend on this
        // component still existing; without a current world it does nothing.
        if (engine::World* w = engine::World::Current())
            w->Service<engine::Application>().OpenNetworkSettings();
    });
}

}  // namespace game::ads
