/*
 * Lifts the drill and its grinding head above their resting layers for a drag and puts them back
 * afterwards, with the head kept one layer below the body in both states.
 */
#include "game/tools/BormachineDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(BormachineDragComponent);

void BormachineDragComponent::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    // Read before any drag raises the order to -10, because EndDrugAction restores this value.
    _baseLayer = ToolLinks::OrderOf(_tool.get());
    _rotator = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "BorRotation"));
}

void BormachineDragComponent::StartDrugAction() {
    ToolLinks::Order(_tool.get(), -10);
    ToolLinks::Order(_rotator.get(), -11);
}

void BormachineDragComponent::EndDrugAction() {
    ToolLinks::Order(_tool.get(), _baseLayer);
    // With a resting layer of -20, for example, the head returns to -21.
    ToolLinks::Order(_rotator.get(), _baseLayer - 1);
    transform()->SetEulerAngles(_startPositionAngle);
}

}  // namespace game::tools
