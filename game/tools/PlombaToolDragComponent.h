#pragma once
// The filling tool's drag handle ("PlombaTool"): picked up it always follows the finger, the
// spoon ("Spoon") is drawn at -10 and the filling on it ("Spoon/Gel") at -9. Let go, the
// spoon is drawn at 0 and the gel at 1 (the handle never reads a rest order).
// ReturnToTable runs the let-go steps at once (the spoon's way home after it applied filling),
// whether or not the finger still holds the tool.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class PlombaToolDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override {}
    void ReturnToTable() { SendHome(); }

  private:
    engine::Ref<engine::SpriteRenderer> _gel;
};

}  // namespace game::tools
