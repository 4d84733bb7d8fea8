#pragma once
// The healing spray's drag handle ("Spray"): picked up it takes the eyes, turns to the in-hand
// angle, shrinks to (0.8, 0.8, 0) (the in-hand pose then sets (0.8, 0.8, 0.8)) and is drawn at
// -10. Let go, its spray cloud ("SprayEffect") goes off and it returns to its rest angle and
// order.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class SprayDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;

  private:
    engine::Ref<engine::SpriteRenderer> _tool;
    engine::Ref<engine::GameObject> _sprayEffect;
};

}  // namespace game::tools
