/*
 * Fetches the Animator from its own object in Start, so animator() depends on Start having run.
 */
#include "game/treatment/HeadComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/media/Animator.h"

namespace game::treatment {

void HeadComponent::Start() {
    _animator = GetComponent<engine::Animator>();
}

ENGINE_REGISTER_COMPONENT(HeadComponent);

}  // namespace game::treatment
