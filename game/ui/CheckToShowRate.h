#pragma once
// Decides once, when its object starts, whether the scene's rating panel shows: it switches
// panelRate on exactly when the player has not rated yet ("Rate_Us" is 0 or absent), more
// than one scene load has been counted ("Play_Game" above 1) and the game is not in review
// mode (GameConfig::InReview); otherwise the panel is switched off.
//
// Scene file: { "type": "CheckToShowRate", "panelRate": "/Canvas/PanelRateGame" }
// (a path below this object, or from the scene roots when it starts with "/").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::ui {

class CheckToShowRate : public engine::Component {
  public:
    static constexpr const char* RATE_US_KEY = "Rate_Us";
    static constexpr const char* PLAY_GAME_KEY = "Play_Game";

    // Whether the rating panel is to be offered now.
    static bool ShouldShow();

    void Start() override;
    void Read(const engine::Settings& s) override;

    engine::Ref<engine::GameObject> panelRate;

  private:
    std::string _panelPath;
};

}  // namespace game::ui
