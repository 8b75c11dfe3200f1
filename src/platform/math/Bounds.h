#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// An axis-aligned box, as the engine reports collider and renderer bounds.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    bool Contains(const Vector3& point) const {
        const Vector3 low = Min();
        const Vector3 high = Max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Platform
