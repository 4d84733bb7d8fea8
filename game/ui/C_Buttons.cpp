/*
 * Turns a press of the pointer into a click on the button under it. Each frame with a new press
 * clears the stored hit, searches the colliders at that point by depth and passes the click to the
 * winner's C_Button.
 */
#include "game/ui/C_Buttons.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/ui/C_Button.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_Buttons);

void C_Buttons::Update() {
    auto& pointer = world().Service<engine::PointerInput>();
    if (!pointer.pressedThisFrame()) return;
    engine::Camera* camera = engine::Camera::MainOf(world());
    if (!camera) return;
    engine::Vector2 screen = pointer.position();
    engine::Vector3 origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});

    // The look through the pointer: every collider under it, the nearest in depth in front
    // of the camera and within reach wins.
    std::vector<engine::Collider2D*> under;
    world().Service<engine::Physics2D>().PointQueryAll({origin.x, origin.y}, under);
    // Cleared first, so the depth comparison below starts without a winner and a miss leaves no
    // old hit.
    m_hit = {};
    for (engine::Collider2D* c : under) {
        float depth = c->transform()->position().z - origin.z;
        if (depth < 0 || depth > MAX_DISTANCE) continue;
        // At equal depth the collider found first stays.
        if (m_hit && depth >= m_hit.distance) continue;
        m_hit.collider = c;
        m_hit.point = {origin.x, origin.y};
        m_hit.normal = {0, 0};
        m_hit.distance = depth;
        // The share of the reach used: depth 3 of 15 gives 0.2.
        m_hit.fraction = depth / MAX_DISTANCE;
    }
    if (!m_hit) return;
    engine::GameObject* hitObject = m_hit.collider->gameObject();
    // Only the nearest collider is tested, so an untagged one in front blocks a button behind it.
    if (!hitObject->CompareTag(BUTTON_TAG)) return;
    if (auto* button = hitObject->GetComponent<C_Button>()) button->f_Click();
}

}  // namespace game::ui
