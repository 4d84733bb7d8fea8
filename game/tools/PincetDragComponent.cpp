/*
 * Ties the tweezers' drag to their readiness and drawing order. Picking up allows grabbing and
 * letting go forbids it again; both use the renderers, orders and component that Init looked up.
 */
#include "game/tools/PincetDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PincetDragComponent);

void PincetDragComponent::Init() {
    _open = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), PincetComponent::OPEN));
    _closed = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), PincetComponent::CLOSED));
    // Read before a pick-up changes it: an open half at order 2 goes to -8 while held and back to
    // 2.
    _openLayer = ToolLinks::OrderOf(_open.get());
    _closedLayer = ToolLinks::OrderOf(_closed.get());
    _pincet = GetComponent<PincetComponent>();
}

void PincetDragComponent::StartDrugAction() {
    // Without a PincetComponent the drag still works and just the readiness is skipped.
    if (auto* p = _pincet.get()) p->SetUsagePossability(true);
    ToolLinks::Order(_open.get(), -8);
    _closedLayer = -8;
}

void PincetDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    if (auto* p = _pincet.get()) p->SetUsagePossability(false);
    ToolLinks::Order(_open.get(), _openLayer);
    ToolLinks::Order(_closed.get(), _closedLayer);
}

}  // namespace game::tools
