#pragma once
// Anchors its object to a screen edge or corner through the main camera when the object
// wakes (z kept; an unknown anchor puts the object at the origin, z included), and again as
// soon as the screen changes size, so it stays at the real screen's edge at every shape. The
// object keeps its size on screen: where the camera shows more of the scene to hold its play
// area, the object's authored scale grows by the same factor.
//
// Scene files: { "type": "C_BorderAuto", "my_position": "UpperLeft" } (a TextAnchor name, or
// its number 0 to 8).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::ui {

class C_BorderAuto : public engine::Component {
  public:
    // A TextAnchor value (UpperLeft = 0 ... LowerRight = 8); other values mean the origin.
    int my_position = 0;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void LateUpdate() override;

  private:
    void Place();
    engine::Vector3 authoredScale_{1, 1, 1};
    int placedWidth_ = 0, placedHeight_ = 0;
};

}  // namespace game::ui
