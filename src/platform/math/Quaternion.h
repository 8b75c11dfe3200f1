#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace Platform {

// A rotation as a unit quaternion. q * r applies r first, then q.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {}; }

    // A turn of angle degrees about axis. A zero axis has no direction, so it gives no turn
    // rather than a quaternion that would scale the vectors it is applied to.
    static Quaternion AngleAxis(float angle, const Vector3& axis) {
        const Vector3 unit = axis.Normalized();
        if (unit == Vector3::Zero()) return Identity();
        const float half = angle * Mathf::Deg2Rad * 0.5f;
        const float sine = std::sin(half);
        return {unit.x * sine, unit.y * sine, unit.z * sine, std::cos(half)};
    }

    // The inverse of a unit rotation.
    static constexpr Quaternion Inverse(const Quaternion& rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }

    friend constexpr Quaternion operator*(const Quaternion& q, const Quaternion& r) {
        return {q.w * r.x + q.x * r.w + q.y * r.z - q.z * r.y, q.w * r.y + q.y * r.w + q.z * r.x - q.x * r.z,
                q.w * r.z + q.z * r.w + q.x * r.y - q.y * r.x, q.w * r.w - q.x * r.x - q.y * r.y - q.z * r.z};
    }

    // The rotation applied to a vector.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(axis, t);
    }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

} // namespace Platform
