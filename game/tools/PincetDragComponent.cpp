#include "game/tools/PincetDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PincetDragComponent);

namespace {
[[maybe_unused]] void Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}
[[maybe_unused]] int OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}
}  // namespace

void PincetDragComponent::Init() {
    _open = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), PincetComponent::OPEN));
    _closed = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), PincetComponent::CLOSED));
    _openLayer = OrderOf(_open.get());
    _closedLayer = OrderOf(_closed.get());
    _pincet = GetComponent<PincetComponent>();
}

void PincetDragComponent::StartDrugAction() {
    if (auto* p = _pincet.get()) p->SetUsagePossability(true);
    Order(_open.get(), -8);
    _closedLayer = -8;
}

void PincetDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    if (auto* p = _pincet.get()) p->SetUsagePossability(false);
    Order(_open.get(), _openLayer);
    Order(_closed.get(), _closedLayer);
}

}  // namespace game::tools
