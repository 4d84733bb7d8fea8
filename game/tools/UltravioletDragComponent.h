#pragma once
// The ultraviolet lamp's drag handle ("Ultraviolettool"): picked up, its beam
// ("UltravioletBeen") shines, the lamp shrinks to (0.8, 0.8, 1) and is drawn at -10 with the
// beam at -9; every drag move puts the lamp back at its rest order and the beam just in front
// of it. Let go, the beam goes off and the lamp turns back to its rest angle.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class UltravioletDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override;

  private:
    engine::Ref<engine::SpriteRenderer> _tool;
    engine::Ref<engine::GameObject> _beam;
    engine::Ref<engine::SpriteRenderer> _beamSprite;
};

}  // namespace game::tools
