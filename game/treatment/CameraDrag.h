#pragma once
// Drags the waiting room's camera sideways with the primary pointer, within the room's edges
// ("Game/BackgroundHolder/Room/LeftBlockPoint" and ".../RightBlockPoint") as seen by the
// view's edges (the camera's children "LeftCamPoint" and "RightCamPoint"). On the camera.
//
// Every frame: a press starts a drag (and pauses the page's camera follow while a follow
// runs); a release stops the camera where it is (and lets the follow resume); while held, a
// moved pointer sets the position the camera aims at and restarts the move routine, which
// eases the camera there each frame, keeping the view 0.1 inside the room. Nothing moves
// while IsDragable is false (the page sets it when the intro glide ends).
//
// Scene file: { "type": "CameraDrag" }

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game::treatment {

class ICameraFollowFunctionality;

class CameraDrag : public engine::Component {
  public:
    static constexpr float EDGE_MARGIN = 0.1f;
    static constexpr float EDGE_STEP = 0.01f;
    static constexpr float EASE_SPEED = 10.0f;
    static constexpr float MOVE_EPSILON = 0.00001f;

    void Start() override;
    void Update() override;
    void OnDestroy() override { StopMyCoroutine(); }

    void StopMyCoroutine();
    bool CheckIsDragging() const { return IsDragging; }
    engine::Vector3 endPosition() const { return _endPosition; }

    bool IsDragable = false;
    bool IsDragging = false;

  private:
    engine::Routine MoveToPosition();
    static float X(const engine::Ref<engine::GameObject>& go);

    engine::Ref<engine::GameObject> _leftCamPoint, _rightCamPoint;
    engine::Ref<engine::GameObject> _leftBlockingPoint, _rightBlockPoint;
    engine::Vector3 _startDurg{};
    engine::Vector3 _endPosition{};
    engine::Vector3 _cursorPositionCache{};
    ICameraFollowFunctionality* _cameraFollow = nullptr;
    engine::RoutineHandle _move;
};

}  // namespace game::treatment
