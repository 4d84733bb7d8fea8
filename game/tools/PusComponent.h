#pragma once
// The pus spot ("Pus") under the hippo's cut: counts the swabs that have finished their part
// on it (point: 0 at first, 1 after the first swab).

#include "engine/core/Component.h"

namespace game::tools {

class PusComponent : public engine::Component {
  public:
    int point = 0;
    void IncreaseValue() { ++point; }
};

}  // namespace game::tools
