#pragma once
// The drill's drag handle ("Bormachine"): in hand the drill is drawn at -10 with its
// spinning head ("BorRotation") just behind it at -11; let go, both return below the rest
// order (the head one lower) and the drill turns back to its rest angle.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class BormachineDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;

  private:
    engine::Ref<engine::SpriteRenderer> _tool;
    engine::Ref<engine::SpriteRenderer> _rotator;
};

}  // namespace game::tools
