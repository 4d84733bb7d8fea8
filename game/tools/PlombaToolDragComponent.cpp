#include "game/tools/PlombaToolDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PlombaToolDragComponent);

namespace {
[[maybe_unused]] void Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}
[[maybe_unused]] int OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}
}  // namespace

void PlombaToolDragComponent::Init() {
    _gel = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Spoon/Gel"));
    _sprite = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Spoon"));
}

void PlombaToolDragComponent::StartDrugAction() {
    isDragActive = true;
    Order(_gel.get(), -9);
    Order(_sprite.get(), -10);
}

void PlombaToolDragComponent::EndDrugAction() {
    Order(_gel.get(), _baseLayer + 1);
    Order(_sprite.get(), _baseLayer);
}

}  // namespace game::tools
