/*
 * Holds the nozzle's local position within fixed limits.
 */
#include "game/tools/WaterDrag.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(WaterDrag);

void WaterDrag::Update() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition();
    // Each correction updates p for the next test: (5, 0) becomes (5, -1.5), then (3.5, -1.5).
    if (p.y >= _maxHeightDist) t->SetLocalPosition(p = {p.x, _maxHeightDist, 0});
    if (p.x >= _maxWidthDist) t->SetLocalPosition(p = {_maxWidthDist, p.y, 0});
    if (p.x <= _minWidthDist) t->SetLocalPosition(p = {_minWidthDist, p.y, 0});
}

}  // namespace game::tools
