/*
 * Keeps the filling one drawing order above the spoon, both in the hand (-9 over -10) and after
 * let-go.
 */
#include "game/tools/PlombaToolDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PlombaToolDragComponent);

void PlombaToolDragComponent::Init() {
    _gel = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Spoon/Gel"));
    _sprite = ToolLinks::Sprite(ToolLinks::RequireChild(gameObject(), "Spoon"));
}

void PlombaToolDragComponent::StartDrugAction() {
    // Pressing a filling in stops the tool following the finger, so without this a tool picked up
    // afterwards could stay frozen.
    FollowAgain();
    ToolLinks::Order(_gel.get(), -9);
    ToolLinks::Order(_sprite.get(), -10);
}

void PlombaToolDragComponent::EndDrugAction() {
    ToolLinks::Order(_gel.get(), _baseLayer + 1);
    ToolLinks::Order(_sprite.get(), _baseLayer);
}

}  // namespace game::tools
