/*
 * Advances position, scale and rotation by one frame and reports arrival by position alone, so
 * scale and rotation may still be unfinished when it returns true.
 */
#include "game/tools/BinMotion.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game::tools {

using engine::Vector3;

bool BinMotion::Step(engine::Transform* item, const engine::Transform* place, float speed,
                     Vector3 binScale) {
    const float dt = engine::Time::deltaTime();
    const Vector3 target = place->position();
    item->SetPosition(Vector3::MoveTowards(item->position(), target, dt * speed));
    item->SetLocalScale(Vector3::MoveTowards(item->localScale(), binScale, dt));
    // The angles move as plain numbers: a reading of 350 goes down towards 0, not up to 360.
    item->SetEulerAngles(Vector3::MoveTowards(item->eulerAngles(), Vector3{0, 0, 0}, dt * 20));
    const Vector3 at = item->position();
    return std::fabs(at.x - target.x) < 0.1f && std::fabs(at.y - target.y) < 0.1f;
}

}  // namespace game::tools
