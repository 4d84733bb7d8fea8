/*
 * Shows the full bottle look over contact with the filling: each stay call makes sure it is
 * visible and the exit call hides it, with other colliders ignored by name.
 */
#include "game/tools/GelBottelComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"

namespace game::tools {

using treatment::NamesHolder;

ENGINE_REGISTER_COMPONENT(GelBottelComponent);

void GelBottelComponent::Start() {
    _emptyBottle = ToolLinks::RequireChild(gameObject(), "PlombaToolBottleEmpty");
    _fullBottle = ToolLinks::RequireChild(gameObject(), "PlombaToolBottleFull");
    // The bottle starts without contact, so the full look stays hidden until the first stay call.
    ToolLinks::SetActive(_fullBottle.get(), false);
}

void GelBottelComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::GEL) return;
    // Stay calls repeat during contact; the check activates the object only once.
    if (_fullBottle && !_fullBottle->activeSelf()) _fullBottle->SetActive(true);
}

void GelBottelComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::GEL) return;
    ToolLinks::SetActive(_fullBottle.get(), false);
}

}  // namespace game::tools
