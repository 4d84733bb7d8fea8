#pragma once
// The main menu's sound button ("Background/UI/SoundButton"): a tap on its collider switches
// sound and music together, stored at once as the grown-ups' switches: when either is on it
// turns both off, when both are off it turns both on. Its picture shows "off" (the crossed
// speaker) exactly when both are off, the speaker with waves otherwise, so a tap always does
// what the picture offers. The picture follows a change made anywhere else (the grown-ups'
// corner) within a frame. A child may press it; a hidden button takes no press.
//
// Scene file: { "type": "SoundButton" } on an object with a sprite and a collider.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game::ui {

class SoundButton : public engine::Component {
  public:
    static constexpr const char* ON_IMAGE = "menu/button_sound_on";
    static constexpr const char* OFF_IMAGE = "menu/button_sound_off";

    // Sound or music (or both) is on.
    static bool IsOn();
    // Either on: both off; both off: both on.
    static void Toggle();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnMouseUpAsButton() override;

  private:
    void ShowState();

    engine::Ref<engine::SpriteRenderer> _picture;
    bool _shownOn = false;
    bool _shown = false;  // nothing shown yet
};

}  // namespace game::ui
