/*
 * Switches the lamp's beam and drawing orders as a drag starts, moves and ends. Init must run
 * first: it finds the sprites and the rest order that the other methods use.
 */
#include "game/tools/UltravioletDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UltravioletDragComponent);

void UltravioletDragComponent::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    _beam = ToolLinks::RequireChild(gameObject(), "UltravioletBeen");
    _beamSprite = ToolLinks::Sprite(_beam.get());
    // Read before any pick-up sets the order to -10, since each drag move restores this value.
    _baseLayer = ToolLinks::OrderOf(_tool.get());
}

void UltravioletDragComponent::StartDrugAction() {
    ToolLinks::SetActive(_beam.get(), true);
    transform()->SetLocalScale(Vector3{0.8f, 0.8f, 1});
    ToolLinks::Order(_tool.get(), -10);
    ToolLinks::Order(_beamSprite.get(), -9);
}

void UltravioletDragComponent::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    ToolLinks::SetActive(_beam.get(), false);
}

void UltravioletDragComponent::DrugingAction() {
    ToolLinks::Order(_tool.get(), _baseLayer);
    // One above the lamp, as at pick-up: a rest order of 5 puts the beam at 6.
    ToolLinks::Order(_beamSprite.get(), _baseLayer + 1);
}

}  // namespace game::tools
