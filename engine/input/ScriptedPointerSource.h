#pragma once
// A queue of pointer actions played in order: each waits for its frame or time (see
// PointerAction), and later actions wait behind it.

#include <deque>

#include "engine/input/PointerSource.h"

namespace engine {

class ScriptedPointerSource : public PointerSource {
  public:
    void Push(const PointerAction& a) { queue_.push_back(a); }
    // Press and release at p, both in the next input phase.
    void Tap(Vector2 p, PointerSpace s = PointerSpace::Screen);
    // Press at `from` in frame `startFrame`, `moves` evenly spaced moves on the frames after
    // (the last one at `to`), and the release at `to` in the frame after those.
    void Drag(Vector2 from, Vector2 to, int moves, int64_t startFrame,
              PointerSpace s = PointerSpace::Screen);
    bool empty() const { return queue_.empty(); }
    void Clear() { queue_.clear(); }

    void Poll(const World& world, std::vector<PointerAction>& due) override;

  private:
    std::deque<PointerAction> queue_;
};

}  // namespace engine
