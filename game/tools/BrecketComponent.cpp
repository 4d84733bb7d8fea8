/*
 * Snaps a carried bracket onto a tooth in two stages that share the dwell fields. The trigger
 * callbacks mark a holder as touched and Update turns the time spent there into _canBeUsed;
 * FixedUpdate then looks for a holder under the activation point and hands it to Place. Placing is
 * one-way: _placed is set there and cleared nowhere here, and it ends both the search and any new
 * dwell.
 */
#include "game/tools/BrecketComponent.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/tools/DragHandler.h"
#include "game/tools/IBreckets.h"
#include "game/tools/ToolLinks.h"
#include "game/tools/ToothTypeComponent.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/NamesHolder.h"

namespace game::tools {

using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(BrecketComponent);

// The guard keeps the first reading: a later call, after Place has moved the bracket under a
// holder, would otherwise record (0, -0.6) as the rest place.
void BrecketComponent::Start() {
    if (_started) return;
    _started = true;
    const engine::Vector3 local = transform()->localPosition();
    startPosition = {local.x, local.y};
    _activationPoint = ToolLinks::RequireChild(gameObject(), NamesHolder::ACTIVATION_POINT);
}

// The enabled test matters because Place switches a filled holder's collider off, so a second
// bracket cannot land on it.
bool BrecketComponent::IsHolder(const engine::Collider2D* c) {
    return c && c->enabled() && c->name() == NamesHolder::BRACKET_HOLDER;
}

void BrecketComponent::Update() {
    if (!_targeted) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

void BrecketComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsUsable || _placed || !IsHolder(other)) return;
    _targeted = true;
    _currentTime = 0;
}

// Restores the target without resetting the clock, which starts a dwell for a bracket that was
// already on the holder when IsUsable became true.
void BrecketComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsUsable || _placed || !IsHolder(other)) return;
    _targeted = true;
}

// Tests the name alone, not IsHolder, so leaving a holder whose collider is already disabled still
// clears the dwell.
void BrecketComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::BRACKET_HOLDER) return;
    _targeted = false;
    _currentTime = 0;
}

engine::Collider2D* BrecketComponent::HolderUnderPoint() {
    engine::World* world = engine::World::Current();
    engine::GameObject* point = _activationPoint.get();
    if (!world || !point) return nullptr;
    // The bracket's flat face has no depth to cast along: the test is the point itself, and
    // only a holder counts (the bracket's own box and the other tools lie under it too).
    std::vector<engine::Collider2D*> under;
    world->Service<engine::Physics2D>().PointQueryAll(point->transform()->position().xy(), under);
    for (engine::Collider2D* c : under)
        if (IsHolder(c)) return c;
    return nullptr;
}

void BrecketComponent::FixedUpdate() {
    if (_placed || !IsUsable || !isInHand || !ToolLinks::IsPhase(Phase::BRECKETS_SET) ||
        !_canBeUsed)
        return;
    // Emptied before the search so that a miss leaves a null collider instead of the previous
    // holder.
    hit = {};
    engine::Collider2D* holder = HolderUnderPoint();
    if (!holder) return;
    hit.collider = holder;
    hit.point = _activationPoint->transform()->position().xy();
    Place(holder);
}

void BrecketComponent::Place(engine::Collider2D* holder) {
    _placed = true;
    engine::Transform* t = transform();
    // The parent comes first because the local values set next are measured from it.
    t->SetParent(holder->transform(), false);
    t->SetLocalPosition(engine::Vector3{0, -0.6f, 0});
    t->SetLocalScale(engine::Vector3{1, 1, 1});
    t->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
    if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    if (auto* drag = GetComponent<DragHandler>()) {
        drag->isDragActive = false;
        // Switched off in the hand: the hand lets go now (eyes and reminder come back).
        drag->SetEnabled(false);
        drag->StopMyCoroutins();
    }
    isInHand = false;
    holder->SetEnabled(false);
    ToolLinks::Order(ToolLinks::Sprite(gameObject()), kPlacedOrder);

    ToolLinks::Report(Disease::BRECKETS);
    // A holder without a ToothTypeComponent still takes the bracket and the report, but no row is
    // told.
    const auto* tooth = holder->GetComponent<ToothTypeComponent>();
    if (auto* rows = dynamic_cast<IBreckets*>(ToolLinks::Page()); rows && tooth)
        rows->SetBrecket(tooth->numberOfTooth, tooth->isTop);
    ToolLinks::PlayEffect(holder->transform()->position());
    _canBeUsed = false;
    _targeted = false;
    _currentTime = 0;
}

}  // namespace game::tools
