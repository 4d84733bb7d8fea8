#pragma once
// A spinner: turns its object about the y axis at 100 degrees per second from the angles it
// had when it started.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::ui {

class Rotate : public engine::Component {
  public:
    static constexpr float SPEED = 100.0f;  // degrees per second

    void Start() override;
    void Update() override;

  private:
    float _x = 0, _y = 0, _z = 0;
};

}  // namespace game::ui
