/*
 * Carries pieces to the bin one at a time. _rabbishPart decides what a touch means: while it is
 * null a piece can be grabbed, while it is set the bin takes the piece. Grab hangs the piece on
 * the tweezers and calls the bin, Drop hands it to a place and starts a timer, and MoveToBin moves
 * it on each tick until it arrives.
 */
#include "game/tools/PincetComponent.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/BinComponent.h"
#include "game/tools/BinMotion.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"

namespace game::tools {

using engine::GameObject;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;
using ObjRef = engine::Ref<GameObject>;

ENGINE_REGISTER_COMPONENT(PincetComponent);

namespace {
void SwitchCollider(GameObject* obj, bool on) {
    if (auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}
}  // namespace

void PincetComponent::Start() {
    _openParts = ToolLinks::RequireChild(gameObject(), OPEN);
    _closeParts = ToolLinks::RequireChild(gameObject(), CLOSED);
    _holderPoint = ToolLinks::RequireChild(_closeParts.get(), NamesHolder::HOLDER_POINT);
    _closeParts->SetActive(false);
    treatment::PositionHolder::SetPincetPosition(transform()->localPosition());
}

void PincetComponent::OnDestroy() {
    // A timer left running would call into a destroyed component.
    StopMoves();
}

void PincetComponent::StopMoves() {
    // The handler is built from the same method and object as the one Drop adds, so it stands for
    // those flights.
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&PincetComponent::MoveToBin>(this));
}

void PincetComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !IsUsable || !_isReadyToUse) return;
    // A second piece touched while one is held matches neither branch and is ignored.
    if (other->name() == NamesHolder::RABBISH && !_rabbishPart &&
        ToolLinks::IsPhase(Phase::PINCET)) {
        Grab(other->gameObject());
    } else if (other->name() == NamesHolder::BIN && _rabbishPart) {
        Drop(other->gameObject());
    }
}

void PincetComponent::Grab(GameObject* piece) {
    ToolLinks::PlayEffect(piece->transform()->position());
    // A piece still in flight stops where it is, already a child of its place.
    StopMoves();
    _rabbishPart = piece;
    piece->transform()->SetParent(_holderPoint->transform(), false);
    if (auto* s = ToolLinks::Sprite(piece)) s->SetSortingOrder(SORTING_ORDER);
    // Set after the reparenting, so zero means the holder point itself.
    piece->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    ToolLinks::SetActive(_openParts.get(), false);
    ToolLinks::SetActive(_closeParts.get(), true);
    ToolLinks::BinControll(true);
}

void PincetComponent::Drop(GameObject* bin) {
    // Kept in a local because the field is cleared below, which frees the tweezers for the next
    // grab, while the rest of the method still needs the piece.
    GameObject* piece = _rabbishPart.get();
    SwitchCollider(piece, false);
    _rabbishPart = nullptr;
    auto* binComponent = bin->GetComponent<BinComponent>();
    treatment::HolderPoint* point = binComponent ? binComponent->GetFreePoint() : nullptr;
    if (!point) {
        // A bin without a free place keeps the piece where it is: the scene lacks places.
        engine::Log::Error(engine::Str("Pincet: the bin has no free place for ", piece->name()));
        piece->transform()->SetParent(bin->transform(), true);
    } else {
        // Claimed at the drop and not on arrival, so the place is taken while the piece is still
        // on its way.
        point->IsBusy = true;
        piece->transform()->SetParent(point->Position, true);
        // A place on layer 20 gives order 5.
        if (auto* s = ToolLinks::Sprite(piece)) s->SetSortingOrder(point->LayerNumber - 15);
        if (auto* timers = ToolLinks::Timers())
            timers->AddTimer(core::OnTimerHandler::Of<&PincetComponent::MoveToBin>(this),
                             {ObjRef(point->Position->gameObject()), ObjRef(piece)}, 0.01f, true);
    }
    // By now the piece hangs under the bin or one of its places, so hiding the closed half does
    // not hide it.
    ToolLinks::SetActive(_openParts.get(), true);
    ToolLinks::SetActive(_closeParts.get(), false);
    ToolLinks::Report(Disease::RABBISH);
}

void PincetComponent::MoveToBin(const core::TimerParameters& parameters) {
    // The values must be stored as exactly ObjRef, as Drop does, or std::any_cast throws. Too few
    // parameters or a null reference end the timer below.
    GameObject* place =
        parameters.size() > 1 ? std::any_cast<ObjRef>(parameters[0]).get() : nullptr;
    GameObject* piece =
        parameters.size() > 1 ? std::any_cast<ObjRef>(parameters[1]).get() : nullptr;
    if (!place || !piece) {
        StopMoves();
        return;
    }
    if (!BinMotion::Step(piece->transform(), place->transform(), 5, _binScaleFactor)) return;
    StopMoves();
    // Sets the exact final scale once Step has reported the arrival.
    piece->transform()->SetLocalScale(_binScaleFactor);
    SwitchCollider(piece, false);
    if (!_rabbishPart) ToolLinks::BinControll(false);
}

}  // namespace game::tools
