#pragma once
// Where pointer actions come from: the scripted queue (tests, the game driver) and the
// window. Polled once per frame at the start of the input phase.

#include <vector>

#include "engine/input/PointerAction.h"

namespace engine {

class World;

class PointerSource {
  public:
    virtual ~PointerSource() = default;
    // Appends the actions due now, in order.
    virtual void Poll(const World& world, std::vector<PointerAction>& due) = 0;
};

}  // namespace engine
