/*
 * Carries the nozzle from its drag handle onto an air point and leaves it there. Trigger events
 * fill and empty colliderCache, ToolActivation reparents the nozzle and starts a repeating timer,
 * and the timer's callback, SetAirTool, does the travel and the final seating. _seating and
 * _seated make this one-way: once either is set, a further activation returns at once.
 */
#include "game/tools/AirToolComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"

namespace game::tools {

using engine::Vector3;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(AirToolComponent);

namespace {
constexpr float kSeatSpeed = 3;
constexpr float kSeatedWithin = 0.1f;
constexpr int kSeatedOrder = -33;
constexpr int kEffectOrder = -22;

bool AirPhase() {
    return ToolLinks::IsPhase(Phase::AIR) || ToolLinks::IsPhase(Phase::WATER);
}
}  // namespace

void AirToolComponent::Start() {
    // The parent is still the drag handle here; after ToolActivation it is the air point, so the
    // rest place has to be taken at start.
    if (engine::Transform* handle = transform()->parent())
        treatment::PositionHolder::SetAirToolStartPosition(handle->localPosition());
    _airEffect = ToolLinks::RequireChild(gameObject(), EFFECT);
    ToolLinks::SetActive(_airEffect.get(), false);
}

// The timer's handler is bound to this object, so it must not outlive it.
void AirToolComponent::OnDestroy() {
    StopSeating();
}

// A contact that begins outside the two phases is not remembered; it takes a new enter event
// within them.
void AirToolComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::AIR_POINT || !AirPhase()) return;
    colliderCache = other;
}

void AirToolComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::AIR_POINT || !AirPhase()) return;
    colliderCache = nullptr;
}

bool AirToolComponent::HasTouchedPoint() const {
    engine::Collider2D* point = colliderCache.get();
    return point && point->name() == NamesHolder::AIR_POINT;
}

void AirToolComponent::ToolActivation() {
    if (_seating || _seated || !enabled()) return;
    if (!IsUsable || !AirPhase() || !HasTouchedPoint()) return;
    _airPoint = colliderCache->gameObject();
    // Keeping the world position avoids a jump on screen; the local position and scale are
    // recalculated for the new parent, which is why the scale is set again on seating.
    transform()->SetParent(_airPoint->transform(), true);
    _seating = true;
    _lastStepFrame = 0;
    // A negative time marks that no step has been made yet, so the first step covers just the
    // current frame's time.
    _lastStepTime = -1;
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&AirToolComponent::SetAirTool>(this), {}, 0.01f,
                         true);
}

void AirToolComponent::StopSeating() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&AirToolComponent::SetAirTool>(this));
}

void AirToolComponent::SetAirTool(const core::TimerParameters&) {
    const uint64_t frame = engine::Time::frameCount();
    // The timer can fire several times within one slow frame; the calls after the first would add
    // the same frame time again and move the nozzle too fast.
    if (frame == _lastStepFrame) return;
    _lastStepFrame = frame;
    // Up to 100 frames a second the 0.01 s timer fires every frame and a step covers the
    // frame's time; faster, it skips frames, and a step covers the time since the last one.
    const float now = engine::Time::time();
    // The larger of the two times wins. At 50 frames a second both are about 0.02 s, giving 0.06
    // units; at 200 a frame lasts 0.005 s, but two have passed between timer calls, so the step is
    // 0.01 s, or 0.03 units.
    const float step =
        std::max(engine::Time::deltaTime(), _lastStepTime < 0 ? 0 : now - _lastStepTime);
    _lastStepTime = now;
    engine::GameObject* point = _airPoint.get();
    if (!point) {
        StopSeating();
        return;
    }
    engine::Transform* t = transform();
    const Vector3 target = point->transform()->position();
    // The target takes the nozzle's own z, so the travel is in x and y alone and the depth stays
    // as it was.
    const Vector3 at = Vector3::MoveTowards(
        t->position(), Vector3{target.x, target.y, t->position().z}, step * kSeatSpeed);
    t->SetPosition(at);
    // Both axes must be within range: 0.05 off in x but 0.2 off in y means another step. The
    // nozzle is not snapped, so a small offset can remain.
    if (std::fabs(at.x - target.x) >= kSeatedWithin || std::fabs(at.y - target.y) >= kSeatedWithin)
        return;
    ToolLinks::PlayEffect(t->position());
    StopSeating();
    _seating = false;
    _seated = true;
    if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(false);
    ToolLinks::Order(ToolLinks::Sprite(gameObject()), kSeatedOrder);
    ToolLinks::Order(ToolLinks::Sprite(ToolLinks::Child(gameObject(), NamesHolder::WIRE)),
                     kSeatedOrder);
    ToolLinks::SetActive(_airEffect.get(), true);
    ToolLinks::Order(ToolLinks::Sprite(_airEffect.get()), kEffectOrder);
    t->SetLocalScale(Vector3{1, 1, 1});
    ToolLinks::Report(Disease::AIR_TOOL);
    SetEnabled(false);
}

}  // namespace game::tools
