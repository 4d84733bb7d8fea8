/*
 * Starts a refill when an empty syringe touches the bottle, leaving the gradual filling to the
 * syringe's own timer.
 */
#include "game/tools/RefillerComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/SyringeComponent.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"

namespace game::tools {

using Phase = treatment::Enumerators::GamePhases;

ENGINE_REGISTER_COMPONENT(RefillerComponent);

void RefillerComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != treatment::NamesHolder::SYRINGE) return;
    if (!ToolLinks::IsPhase(Phase::INJECTION)) return;
    // The needle component sits on a child of the touching object. Once found it is kept; a failed
    // lookup is tried again at the next contact.
    if (!_syringe) {
        engine::GameObject* pointer = ToolLinks::Child(other->gameObject(), "SyringePointer");
        if (pointer) _syringe = pointer->GetComponent<SyringeComponent>();
    }
    SyringeComponent* syringe = _syringe.get();
    if (syringe && syringe->isEmpty) syringe->RefillSyringe();
}

}  // namespace game::tools
