/*
 * Three-component float arithmetic, with lengths, angles and the cross product; the binary + and -
 * and scaling work on a copy through the compound operators.
 */
#pragma once

#include "platform/math/Mathf.h"

#include <cmath>

namespace Platform {

// A 3D engine vector: x to the right, y up, z forward; the ground is the plane y = 0.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    // Compares lengths without the cost of a root; Magnitude and Angle build on it.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Too short a vector has no direction and normalises to zero rather than to NaN.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 0.00001f ? Vector3{x / length, y / length, z / length} : Zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

    // The result is perpendicular to both inputs and zero when they are parallel. Order matters:
    // Right() with Up() gives Forward(), and swapping them gives its negative.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    // Unsigned angle in degrees, 0 to 180; 0 when either vector is zero.
    static float Angle(const Vector3& a, const Vector3& b) {
        // The two squared lengths are multiplied before the one root: (3, 0, 0) and (0, 2, 0) give
        // sqrt(9 * 4) = 6.
        const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        // Keeps a zero vector from dividing 0 by 0.
        if (denominator < 1e-15f) return 0.0f;
        // The clamp absorbs rounding: a cosine slightly above 1 or below -1 would make acos return
        // NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // Returns this object, so operator+ can hand back its changed copy in one expression.
    constexpr Vector3& operator+=(const Vector3& other) { return x += other.x, y += other.y, z += other.z, *this; }
    constexpr Vector3& operator-=(const Vector3& other) { return x -= other.x, y -= other.y, z -= other.z, *this; }
    constexpr Vector3& operator*=(float scale) { return x *= scale, y *= scale, z *= scale, *this; }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator*(Vector3 v, float scale) { return v *= scale; }
    friend constexpr Vector3 operator*(float scale, Vector3 v) { return v *= scale; }
    friend constexpr Vector3 operator/(const Vector3& v, float divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

} // namespace Platform
