#pragma once
// The tap detector of the push buttons. Every frame in which the primary pointer was
// pressed, it looks from the main camera through the pointer, at most 15 units deep: the
// nearest collider under the pointer whose object lies between the camera's depth and
// 15 units in front of it is hit (our physics is 2D, so depth is the scene z distance from
// the camera). When the hit object is tagged "but", its C_Button is clicked.

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit2D.h"

namespace game::ui {

class C_Buttons : public engine::Component {
  public:
    static constexpr float MAX_DISTANCE = 15.0f;
    static constexpr const char* BUTTON_TAG = "but";

    // The last hit (empty when the last press hit nothing). Its collider may be gone later.
    engine::RaycastHit2D m_hit;

    void Update() override;
};

}  // namespace game::ui
