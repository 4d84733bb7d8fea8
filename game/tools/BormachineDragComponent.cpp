#include "game/tools/BormachineDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(BormachineDragComponent);

namespace {
[[maybe_unused]] void Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}
[[maybe_unused]] int OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}
}  // namespace

void BormachineDragComponent::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    _baseLayer = OrderOf(_tool.get());
    _rotator = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "BorRotation"));
}

void BormachineDragComponent::StartDrugAction() {
    Order(_tool.get(), -10);
    Order(_rotator.get(), -11);
}

void BormachineDragComponent::EndDrugAction() {
    Order(_tool.get(), _baseLayer);
    Order(_rotator.get(), _baseLayer - 1);
    transform()->SetEulerAngles(_startPositionAngle);
}

}  // namespace game::tools
