#include "game/tools/SyringeDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SyringeDragComponent);

namespace {
[[maybe_unused]] void Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}
[[maybe_unused]] int OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}
}  // namespace

void SyringeDragComponent::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    _baseLayer = OrderOf(_tool.get());
    _medicine = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Medicine"));
    _stylus = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Stylus"));
}

void SyringeDragComponent::StartDrugAction() {
    transform()->SetLocalScale(Vector3{1, 1, 1});
    transform()->SetEulerAngles(_syringeAngle);
    Order(_tool.get(), -8);
    Order(_stylus.get(), -9);
    Order(_medicine.get(), -10);
}

void SyringeDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    transform()->SetEulerAngles(_startAngle);
    Order(_tool.get(), _baseLayer);
    Order(_stylus.get(), _baseLayer - 1);
    Order(_medicine.get(), _baseLayer - 2);
}

}  // namespace game::tools
