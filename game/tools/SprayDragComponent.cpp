/*
 * Switches the spray between its in-hand and resting looks by changing angle, scale and drawing
 * order. Init must run first, since it finds the sprite and the cloud that the start and end
 * actions use.
 */
#include "game/tools/SprayDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SprayDragComponent);

void SprayDragComponent::Init() {
    // The base part is needed as well: EndDrugAction restores _startPositionAngle and _baseLayer,
    // and this class sets neither of them.
    DragHandler::Init();
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprayEffect = ToolLinks::RequireChild(gameObject(), "SprayEffect");
}

void SprayDragComponent::StartDrugAction() {
    TakeScreenPointAndEyes();
    transform()->SetEulerAngles(_angelForToolInUse);
    transform()->SetLocalScale(Vector3{0.8f, 0.8f, 0});
    ToolLinks::Order(_tool.get(), -10);
}

void SprayDragComponent::EndDrugAction() {
    ToolLinks::SetActive(_sprayEffect.get(), false);
    transform()->SetEulerAngles(_startPositionAngle);
    ToolLinks::Order(_tool.get(), _baseLayer);
}

}  // namespace game::tools
