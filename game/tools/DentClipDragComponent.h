#pragma once
// The extraction clip's drag handle ("DentClip"): in hand its front half
// ("Structure/FrontPart1") is drawn at -9, its back half ("Structure/FrontPart2") at the front
// half's rest order, and a tooth it holds (the first child of "HolderPoint") at -10. Let go,
// both halves return to their rest orders, a held tooth goes just behind the front half's rest
// order and the clip turns back to its rest angle.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class DentClipDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override {}

  private:
    engine::Ref<engine::SpriteRenderer> _top;
    engine::Ref<engine::SpriteRenderer> _bottom;
    engine::Ref<engine::GameObject> _holder;
    int _topLayer = 0;
    int _bottomLayer = 0;

    engine::SpriteRenderer* HeldTooth() const;
};

}  // namespace game::tools
