/*
 * Registers the pus spot's swab counter with the engine's component registry.
 */
#include "game/tools/PusComponent.h"

#include "engine/core/ComponentRegistry.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(PusComponent);

}  // namespace game::tools
