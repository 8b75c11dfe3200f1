#include "platform/camera/Frustum.h"

#include <cmath>

namespace Platform::Cameras {

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // How far the box reaches along the normal: if even its farthest corner is behind, the whole box is.
        const float reach = std::fabs(plane.Normal.x) * bounds.extents.x +
                            std::fabs(plane.Normal.y) * bounds.extents.y + std::fabs(plane.Normal.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

} // namespace Platform::Cameras
