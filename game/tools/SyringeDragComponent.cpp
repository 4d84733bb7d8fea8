/*
 * Keeps the syringe's three sprites stacked correctly while it is picked up and put down. Init
 * stores the resting order and finds the parts; the start and end actions then move all three
 * together, so the body stays in front of the plunger and the plunger in front of the medicine.
 */
#include "game/tools/SyringeDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SyringeDragComponent);

void SyringeDragComponent::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    // Read before any drag changes the order, because EndDrugAction rebuilds all three layers from
    // it: a base of 5 gives 5, 4 and 3.
    _baseLayer = ToolLinks::OrderOf(_tool.get());
    _medicine = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Medicine"));
    _stylus = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Stylus"));
}

void SyringeDragComponent::StartDrugAction() {
    transform()->SetLocalScale(Vector3{1, 1, 1});
    transform()->SetEulerAngles(_syringeAngle);
    ToolLinks::Order(_tool.get(), -8);
    ToolLinks::Order(_stylus.get(), -9);
    ToolLinks::Order(_medicine.get(), -10);
}

void SyringeDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    transform()->SetEulerAngles(_startAngle);
    ToolLinks::Order(_tool.get(), _baseLayer);
    ToolLinks::Order(_stylus.get(), _baseLayer - 1);
    ToolLinks::Order(_medicine.get(), _baseLayer - 2);
}

}  // namespace game::tools
