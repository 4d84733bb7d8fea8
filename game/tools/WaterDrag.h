#pragma once
// Keeps the water nozzle inside its box: every frame, local y at most _maxHeightDist and
// local x between _minWidthDist and _maxWidthDist (checked in that order; each correction
// also puts local z at 0).

#include "engine/core/Component.h"

namespace game::tools {

class WaterDrag : public engine::Component {
  public:
    void Update() override;

  private:
    float _maxWidthDist = 3.5f;
    float _maxHeightDist = -1.5f;
    float _minWidthDist = -1;
};

}  // namespace game::tools
