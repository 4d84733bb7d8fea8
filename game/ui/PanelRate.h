#pragma once
// A rating panel that only reports: each of its star buttons (named in the scene, one to
// five stars in order) calls RateGame with its number of stars. Five stars also open the
// store's review dialog. Every rating is reported (PanelRateGame::ReportRating) and the
// panel hides; nothing is stored.
//
// Show() switches the panel on, grows it from 0.9 to full size and fades it in (0.3 s, an
// exponential ease-out); Hide() shrinks it back to 0.9 and fades it out the same way. A hidden
// panel stays switched on but lets the pointer through and takes no clicks.
//
// Scene file: { "type": "PanelRate", "canvasGroup": "", "buttons": ["Star1", ..., "Star5"] }
// (canvasGroup: path of the group's object below the panel; empty: the panel itself).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game::ui {

class PanelRate : public engine::Component {
  public:
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float SMALL_SCALE = 0.9f;

    void RateGame(int rate);
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Read(const engine::Settings& s) override;

    engine::Ref<engine::CanvasGroup> canvasGroup;

  private:
    void Animate(float fromAlpha, float toAlpha, float fromScale, float toScale);

    std::string _groupPath;
    std::vector<std::string> _buttonPaths;
    std::vector<engine::Ref<engine::Button>> _bound;
};

}  // namespace game::ui
