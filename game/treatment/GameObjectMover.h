#pragma once
// The sliding motions of tables, the bin and props. Each operation takes one step of the
// object's local position toward its target, by the fraction clamp(k x frame time, 0, 1) of
// the remaining way, and returns whether the object has arrived (tested on the new
// position). The mover never snaps an object onto its target: the caller stops stepping
// when a step returns true. Targets come from PositionHolder by the object's name.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game::treatment {

class GameObjectMover {
  public:
    static constexpr float _gameSpeed = 3.77f;
    static constexpr float _stopCoefficient = 0.2f;
    static constexpr float _smallStopCoefficient = 0.001f;

    // Toward the game position.
    bool ShowObjectLeftToRight(engine::Transform* obj) const;  // k 10, x > target x - 0.2
    bool ShowObjectRightToLeft(engine::Transform* obj) const;  // k 3.77, x < target x + 0.2
    bool ShowObjectBottomToTop(engine::Transform* obj) const;  // k 10, y > target y - 0.2
    bool ShowObjectTopToBottom(engine::Transform* obj) const;  // k 3.77, y < target y + 0.2
    // Toward the start position, k 3.77.
    bool HideObjectLeftToRight(engine::Transform* obj) const;  // x > target x - 0.2
    bool HideObjectRightToLeft(engine::Transform* obj) const;  // x < target x + 0.2
    bool HideObjectTopToBottom(engine::Transform* obj) const;  // y < target y + 0.2
    bool HideObjectBottomToTop(engine::Transform* obj) const;  // y > target y - 0.2
    // Toward position, k 3.77; arrived unless the object is still below-left or above-right
    // of it by more than 0.001 in both x and y.
    bool SetObjectToPosition(engine::Transform* obj, engine::Vector3 position) const;

  private:
    static engine::Vector3 Step(engine::Transform* obj, engine::Vector3 target, float k);
    static engine::Vector3 Target(engine::Transform* obj, bool isStartPosition);
};

}  // namespace game::treatment
