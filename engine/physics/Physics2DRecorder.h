#pragma once
// Listens to every call the physics of a world makes into Box2D, in order, so a benchmark can
// replay the same calls on a bare Box2D world. Off unless one is installed
// (Physics2D::SetRecorder); then each call is told here just before it is made. Bodies are
// named by a number that stays theirs until they are destroyed (numbers are reused later).

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Physics2DRecorder {
  public:
    enum class BodyKind : uint8_t { Static, Dynamic };
    // A fixture's shape as handed to Box2D: a convex polygon (count corners) or a circle.
    struct Shape {
        bool circle = false;
        int count = 0;
        Vector2 points[8];
        Vector2 center;
        float radius = 0;
    };

    virtual ~Physics2DRecorder() = default;
    virtual void CreateBody(int body, BodyKind kind, Vector2 position, float angle) = 0;
    virtual void DestroyBody(int body) = 0;
    virtual void CreateFixture(int body, const Shape& shape) = 0;  // always a sensor
    virtual void DestroyFixture(int body) = 0;
    virtual void SetType(int body, BodyKind kind) = 0;
    virtual void SetTransform(int body, Vector2 position, float angle) = 0;
    virtual void Step(float dt, int velocityIterations, int positionIterations) = 0;
    // Queries: a box of the broad phase, a ray from a to b.
    virtual void QueryAABB(Vector2 lower, Vector2 upper) = 0;
    virtual void RayCast(Vector2 a, Vector2 b) = 0;
};

}  // namespace engine
