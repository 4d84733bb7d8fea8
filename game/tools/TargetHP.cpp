/*
 * Registers TargetHP as a component; its hit point arithmetic is inline in the header.
 */
#include "game/tools/TargetHP.h"

#include "engine/core/ComponentRegistry.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(TargetHP);

}  // namespace game::tools
