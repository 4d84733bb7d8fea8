#pragma once
// A pointer source fed from outside the frame (the window's event pump): actions pushed
// between frames are handed over, in order, at the next input phase.

#include <vector>

#include "engine/input/PointerSource.h"

namespace engine {

class QueuedPointerSource : public PointerSource {
  public:
    void Push(const PointerAction& a) { queued_.push_back(a); }
    void Poll(const World& world, std::vector<PointerAction>& due) override;
    bool empty() const { return queued_.empty(); }

  private:
    std::vector<PointerAction> queued_;
};

}  // namespace engine
