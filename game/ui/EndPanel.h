#pragma once
// The level's end panel: one per level scene, reached as SceneSingleton<EndPanel>. The level
// sets isShow when it is over; the panel then shows once: the countdown's remaining seconds
// as text, a slider and up to three stars, hides the countdown's display, keeps its button
// hidden for 5 s, and after 15 s in all leaves for the choose-animal scene (GotoMenu).
//
// Stars by seconds left: 120 or more: 3; 60 to 119: 2; 1 to 59: 1; 0 or less: none. The
// seconds come from the countdown of this panel's own level (SceneSingleton<Timer>); with no
// countdown in the scene the panel shows 0 and no star. In relaxed play (the countdown began
// relaxed, see Timer.h) every finished patient gets three stars and "Well done!" in place of
// the time, without the slider.
//
// The stars shown are the patient's record in the waiting room (PatientRecords, kept when
// better than before), for the animal of the level scene the panel belongs to.
//
// The native MREC shows beside the panel when it opens; leaving hides it and shows the banner
// again (CanvasNative, when the run has one).
//
// The panel's button leaves at once: pressing it (the engine Button on the `button` object)
// calls GotoMenu. The binding comes with the panel, so every level scene whose end panel
// names its button gets it; a button object without a Button is reported when the panel
// wakes and leaves nothing to press.
//
// Scene files: { "type": "EndPanel", "panel": "Panel", "timeText": "Panel/Time",
//   "timePanel": "/Canvas/TimerPanel", "timeSlider": "Panel/Slider",
//   "stars": ["Panel/Star1", "Panel/Star2", "Panel/Star3"], "button": "Panel/Button" }
// (object paths below this object, or from the scene root when they start with "/").

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game::ui {

class EndPanel : public core::SceneSingleton<EndPanel> {
  public:
    static constexpr float BUTTON_DELAY = 5.0f;  // seconds before the button shows
    static constexpr float LEAVE_DELAY = 10.0f;  // further seconds before leaving
    static constexpr float SLIDER_TIME = 0.7f;   // slider tween
    static constexpr int MOST_STARS = 3;
    static constexpr const char* WELL_DONE = "Well done!";

    // Number of stars earned with `remaining` seconds left (0 to 3).
    static int StarsFor(int remaining);

    // Leaves the level: asks the scene manager for the choose-animal scene and destroys
    // this panel's object.
    void GotoMenu();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> timePanel;
    engine::Ref<engine::Slider> timeSlider;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> button;
    bool isShow = false;
    bool flag = true;  // the panel has not been shown yet

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Show();
    void SetStars(int remaining);
    // The relaxed look: the words in place of the time, no slider, all stars.
    void ShowWellDone();
    void RecordPatient(int earned);
    void BindButton();

    std::string _panelPath, _textPath, _timePanelPath, _sliderPath, _buttonPath;
    std::vector<std::string> _starPaths;
    engine::Ref<engine::Button> _boundButton;  // the button whose press calls GotoMenu
};

}  // namespace game::ui
