/*
 * Plain value types for vectors, colours and rotations, with scalar helpers in Mathf. Vector
 * arithmetic returns new values, and the compound assignments are built on it. Vectors compare
 * with a tolerance while colours compare exactly. The vector Lerp and MoveTowards are defined
 * after Mathf because Lerp needs Clamp01.
 */
#pragma once
// Small float vector and rotation types, with the comparison and step helpers the game's
// motion code relies on (MoveTowards, Lerp, normalised, approximate equality).

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A vector no longer than 1e-5 gives zero instead of a division by almost nothing, so the
        // result may have length 0 rather than 1.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    // Approximate equality: squared distance below 1e-10.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected; z becomes 0.
    Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    Vector2 xy() const { return {x, y}; }
    // Approximate equality: squared distance below 1e-10 (not transitive).
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Steps from a towards b by at most d; lands exactly on b when within reach.
    static Vector3 MoveTowards(Vector3 a, Vector3 b, float d);
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Color {
    // A default colour is opaque white.
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// The clamped t rules out extrapolation: Lerp(0, 10, 1.5) gives 10, not 15.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// With d = 3, going from 0 to 10 gives 3, and from 8 it gives 10 without overshooting. A negative
// d steps away from b.
inline float MoveTowards(float a, float b, float d) {
    if (std::fabs(b - a) <= d) return b;
    return a + (b > a ? 1.0f : -1.0f) * d;
}
// Wraps an angle into [0, 360).
float WrapAngle(float degrees);
// The tolerance is absolute. Near 1000, neighbouring floats lie about 6e-5 apart, so there only
// identical values pass.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f;
}
}  // namespace Mathf

inline Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

inline Vector3 Vector3::MoveTowards(Vector3 a, Vector3 b, float d) {
    Vector3 D = b - a;
    float L = D.magnitude();
    // The zero test matters for a negative d, which the first test lets through; without it, equal
    // points would divide by zero.
    if (L <= d || L == 0) return b;
    // D / L is the unit direction: from the origin towards (3, 4, 0) with d = 1, L is 5 and the
    // result is (0.6, 0.8, 0).
    return a + D / L * d;
}

// Unit quaternion. Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
    // The defaults are the identity rotation, which Identity() relies on.
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Identity() { return {}; }
    // In a * b the right-hand rotation acts first, so swapping the factors generally changes the
    // result.
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    // Flipping the vector part inverts the rotation only at unit length, as there is no division
    // by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Angles in [0, 360).
    Vector3 eulerAngles() const;
};

}  // namespace engine
