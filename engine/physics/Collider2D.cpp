/*
 * Stores a collider's shape settings and passes changes on to Physics2D, which owns the matching
 * Box2D body. OnEnable registers the collider, which sets physics_, and OnDisable and OnDestroy
 * take it out again. While it is registered, each setter that changes something marks the shape
 * for rebuilding; while it is not, the new values simply wait for the next registration.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Collider2D);
ENGINE_REGISTER_COMPONENT_KEY("collider", Collider2D);

// Walks the outline and requires every turn to go the same way, whichever way that is. The index
// wraps, so the corners at the end of the list are tested too.
bool Collider2D::IsConvexPolygon(const std::vector<Vector2>& p) {
    size_t n = p.size();
    if (n < 3 || n > 8) return false;
    float area = 0;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // Shoelace sum, twice the signed area: a unit square sums to 2 or -2 by winding, and
        // halving the absolute value below gives 1.
        area += a.x * b.y - b.x * a.y;
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // A point on a straight edge has no turning direction, so it neither sets nor breaks the
        // sign.
        if (std::fabs(cross) < 1e-9f) continue;  // collinear corner
        int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return std::fabs(area) * 0.5f > 1e-6f;
}

void Collider2D::ShapeChanged() {
    if (physics_) physics_->ShapeChanged(this);
}

void Collider2D::SetBox(Vector2 size) {
    shape_ = ColliderShape2D::Box;
    size_ = size;
    ShapeChanged();
}

void Collider2D::SetCircle(float radius) {
    shape_ = ColliderShape2D::Circle;
    radius_ = radius;
    ShapeChanged();
}

void Collider2D::SetPolygon(std::vector<Vector2> points) {
    if (!IsConvexPolygon(points))
        throw std::invalid_argument("a polygon collider needs 3 to 8 points of a convex outline");
    shape_ = ColliderShape2D::Polygon;
    points_ = std::move(points);
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    // Whether two colliders may pair depends on this flag, so the fixture is rebuilt to have its
    // pairs decided afresh.
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A collider that is not registered has no body to test and contains no point.
    if (!physics_) return false;
    return physics_->ColliderContains(this, point);
}

void Collider2D::OnEnable() {
    world().Service<Physics2D>().Register(this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Unregister(this);
}

void Collider2D::OnDestroy() {
    // Unregister leaves pairs behind for a pending exit, so Forget must then clear this pointer
    // from them. It is called even if physics_ is null, since a collider disabled earlier may
    // still have an exit waiting.
    if (physics_) physics_->Unregister(this);
    if (World::Current()) world().Service<Physics2D>().Forget(this);
}

void Collider2D::Read(const Settings& s) {
    std::string kind = "box";
    s.Get("shape", kind);
    if (kind == "box") {
        shape_ = ColliderShape2D::Box;
        s.Get("size", size_);
        // A size of 0 is accepted here; Physics2D then gives the collider no fixture, and it
        // touches nothing.
        if (size_.x < 0 || size_.y < 0) s.Fail("a box needs a size of at least 0", "size");
    } else if (kind == "circle") {
        shape_ = ColliderShape2D::Circle;
        s.Get("radius", radius_);
        if (radius_ < 0) s.Fail("a circle needs a radius of at least 0", "radius");
    } else if (kind == "polygon") {
        shape_ = ColliderShape2D::Polygon;
        std::vector<Vector3> pts;
        if (!s.Get("points", pts)) s.Fail("a polygon needs \"points\"");
        points_.clear();
        for (Vector3 p : pts) points_.push_back(p.xy());
        if (!IsConvexPolygon(points_))
            s.Fail("a polygon needs 3 to 8 points of a convex outline", "points");
    } else {
        s.Fail("unknown shape \"" + kind + "\" (box, circle or polygon)", "shape");
    }
    s.Get("offset", offset_);
    s.Get("trigger", trigger_);
    // "enabled" is read by the scene loader for every component.
}

}  // namespace engine
