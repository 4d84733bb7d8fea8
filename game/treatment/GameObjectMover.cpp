/*
 * Slides objects by easing: a call moves the local position part of the remaining way, then tests
 * the new position for arrival. The show and hide operations share Step and Target, and differ in
 * end point, speed, and the axis and side they test. The object must not be null.
 */
#include "game/treatment/GameObjectMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/treatment/PositionHolder.h"

namespace game::treatment {

namespace {
constexpr float kFastSpeed = 10.0f;
}

engine::Vector3 GameObjectMover::Step(engine::Transform* obj, engine::Vector3 target, float k) {
    const engine::Vector3 p = obj->localPosition();
    // At k 10 and a 0.02 s frame the fraction is 0.2, so a gap of 5 shrinks to 4. At k 3.77 a 0.3
    // s frame gives 1.131, clamped to 1 so the object cannot pass its target.
    const float f = engine::Mathf::Clamp01(k * engine::Time::deltaTime());
    const engine::Vector3 next = p + (target - p) * f;
    obj->SetLocalPosition(next);
    return next;
}

engine::Vector3 GameObjectMover::Target(engine::Transform* obj, bool isStartPosition) {
    // The name is looked up again on every step, so renaming an object during its slide changes
    // which positions are asked for.
    return PositionHolder::GetGameObjectPositions(obj->gameObject()->name(), isStartPosition);
}

bool GameObjectMover::ShowObjectLeftToRight(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, false);
    // Arrival is one-sided: for a target x of 4, anything above 3.8 counts, so an object starting
    // further right reports arrival on its first step.
    return Step(obj, t, kFastSpeed).x > t.x - _stopCoefficient;
}

bool GameObjectMover::ShowObjectRightToLeft(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, false);
    return Step(obj, t, _gameSpeed).x < t.x + _stopCoefficient;
}

bool GameObjectMover::ShowObjectBottomToTop(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, false);
    return Step(obj, t, kFastSpeed).y > t.y - _stopCoefficient;
}

bool GameObjectMover::ShowObjectTopToBottom(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, false);
    return Step(obj, t, _gameSpeed).y < t.y + _stopCoefficient;
}

bool GameObjectMover::HideObjectLeftToRight(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, true);
    return Step(obj, t, _gameSpeed).x > t.x - _stopCoefficient;
}

bool GameObjectMover::HideObjectRightToLeft(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, true);
    return Step(obj, t, _gameSpeed).x < t.x + _stopCoefficient;
}

bool GameObjectMover::HideObjectTopToBottom(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, true);
    return Step(obj, t, _gameSpeed).y < t.y + _stopCoefficient;
}

bool GameObjectMover::HideObjectBottomToTop(engine::Transform* obj) const {
    const engine::Vector3 t = Target(obj, true);
    return Step(obj, t, _gameSpeed).y > t.y - _stopCoefficient;
}

bool GameObjectMover::SetObjectToPosition(engine::Transform* obj, engine::Vector3 position) const {
    const engine::Vector3 p = Step(obj, position, _gameSpeed);
    const float e = _smallStopCoefficient;
    const bool belowLeft = p.x < position.x - e && p.y < position.y - e;
    const bool aboveRight = p.x > position.x + e && p.y > position.y + e;
    return !(belowLeft || aboveRight);
}

}  // namespace game::treatment
