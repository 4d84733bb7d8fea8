/*
 * Turns a tap on an animal into a choice on the page, with a rewarded ad in between while the
 * animal is locked. The lock is a stored preference per animal, read by is_reward and written by
 * set_is_reward, so the badge and the tap go by the same value. Start looks up the current page
 * once, so that page has to be in place before this object starts. The paths that unlock all go
 * through OnRewarded.
 */
#include "game/ui/ChooseButtonComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/GoogleAdmobMediation.h"
#include "game/core/Game.h"
#include "game/core/IPopup.h"
#include "game/core/IUIManager.h"
#include "game/ui/IChooseGamePage.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(ChooseButtonComponent);

namespace {
struct Named {
    ChooseButtonComponent::AnimalTypes type;
    const char* key;
};
constexpr Named kKeys[] = {
    {ChooseButtonComponent::AnimalTypes::CROCODILE, "CROCODILE"},
    {ChooseButtonComponent::AnimalTypes::LION, "LION"},
    {ChooseButtonComponent::AnimalTypes::GIPPO, "GIPPO"},
    {ChooseButtonComponent::AnimalTypes::GORILLA, "GORILLA"},
};

// The ad manager of the run, when the start-up has made one; none means no ad is ready.
ads::AdManager* RunningAdManager() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<ads::AdManager>() : nullptr;
}
}  // namespace

const char* ChooseButtonComponent::KeyOf(AnimalTypes type) {
    for (const Named& n : kKeys)
        if (n.type == type) return n.key;
    return "";
}

void ChooseButtonComponent::Read(const engine::Settings& s) {
    std::string animal;
    // The name must match a key exactly, case included; without an "animal" entry the type keeps
    // its default.
    if (s.Get("animal", animal)) {
        bool found = false;
        for (const Named& n : kKeys)
            if (animal == n.key) {
                type = n.type;
                found = true;
            }
        if (!found) s.Fail("unknown animal \"" + animal + "\"", "animal");
    }
    s.Get("RewardAds", RewardAds);
    s.Get("ads_img", _badgePath);
}

// A stored value wins over RewardAds: with RewardAds true and nothing stored this gives 1, and
// after a reward the stored 0 keeps the animal free. Callers compare with 1, so other numbers
// count as unlocked.
int ChooseButtonComponent::is_reward() const {
    const char* key = KeyOf(type);
    if (!engine::PlayerPrefs::HasKey(key)) return RewardAds ? 1 : 0;
    return engine::PlayerPrefs::GetInt(key, 0);
}

void ChooseButtonComponent::set_is_reward(int value) {
    engine::PlayerPrefs::SetInt(KeyOf(type), value);
    engine::PlayerPrefs::Save();
}

void ChooseButtonComponent::f_Show() {
    gameObject()->SetActive(true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void ChooseButtonComponent::f_Hide() {
    gameObject()->SetActive(false);
}

void ChooseButtonComponent::Start() {
    if (!ads_img && !_badgePath.empty()) ads_img = ObjectPath::Resolve(this, _badgePath);
    auto* ui = core::Game::Instance().GetManager<core::IUIManager>();
    core::IUIElement* page = ui ? ui->GetCurrentPage() : nullptr;
    // Both pointers are views of the same page, and each is null when there is no page or it lacks
    // that interface.
    _page = dynamic_cast<IChooseGamePage*>(page);
    _popup = dynamic_cast<core::IPopup*>(page);
    if (ads_img) ads_img->SetActive(is_reward() == 1);
}

void ChooseButtonComponent::OnMouseUpAsButton() {
    if (is_reward() == 1) {
        // No rewarded ad will come (advertising paid away, or, for this run, consent refused
        // or the ads service down): the tap unlocks, so the animal is never locked for good.
        if (ads::GameConfig::IsRemoveAds) {
            OnRewarded();
            return;
        }
        if (ads::GoogleAdmobMediation::NoAdsThisRun()) {
            engine::Log::Info("No rewarded ad can come in this run: the animal opens as a reward");
            OnRewarded();
            return;
        }
        ads::AdManager* ads = RunningAdManager();
        if (!ads || !ads->IsAdReady(ads::AdUnitConfig::AdType::Rewarded)) {
            // The lock is left as it is and nothing is chosen, so a later tap asks for an ad
            // again.
            if (_popup) _popup->EnablePopup();
            return;
        }
        // The callback may run after this object has gone, so it holds a Ref and checks it instead
        // of capturing this.
        engine::Ref<ChooseButtonComponent> self(this);
        ads->ShowReward(
            [self] {
                if (ChooseButtonComponent* button = self.get()) button->OnRewarded();
            },
            REWARD_PLACEMENT);
        return;
    }
    engine::Log::Info("No Reward");
    if (_page) _page->ButtonClickHandler(type, gameObject());
}

// The lock is cleared before the page is told, so the animal stays free even when the page ignores
// the choice, as it does during its intro.
void ChooseButtonComponent::OnRewarded() {
    engine::Log::Info("Call Reward");
    if (ads_img) ads_img->SetActive(false);
    set_is_reward(0);
    if (_page) _page->ButtonClickHandler(type, gameObject());
}

}  // namespace game::ui
