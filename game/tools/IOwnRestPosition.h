#pragma once
// A tool that keeps its own rest place instead of an entry of the position table (each
// cotton swab, the brackets, the implant tooth). The drag handler glides such a tool back to
// this local position when it is let go.

#include "engine/core/Math.h"

namespace game::tools {

class IOwnRestPosition {
  public:
    virtual ~IOwnRestPosition() = default;
    virtual engine::Vector3 RestPosition() const = 0;
};

}  // namespace game::tools
