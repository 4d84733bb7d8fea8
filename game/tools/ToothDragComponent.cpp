/*
 * Registers ToothDragComponent, which adds nothing to DragHandler's behaviour.
 */
#include "game/tools/ToothDragComponent.h"

#include "engine/core/ComponentRegistry.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(ToothDragComponent);

}  // namespace game::tools
