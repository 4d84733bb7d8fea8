#pragma once
// Anchors its object to a screen edge or corner through the main camera when the object
// wakes (z kept; an unknown anchor puts the object at the origin, z included), and again as
// soon as the screen changes size, so it stays at the real screen's edge at every shape. The
// object keeps its size on screen as the game's canvases keep theirs (their scale factor,
// blended by `match` between the screen's width and height, against the 1920 x 1080
// reference): its authored scale grows by the camera's fit (the view holding the play area)
// and by that factor, so a 16:9 screen shows it as authored.
//
// An offset (scene units at the camera's authored size, grown with the view like the scale)
// keeps the object that far inside the edge; the middle row keeps its own y and takes only
// the offset's x.
//
// Scene files: { "type": "C_BorderAuto", "my_position": "UpperLeft", "offset": [1, -0.9],
// "match": 0.5 } (a TextAnchor name, or its number 0 to 8; offset and match are optional).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::ui {

class C_BorderAuto : public engine::Component {
  public:
    // A TextAnchor value (UpperLeft = 0 ... LowerRight = 8); other values mean the origin.
    int my_position = 0;
    // Inside the edge by this much (0, 0: on it).
    engine::Vector2 offset{};
    // How its size follows the screen's shape, as a canvas's match (0 the width, 1 the height).
    float match = 0.5f;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void LateUpdate() override;

  private:
    void Place();
    engine::Vector3 authoredScale_{1, 1, 1};
    int placedWidth_ = 0, placedHeight_ = 0;
};

}  // namespace game::ui
