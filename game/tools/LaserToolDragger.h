#pragma once
// The laser's drag handle ("LaserTool"): picked up, its beam ("LaserBeen") shines and the
// laser is drawn at -10 with the beam at -9. Let go, the laser turns back to its rest angle,
// the laser and beam go back to the rest order (the beam one in front) and the beam goes
// off.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class LaserToolDragger : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override {}

  private:
    engine::Ref<engine::SpriteRenderer> _tool;
    engine::Ref<engine::GameObject> _beam;
    engine::Ref<engine::SpriteRenderer> _beamSprite;
};

}  // namespace game::tools
