#pragma once
// The waiting room's way back to the main menu: a button in a corner of the room's canvas.
// A press is ignored while the room's intro runs (fade-up and camera glide) or an animal
// walks to the door; otherwise the room stops taking choices, the screen fades to black
// (the page's fade panel, at the page's fade speed) and 0.5 s after it is opaque the main
// menu is loaded. Further presses change nothing.
//
// Scene file: { "type": "RoomBackButton", "fadePanel": "/Canvas/ChooseLevelMenu/FadePanel" }
//   (on an object with an engine Button; the path as ObjectPath reads it)

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

namespace game::ui {

class RoomBackButton : public engine::Component {
  public:
    static constexpr float LOAD_DELAY = 0.5f;

    void Read(const engine::Settings& s) override;
    void Start() override;
    void OnDestroy() override;

    // The button's press.
    void OnBack();
    bool isLeaving() const { return _leaving; }

  private:
    engine::Routine Leave();

    std::string _fadePath = "/Canvas/ChooseLevelMenu/FadePanel";
    engine::Ref<engine::Button> _button;
    bool _leaving = false;
};

}  // namespace game::ui
