#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// The points p with Dot(Normal, p) + Distance == 0; the side the normal points to is in front.
struct Plane {
    Vector3 Normal;
    float Distance = 0.0f;

    // Signed: positive in front of the plane. Exact for a unit normal, scaled by its length otherwise.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(Normal, point) + Distance; }

    friend constexpr bool operator==(const Plane&, const Plane&) = default;
};

} // namespace Platform
