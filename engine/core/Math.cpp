/*
 * Implements angle wrapping and quaternion rotation. Euler multiplies three single-axis turns, the
 * two products combine rotations or turn a vector, and eulerAngles recovers angles from matrix
 * entries. The rotation formulas assume unit length, and nothing here renormalises.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::WrapAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 arrives here as -90 and becomes 270.
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

static Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Applied to a vector: Z first, then X, then Y.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vector3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of R = Ry * Rx * Rz; read the angles back from it.
    float m12 = 2 * (y * z - w * x);
    float sx = -m12;
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2 * (x * z + w * y);
        float m22 = 1 - 2 * (x * x + y * y);
        float m10 = 2 * (x * y + w * z);
        float m11 = 1 - 2 * (x * x + z * z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        float m01 = 2 * (x * y - w * z);
        float m00 = 1 - 2 * (y * y + z * z);
        // With X near 90 or -90, Y and Z turn about the same axis, so Z takes the combined turn:
        // (90, 30, 50) reads back as (90, 0, 20).
        ey = 0;
        ez = std::atan2(-m01, m00);
    }
    return {Mathf::WrapAngle(ex * Mathf::Rad2Deg), Mathf::WrapAngle(ey * Mathf::Rad2Deg),
            Mathf::WrapAngle(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
