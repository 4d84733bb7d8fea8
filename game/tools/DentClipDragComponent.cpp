/*
 * Swaps the drawing orders of a clip built from two halves, plus any tooth hanging in it, when the
 * base handler lifts or lowers the tool. Init records the rest orders that both hooks work from,
 * so it has to run first, and BeginCarry sees to that for a lift.
 */
#include "game/tools/DentClipDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(DentClipDragComponent);

void DentClipDragComponent::Init() {
    _top = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Structure/FrontPart1"));
    _bottom = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Structure/FrontPart2"));
    _topLayer = ToolLinks::OrderOf(_top.get());
    _bottomLayer = ToolLinks::OrderOf(_bottom.get());
    _holder = ToolLinks::RequireChild(gameObject(), "HolderPoint");
}

// Looked up on each call, since the holder's child can change between a lift and a release; null
// when the holder is missing or empty.
engine::SpriteRenderer* DentClipDragComponent::HeldTooth() const {
    engine::GameObject* holder = _holder.get();
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return ToolLinks::Sprite(holder->transform()->GetChild(0)->gameObject());
}

void DentClipDragComponent::StartDrugAction() {
    ToolLinks::Order(_top.get(), -9);
    // Uses the recorded order, so the second lift of a gesture, at drag start, changes nothing.
    ToolLinks::Order(_bottom.get(), _topLayer);
    ToolLinks::Order(HeldTooth(), -10);
}

void DentClipDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    ToolLinks::Order(_top.get(), _topLayer);
    ToolLinks::Order(_bottom.get(), _bottomLayer);
    ToolLinks::Order(HeldTooth(), _topLayer - 1);
}

}  // namespace game::tools
