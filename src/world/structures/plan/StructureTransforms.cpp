/*
 * Does the rotation and matrix arithmetic for placing structures: a pose becomes a matrix whose
 * first three columns are the scaled, turned axes and whose last is the position, and
 * TransformPoint carries local points through such a matrix.
 */
#include "world/structures/plan/StructureTransforms.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace Ecs::Structures {

float YawDegrees(const Platform::Quaternion& q) {
    // The y angle of the engine's z-x-y order of turns.
    const float yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    // atan2 yields -180 to 180 degrees, so a turn of -90 has to leave here as 270.
    float degrees = yaw * Platform::Mathf::Rad2Deg;
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in float, so it is
    // brought back to 0.
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees;
}

Platform::Matrix4x4 TranslationRotationScale(const Platform::Vector3& position, const Platform::Quaternion& rotation,
                                             const Platform::Vector3& scale) {
    // Each axis is scaled before it is turned, so the scale stretches along the object's own axes.
    const Platform::Vector3 axes[3] = {rotation * Platform::Vector3{scale.x, 0.0f, 0.0f},
                                       rotation * Platform::Vector3{0.0f, scale.y, 0.0f},
                                       rotation * Platform::Vector3{0.0f, 0.0f, scale.z}};
    Platform::Matrix4x4 matrix;
    for (int column = 0; column < 3; ++column) {
        matrix(0, column) = axes[column].x;
        matrix(1, column) = axes[column].y;
        matrix(2, column) = axes[column].z;
    }
    matrix(0, 3) = position.x;
    matrix(1, 3) = position.y;
    matrix(2, 3) = position.z;
    matrix(3, 3) = 1.0f;
    return matrix;
}

Platform::Matrix4x4 LocalToWorld(const Platform::Engine::WorldPose& pose) {
    return TranslationRotationScale(pose.position, pose.rotation, pose.scale);
}

// Treats p as a position with w = 1, so column 3 shifts it; the bottom row is not read.
Platform::Vector3 TransformPoint(const Platform::Matrix4x4& m, const Platform::Vector3& p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

} // namespace Ecs::Structures
