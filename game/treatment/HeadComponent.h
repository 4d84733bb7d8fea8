#pragma once
// A patient's head with its own animator, taken when it starts. No level puts one on its
// patient; the animal controller only lets it go at the end.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game::treatment {

class HeadComponent : public engine::Component {
  public:
    void Start() override;
    void Deactivate() {}
    engine::Animator* animator() const { return _animator.get(); }

  private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::treatment
