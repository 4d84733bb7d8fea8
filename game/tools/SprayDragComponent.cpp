#include "game/tools/SprayDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SprayDragComponent);

namespace {
[[maybe_unused]] void Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}
[[maybe_unused]] int OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}
}  // namespace

void SprayDragComponent::Init() {
    DragHandler::Init();
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprayEffect = ToolLinks::RequireChild(gameObject(), "SprayEffect");
}

void SprayDragComponent::StartDrugAction() {
    TakeScreenPointAndEyes();
    transform()->SetEulerAngles(_angelForToolInUse);
    transform()->SetLocalScale(Vector3{0.8f, 0.8f, 0});
    Order(_tool.get(), -10);
}

void SprayDragComponent::EndDrugAction() {
    ToolLinks::SetActive(_sprayEffect.get(), false);
    transform()->SetEulerAngles(_startPositionAngle);
    Order(_tool.get(), _baseLayer);
}

}  // namespace game::tools
