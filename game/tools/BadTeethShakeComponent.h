#pragma once
// The wiggle of a bad tooth (on the first child of each "BadTeeth", with its circle
// collider). In the DENT_CLIP phase, while the clip's jaws ("CollisionObject") touch it, the
// tooth wiggles ("StartShake" on the tooth's animator) while the clip is empty and stops
// ("StopShake") while it carries a tooth; the jaws leaving stop it in any phase. A pulled
// tooth has its animator switched off and wiggles no more.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game::tools {

class BadTeethShakeComponent : public engine::Component {
  public:
    static constexpr const char* STOP_SHAKE = "StopShake";
    static constexpr const char* START_SHAKE = "StartShake";
    static constexpr const char* COLLISIOIN_OBJECT = "CollisionObject";

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    engine::Animator* Anim();
    void React(engine::Collider2D* other);
    void Shake(bool on);

    engine::Ref<engine::Animator> _anim;
};

}  // namespace game::tools
