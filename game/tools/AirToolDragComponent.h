#pragma once
// The air nozzle's drag handle ("AirToolDragger", inside "WaterAndAirTool"). Picked up, the
// nozzle ("AirTool") is drawn at -18 with its wire ("AirTool/Wire") at -19 and the handle
// stands upright; these raised orders stay after it is let go. The handle jumps to the finger
// at every move (no follow routine) and is kept inside its box: local y at most
// _maxHeightDist, local x between _minWidthDist and _maxWidthDist. Releasing the pointer does
// not end the drag: it seats the nozzle when it touches an air point; the end of the drag
// glides the handle home to the position table's "AirToolDragger" entry.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace game::tools {

class AirToolDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;

    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

  private:
    engine::Ref<engine::SpriteRenderer> _wire;
    float _maxHeightDist = 0;
    float _maxWidthDist = 5;
    float _minWidthDist = -1;
};

}  // namespace game::tools
