#pragma once
// What a 2D ray or point query found. Empty (false) when nothing was hit.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       // where the ray met the collider (the origin when it started inside)
    Vector2 normal;      // surface normal there; minus the direction when it started inside
    float distance = 0;  // from the origin along the ray
    float fraction = 0;  // distance / ray length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
