/*
 * Turns a tap into a single button press for the page; a tap outside the RENTGEN phase is ignored
 * and does not use up that one press.
 */
#include "game/tools/xRayComponent.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "game/core/IButtonHandler.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using Phase = treatment::Enumerators::GamePhases;

ENGINE_REGISTER_COMPONENT(xRayComponent);

void xRayComponent::OnPointerDown(const engine::PointerEventData&) {
    if (_isClicked || !ToolLinks::IsPhase(Phase::RENTGEN)) return;
    if (auto* handler = ToolLinks::ButtonHandler()) handler->ExecuteButton(gameObject(), {});
    _isClicked = true;
}

}  // namespace game::tools
