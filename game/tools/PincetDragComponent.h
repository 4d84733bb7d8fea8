#pragma once
// The tweezers' drag handle ("Pincet"): while held the tweezers are ready to grab (their
// PincetComponent) and the open tweezers ("Open") are drawn at -8. The closed tweezers
// ("Closed") are not raised, but from the first pick-up on their rest order is taken as -8,
// so after any drag they are drawn at -8. Let go, the tweezers are no longer ready, turn back
// to their rest angle and both halves take their recorded rest orders.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"
#include "game/tools/PincetComponent.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class PincetDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override {}

  private:
    engine::Ref<engine::SpriteRenderer> _open;
    engine::Ref<engine::SpriteRenderer> _closed;
    engine::Ref<PincetComponent> _pincet;
    int _openLayer = 0;
    int _closedLayer = 0;
};

}  // namespace game::tools
