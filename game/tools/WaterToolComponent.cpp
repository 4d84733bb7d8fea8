/*
 * Seats the nozzle on the first water point it touches and turns its water on. Start has to find
 * the effect first, because the touch only switches it.
 */
#include "game/tools/WaterToolComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/PositionHolder.h"

namespace game::tools {

using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(WaterToolComponent);

void WaterToolComponent::Start() {
    // A nozzle without a parent records no rest place.
    if (engine::Transform* parent = transform()->parent())
        treatment::PositionHolder::SetWaterToolStartPosition(parent->localPosition());
    _waterEffect = ToolLinks::RequireChild(gameObject(), "WaterEffect");
    ToolLinks::SetActive(_waterEffect.get(), false);
}

void WaterToolComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    // Trigger callbacks reach switched-off components too: a seated nozzle stays seated.
    if (!other || !enabled() || other->name() != COLLISION_TRIGGER_NAME) return;
    transform()->SetParent(other->transform(), false);
    // Must follow SetParent, as the zero position is measured from the new parent.
    transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(false);
    // This is what the enabled() test above reads, so a later touch can't seat the nozzle or
    // report WATER_TOOL again.
    SetEnabled(false);
    ToolLinks::SetActive(_waterEffect.get(), true);
    ToolLinks::Order(ToolLinks::Sprite(_waterEffect.get()), -23);
    ToolLinks::Report(Disease::WATER_TOOL);
}

}  // namespace game::tools
