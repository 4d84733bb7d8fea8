#include "game/ui/Rotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(Rotate);

void Rotate::Start() {
    engine::Vector3 e = transform()->eulerAngles();
    _x = e.x;
    _y = e.y;
    _z = e.z;
}

void Rotate::Update() {
    // Kept angles, not read back each frame, so the turn never drifts into another
    // decomposition of the same rotation.
    _y += SPEED * engine::Time::deltaTime();
    transform()->SetEulerAngles({_x, _y, _z});
}

}  // namespace game::ui
