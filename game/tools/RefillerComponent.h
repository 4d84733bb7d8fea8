#pragma once
// The medicine bottle: an empty syringe ("Syringe") that touches it in the INJECTION phase is
// refilled (SyringeComponent.RefillSyringe); a syringe that still holds medicine is not.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::tools {

class SyringeComponent;

class RefillerComponent : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::Ref<SyringeComponent> _syringe;
};

}  // namespace game::tools
