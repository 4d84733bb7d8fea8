#pragma once
// One place in the bin: its index among the bin's children (the drawing layer), the child
// object where a thrown-away item lies, and whether an item already lies there.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game::treatment {

class HolderPoint {
  public:
    HolderPoint(engine::Transform* position, int layer) : LayerNumber(layer), Position(position) {}

    int LayerNumber;
    engine::Transform* Position;  // a child of the bin, which lives as long as the bin
    bool IsBusy = false;
};

}  // namespace game::treatment
