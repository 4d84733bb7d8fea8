/*
 * Eases the camera's x toward a followed object, one step per UpdateFollow call, once Follow has
 * supplied that object. The constructor resolves the camera and its right-edge child a single
 * time, and each update tests those references again before it moves anything.
 */
#include "game/treatment/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game::treatment {

namespace {
engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
}
}  // namespace

CameraFollow::CameraFollow(engine::Transform* cam, float max, core::ITimerManager* timer)
    : _camera(ObjectOf(cam)),
      _rightCameraPosition(cam ? ObjectOf(cam->Find("RightCamPoint")) : nullptr),
      _maxCamPosition(max),
      _timer(timer) {
    if (engine::World* world = engine::World::Current()) _app = world->Find("Application");
}

void CameraFollow::Follow(engine::Transform* followObject) {
    _followObject = ObjectOf(followObject);
    // Starting a follow also undoes an earlier FollowSwitcher pause.
    _isMoveable = true;
    _isScrolling = true;
}

void CameraFollow::UpdateFollow() {
    engine::GameObject* follow = _followObject.get();
    engine::GameObject* cam = _camera.get();
    engine::GameObject* right = _rightCameraPosition.get();
    if (!follow || !cam || !right || !_isMoveable) return;
    float followX = follow->transform()->position().x;
    if (followX <= MIN_FOLLOW_X) return;
    if (right->transform()->position().x >= MAX_VIEW_RIGHT_X) return;
    engine::Vector3 p = cam->transform()->position();
    // The clamp stops a long frame from overshooting: 0.02 s closes a tenth of the gap, and from
    // 0.2 s on the camera lands exactly on followX.
    float t = engine::Mathf::Clamp01(FOLLOW_SPEED * engine::Time::deltaTime());
    p.x = p.x + (followX - p.x) * t;
    cam->transform()->SetPosition(p);
}

}  // namespace game::treatment
