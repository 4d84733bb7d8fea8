#pragma once
// The filling bottle ("PlombaBottle"): it looks empty ("PlombaToolBottleEmpty") and shows its
// full look ("PlombaToolBottleFull", hidden on start) while the spoon's filling ("Gel") is
// inside it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class GelBottelComponent : public engine::Component {
  public:
    void Start() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    engine::Ref<engine::GameObject> _emptyBottle;
    engine::Ref<engine::GameObject> _fullBottle;
};

}  // namespace game::tools
