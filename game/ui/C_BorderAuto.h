#pragma once
// Anchors its object to a screen edge or corner through the main camera, once when the
// object wakes (z kept; an unknown anchor puts the object at the origin, z included).
//
// Scene files: { "type": "C_BorderAuto", "my_position": "UpperLeft" } (a TextAnchor name, or
// its number 0 to 8).

#include "engine/core/Component.h"

namespace game::ui {

class C_BorderAuto : public engine::Component {
  public:
    // A TextAnchor value (UpperLeft = 0 ... LowerRight = 8); other values mean the origin.
    int my_position = 0;

    void Read(const engine::Settings& s) override;
    void Awake() override;
};

}  // namespace game::ui
