#pragma once
// A 2D collision shape on a scene object: a box, a circle or a convex polygon of 3 to 8
// points, in the object's local units, shifted by an offset and sized by the object's scene
// scale (a box or polygon takes the x and y scale, a circle the larger of the two). Changing
// the scale, the shape or the trigger flag rebuilds it before the next physics step or query.
//
// A collider takes part in physics while it is enabled and its object is active. Contacts
// between two colliders are reported when at least one of them is a trigger (Physics2D
// explains when and in which order).
//
// Scene files: "collider": { "shape": "box" | "circle" | "polygon", "size": [w, h],
// "radius": r, "points": [[x, y], ...], "offset": [x, y], "trigger": bool, "enabled": bool }.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Physics2D;
class Rigidbody2D;

enum class ColliderShape2D { Box, Circle, Polygon };

class Collider2D : public Component {
  public:
    ColliderShape2D shape() const { return shape_; }
    Vector2 size() const { return size_; }
    float radius() const { return radius_; }
    const std::vector<Vector2>& points() const { return points_; }
    Vector2 offset() const { return offset_; }
    bool isTrigger() const { return trigger_; }

    void SetBox(Vector2 size);
    void SetCircle(float radius);
    // 3 to 8 points of a convex outline with some area; throws std::invalid_argument
    // otherwise.
    void SetPolygon(std::vector<Vector2> points);
    void SetOffset(Vector2 offset);
    void SetTrigger(bool on);

    // The body this collider belongs to: the nearest Rigidbody2D on its object or a parent;
    // null for a collider on its own.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the scene point lies inside the collider as placed now.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Read(const Settings& s) override;

    // True when the points make a convex outline (either winding) of some area.
    static bool IsConvexPolygon(const std::vector<Vector2>& points);

  private:
    friend class Physics2D;
    void ShapeChanged();

    ColliderShape2D shape_ = ColliderShape2D::Box;
    Vector2 size_{1, 1};
    float radius_ = 0.5f;
    std::vector<Vector2> points_;
    Vector2 offset_{};
    bool trigger_ = false;
    Physics2D* physics_ = nullptr;  // set while registered
    int proxy_ = -1;
};

}  // namespace engine
