/*
 * Lets the player drag the view sideways across the room, held between the room's two edge points.
 * Update notes where a press began, and each pointer movement while held sets a new end position
 * and restarts MoveToPosition, which eases toward it frame by frame. Release stops the motion. The
 * page's own camera following is switched off for the drag and on again afterwards, if the page is
 * scrolling.
 */
#include "game/treatment/CameraDrag.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/ICameraFollowFunctionality.h"

namespace game::treatment {

ENGINE_REGISTER_COMPONENT(CameraDrag);

namespace {
engine::GameObject* Child(engine::Transform* t, const char* name) {
    engine::Transform* c = t->Find(name);
    return c ? c->gameObject() : nullptr;
}
}  // namespace

// A missing point counts as x = 0, so the edge sums still run after Start has logged the error.
float CameraDrag::X(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform()->position().x : 0.0f;
}

void CameraDrag::Start() {
    _leftCamPoint = Child(transform(), "LeftCamPoint");
    _rightCamPoint = Child(transform(), "RightCamPoint");
    _leftBlockingPoint = world().Find("Game/BackgroundHolder/Room/LeftBlockPoint");
    _rightBlockPoint = world().Find("Game/BackgroundHolder/Room/RightBlockPoint");
    if (!_leftCamPoint || !_rightCamPoint || !_leftBlockingPoint || !_rightBlockPoint)
        engine::Log::Error(engine::Str(gameObject()->path(),
                                       ": the view's or the room's edge points are missing"));
    auto* ui = core::Game::Instance().GetManager<core::IUIManager>();
    _cameraFollow = ui ? dynamic_cast<ICameraFollowFunctionality*>(ui->GetCurrentPage()) : nullptr;
    _endPosition = transform()->localPosition();
}

void CameraDrag::StopMyCoroutine() {
    if (_move) StopRoutine(_move);
    _move = {};
}

void CameraDrag::Update() {
    auto& pointer = world().Service<engine::PointerInput>();
    engine::Vector3 local = transform()->localPosition();
    if (pointer.pressedThisFrame()) {
        _startDurg = {pointer.worldPosition().x, local.y, local.z};
        IsDragging = true;
        // The checks on IsFollowing here and at release pair the two switches, so a press does not
        // switch following that is already off.
        if (_cameraFollow && _cameraFollow->IsScrollingNow() && _cameraFollow->IsFollowing())
            _cameraFollow->SwitchFollowPossibility();
    }
    if (pointer.releasedThisFrame()) {
        StopMyCoroutine();
        IsDragging = false;
        if (_cameraFollow && _cameraFollow->IsScrollingNow() && !_cameraFollow->IsFollowing())
            _cameraFollow->SwitchFollowPossibility();
    }
    if (pointer.held()) {
        engine::Vector3 p = pointer.worldPosition();
        // Compared with the previous held frame, so pointer jitter below MOVE_EPSILON does not
        // restart the motion.
        if ((p - _cursorPositionCache).magnitude() > MOVE_EPSILON) {
            local = transform()->localPosition();
            // The view moves against the pointer: pressed at 2, now at 1, with the view at 5, the
            // end is 2 - 1 + 5 = 6.
            _endPosition = {_startDurg.x - p.x + local.x, local.y, local.z};
            if (_endPosition.x == _startDurg.x) return;  // the cache stays as it was
            // The old routine must end first, or two would move the view in the same frame.
            StopMyCoroutine();
            if (gameObject()->activeInHierarchy()) _move = StartRoutine(MoveToPosition());
        }
        _cursorPositionCache = p;
    }
}

engine::Routine CameraDrag::MoveToPosition() {
    while (transform()->localPosition().x != _endPosition.x && IsDragable) {
        engine::Vector3 pos = transform()->localPosition();
        float leftView = X(_leftCamPoint), rightView = X(_rightCamPoint);
        float leftRoom = X(_leftBlockingPoint), rightRoom = X(_rightBlockPoint);
        if (rightRoom < rightView + EDGE_MARGIN) {
            pos.x -= EDGE_STEP;
            transform()->SetLocalPosition(pos);
        } else if (leftRoom > leftView - EDGE_MARGIN) {
            pos.x += EDGE_STEP;
            transform()->SetLocalPosition(pos);
            // Making the stepped position the end lets the loop finish at its next check.
            _endPosition = pos;
        } else {
            float half = (rightView - leftView) * 0.5f;
            // Capped at 1 so that a long frame lands on the target instead of overshooting it.
            float t = engine::Mathf::Clamp01(EASE_SPEED * engine::Time::deltaTime());
            float target = _endPosition.x;
            // Keeps the view's half width inside the room. With half 5 and the room's right point
            // at 12, an end of 9 would reach 14, so the target becomes 7 less EDGE_MARGIN. The end
            // itself stays at 9, so the loop goes on until a release or a new drag stops it.
            if (_endPosition.x - half <= leftRoom)
                target = leftRoom + half + EDGE_MARGIN;
            else if (_endPosition.x + half >= rightRoom)
                target = rightRoom - half - EDGE_MARGIN;
            transform()->SetLocalPosition({pos.x + (target - pos.x) * t,
                                           pos.y + (_endPosition.y - pos.y) * t,
                                           pos.z + (_endPosition.z - pos.z) * t});
        }
        co_await engine::NextFrame{};
    }
    // Drops the finished routine's handle, so StopMyCoroutine has nothing to stop.
    _move = {};
}

}  // namespace game::treatment
