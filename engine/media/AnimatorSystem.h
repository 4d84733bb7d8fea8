#pragma once
// Drives the world's enabled animators once per frame, after every component's Update, on
// scaled game time. A world service: world.Service<AnimatorSystem>(); animators join it when
// enabled and leave when disabled.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimatorSystem : public WorldSystem {
  public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator* a);
    void Remove(Animator* a);
    void Update() override;

  private:
    World& world_;
    std::vector<Animator*> animators_;
    std::vector<Animator*> scratch_;
};

}  // namespace engine
