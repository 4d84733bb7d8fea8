/*
 * Drags the nozzle by its handle and hands it over when it is released on an air point. Init
 * caches the two sprites that StartDrugAction raises, OnDrag lets the base class move the handle
 * and then corrects the result, and OnPointerUp passes control to the nozzle's activation
 * interface.
 */
#include "game/tools/AirToolDragComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/IAirToolActivation.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"

namespace game::tools {

using engine::Vector3;
using treatment::NamesHolder;

ENGINE_REGISTER_COMPONENT(AirToolDragComponent);

void AirToolDragComponent::Init() {
    engine::GameObject* nozzle = ToolLinks::RequireChild(gameObject(), NamesHolder::AIR_TOOL);
    _sprite = ToolLinks::Sprite(nozzle);
    _wire = ToolLinks::Sprite(ToolLinks::RequireChild(nozzle, NamesHolder::WIRE));
    if (auto* s = _sprite.get()) _baseLayer = s->sortingOrder();
}

void AirToolDragComponent::StartDrugAction() {
    if (auto* s = _sprite.get()) s->SetSortingOrder(-18);
    if (auto* w = _wire.get()) w->SetSortingOrder(-19);
    transform()->SetEulerAngles(Vector3{0, 0, 0});
}

void AirToolDragComponent::EndDrugAction() {
    // Undoes the upright turn made at pick-up before the handle starts its way home.
    transform()->SetEulerAngles(_startPositionAngle);
    StartGlideHome(treatment::PositionHolder::GetPositionByName(NamesHolder::AIR));
}

void AirToolDragComponent::OnDrag(const engine::PointerEventData& e) {
    // The base class has to move the handle first, since the limits are applied to the position it
    // leaves. With the limits set here, local (6, 0.5) becomes (5, 0).
    DragHandler::OnDrag(e);
    engine::Transform* t = transform();
    Vector3 p = t->localPosition();
    bool clamped = false;
    if (p.y >= _maxHeightDist) {
        p.y = _maxHeightDist;
        clamped = true;
    }
    if (p.x >= _maxWidthDist) {
        p.x = _maxWidthDist;
        clamped = true;
    }
    if (p.x <= _minWidthDist) {
        p.x = _minWidthDist;
        clamped = true;
    }
    if (!clamped) return;
    p.z = 0;
    t->SetLocalPosition(p);
}

void AirToolDragComponent::OnPointerUp(const engine::PointerEventData&) {
    // A seated nozzle hangs under the air point and no longer under this handle, so finding no
    // child is a normal case and the release then does nothing.
    engine::GameObject* nozzle = ToolLinks::Child(gameObject(), NamesHolder::AIR_TOOL);
    auto* air = nozzle ? nozzle->GetComponent<IAirToolActivation>() : nullptr;
    if (air && air->HasTouchedPoint()) air->ToolActivation();
}

}  // namespace game::tools
