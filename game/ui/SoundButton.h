#pragma once
// The main menu's sound button ("Background/UI/SoundButton"): a tap on its collider switches
// sound and music together (both on: both off; otherwise both on), stored at once as the
// grown-ups' switches. Its picture shows the state: the speaker with waves while both are
// on, the crossed speaker otherwise (so a tap always does what the picture offers). The
// picture follows a change made anywhere else (the grown-ups' corner) within a frame. A child
// may press it; a hidden button takes no press.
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

    // Sound and music are both on.
    static bool IsOn();
    // Both on: both off; otherwise both on.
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
