#pragma once
// One frame of an item's flight into its place in the bin (a rubbish piece, the syringe, a
// used swab): the item moves toward the place by at most speed x frame time scene units, its
// local scale toward binScale by at most the frame time, its rotation (as a vector of Euler
// angles) toward (0, 0, 0) by at most 20 x frame time degrees. It has arrived when its x and
// y both lie within 0.1 of the place's.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game::tools {

class BinMotion {
  public:
    // One step; true when the item has arrived (it is not snapped onto the place).
    static bool Step(engine::Transform* item, const engine::Transform* place, float speed,
                     engine::Vector3 binScale);
};

}  // namespace game::tools
