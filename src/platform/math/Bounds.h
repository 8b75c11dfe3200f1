#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <limits>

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

    // Boxes that only touch intersect, as the engine's do.
    bool Intersects(const Bounds& other) const {
        const Vector3 low = Min();
        const Vector3 high = Max();
        const Vector3 otherLow = other.Min();
        const Vector3 otherHigh = other.Max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
               low.z <= otherHigh.z && high.z >= otherLow.z;
    }

    // Whether the ray meets the box, and at which distance along it it enters: 0 when it starts
    // inside. A ray that grazes a face or an edge meets the box.
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 low = Min();
        const Vector3 high = Max();
        float enter = 0.0f;
        float leave = std::numeric_limits<float>::infinity();
        const auto slab = [&](float origin, float direction, float lo, float hi) {
            if (direction == 0.0f) return origin >= lo && origin <= hi;
            float first = (lo - origin) / direction;
            float second = (hi - origin) / direction;
            if (first > second) std::swap(first, second);
            enter = std::max(enter, first);
            leave = std::min(leave, second);
            return enter <= leave;
        };
        if (!slab(ray.Origin.x, ray.Direction.x, low.x, high.x) ||
            !slab(ray.Origin.y, ray.Direction.y, low.y, high.y) || !slab(ray.Origin.z, ray.Direction.z, low.z, high.z))
            return false;
        distance = enter;
        return true;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Platform
