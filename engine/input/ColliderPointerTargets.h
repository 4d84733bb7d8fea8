#pragma once
// Pointer targets among the scene's colliders (priority 0, below the UI). Under a screen
// position, through the main camera onto the scene, it looks at every collider holding the
// point whose picture can be seen (PointerVisibility: a collider of a hidden object is not
// there for the pointer), front-most first: highest drawing order of the collider's object
// (IDrawOrder), then later in tree order. A collider's target is its object, or the nearest
// parent, that has an enabled pointer handler on an active object.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Collider2D;
class World;

class ColliderPointerTargets : public PointerTargetProvider {
  public:
    explicit ColliderPointerTargets(World& world) : world_(world) {}
    int priority() const override { return 0; }
    GameObject* HitTest(Vector2 screenPosition) override;
    // The object of the front-most collider under the position, handler or not (the
    // OnMouse* calls go there).
    GameObject* FrontMostCollider(Vector2 screenPosition);

    // Whether go has an enabled component implementing one of the pointer handlers.
    static bool HasPointerHandler(const GameObject* go);
    static int DrawOrderOf(const GameObject* go);

  private:
    // Colliders under the position, front-most first.
    void Collect(Vector2 screenPosition);

    World& world_;
    std::vector<Collider2D*> hits_;
    std::vector<GameObject*> order_;
};

}  // namespace engine
