#pragma once
// The world's tweens: owns every running tween and advances them once per frame in the
// Update phase, after every component's Update. A world service:
// world.Service<TweenRunner>(). Tweens started while the runner is advancing (from a
// completion callback, say) take their first step in the next frame.

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner : public WorldSystem {
  public:
    explicit TweenRunner(World& world);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Takes a prepared tween and starts running it.
    Tween Start(std::shared_ptr<TweenState> s);
    // Kills every live tween of this target (see Tween::Kill).
    void KillTarget(const void* target, bool complete = false);
    // Live tweens of this target (0 when none).
    int CountTarget(const void* target) const;

    void Update() override;

    World& world() const { return world_; }

  private:
    World& world_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> scratch_;  // this frame's snapshot
};

}  // namespace engine
