#pragma once
// Moves the waiting room's camera towards an object it follows (the walking animal), owned
// by the choose-animal page, which calls UpdateFollow every frame. The camera follows only
// while following is allowed, the followed object is right of scene x 1 and the view's right
// edge (the camera's child "RightCamPoint") is left of scene x 15.2; it then closes 5 x frame
// time of the gap in x each frame (y and z stay).

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace game::core {
class ITimerManager;
}

namespace game::treatment {

class CameraFollow {
  public:
    static constexpr float MIN_FOLLOW_X = 1.0f;
    static constexpr float MAX_VIEW_RIGHT_X = 15.2f;
    static constexpr float FOLLOW_SPEED = 5.0f;

    // cam: the camera's transform (its child "RightCamPoint" is looked up now); max: the
    // camera's starting x; timer: the timer manager. Following is allowed from the start.
    CameraFollow(engine::Transform* cam, float max, core::ITimerManager* timer);

    // Follows followObject from now on (following allowed, scrolling set).
    void Follow(engine::Transform* followObject);
    void UpdateFollow();
    // Toggles whether following is allowed.
    void FollowSwitcher() { _isMoveable = !_isMoveable; }
    bool GetMovableStatus() const { return _isMoveable; }
    bool IsScrollingNow() const { return _isScrolling; }
    // Neither stops the following: the game's camera keeps following while the page calls
    // UpdateFollow, until the scene goes.
    void StopFollow() {}
    void Dispose() {}

    float maxCamPosition() const { return _maxCamPosition; }

  private:
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::GameObject> _followObject;
    engine::Ref<engine::GameObject> _rightCameraPosition;
    float _maxCamPosition;
    engine::Ref<engine::GameObject> _app;
    core::ITimerManager* _timer;
    bool _isMoveable = true;
    bool _isScrolling = false;
};

}  // namespace game::treatment
