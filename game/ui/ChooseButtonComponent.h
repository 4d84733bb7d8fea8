#pragma once
// An animal's choice object in the waiting room: a tap (pressed and released on its
// collider) chooses the animal through the page. An animal can be locked behind a rewarded
// ad: the stored preference named after the animal ("CROCODILE", "LION", "GIPPO",
// "GORILLA") is 1 while it is locked and 0 once free; with no stored value the authored
// RewardAds decides. Tapping a locked animal shows a rewarded ad (or, when none is ready, the
// page's warning popup); a granted reward unlocks it for good and makes the choice. With
// advertising removed (GameConfig::IsRemoveAds), and in a run where no ad can come (consent
// refused, a consent error after which ads may not be requested, or an ads service that
// failed to start: GoogleAdmobMediation::NoAdsThisRun), the tap unlocks it the same way at
// once. Offline, which passes, the popup asks to try again as before.
//
// Scene file: { "type": "ChooseButtonComponent", "animal": "GIPPO", "RewardAds": false,
//               "ads_img": "AdBadge" }  (ads_img: path below this object, may be absent)

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/treatment/Enumerators.h"

namespace game::core {
class IPopup;
}

namespace game::ui {

class IChooseGamePage;

class ChooseButtonComponent : public engine::Component {
  public:
    using AnimalTypes = treatment::Enumerators::AnimalTypes;
    static constexpr const char* REWARD_PLACEMENT = "reward_";

    // "CROCODILE", "LION", "GIPPO", "GORILLA".
    static const char* KeyOf(AnimalTypes type);

    int is_reward() const;
    void set_is_reward(int value);

    void f_Show();
    void f_Hide();

    void Start() override;
    void OnMouseUpAsButton() override;
    void Read(const engine::Settings& s) override;

    AnimalTypes type = AnimalTypes::CROCODILE;
    bool RewardAds = false;
    engine::Ref<engine::GameObject> ads_img;

  private:
    // The reward was granted: unlock and choose.
    void OnRewarded();

    IChooseGamePage* _page = nullptr;
    core::IPopup* _popup = nullptr;
    std::string _badgePath;
};

}  // namespace game::ui
