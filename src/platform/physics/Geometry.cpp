/*
 * Answers containment, closest point and bounding box queries for a shape already placed in the
 * world. Boxes are handled by turning the point into the box's own frame, capsules as a segment
 * with a radius around it. ClosestPoint() relies on Contains() to deal with inside points first.
 */
#include "platform/physics/Geometry.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Platform::Physics {

namespace {

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = ab.SqrMagnitude();
    // A capsule with no straight part gives two equal ends; returning one avoids dividing by zero.
    if (lengthSquared <= 0.0f) return a;
    // Clamping keeps the result between the ends. From (0, 0, 0) to (0, 4, 0), the point (1, 3, 0)
    // gives 12 / 16 = 0.75 and so (0, 3, 0).
    const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSquared);
    return a + ab * t;
}

} // namespace

Quaternion Inverse(const Quaternion& rotation) {
    const float norm =
        rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    // Dividing by the squared length also inverts quaternions that are not unit length; one of all
    // zeros has no inverse and yields the identity.
    if (norm <= 0.0f) return Quaternion::Identity();
    return {-rotation.x / norm, -rotation.y / norm, -rotation.z / norm, rotation.w / norm};
}

Vector3 WorldShape::AxisDirection() const {
    switch (axis) {
    case ECapsuleAxis::X:
        return rotation * Vector3::Right();
    case ECapsuleAxis::Z:
        return rotation * Vector3::Forward();
    case ECapsuleAxis::Y:
        break;
    }
    return rotation * Vector3::Up();
}

bool WorldShape::Contains(const Vector3& point) const {
    switch (shape) {
    case EColliderShape::Box: {
        // In the box's own frame the test is one comparison per axis. Points on the surface count
        // as inside.
        const Vector3 local = Inverse(rotation) * (point - center);
        return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y &&
               std::fabs(local.z) <= halfExtents.z;
    }
    case EColliderShape::Sphere:
        return (point - center).SqrMagnitude() <= radius * radius;
    case EColliderShape::Capsule: {
        const Vector3 axisOffset = AxisDirection() * halfSegment;
        const Vector3 onAxis = ClosestOnSegment(point, center - axisOffset, center + axisOffset);
        return (point - onAxis).SqrMagnitude() <= radius * radius;
    }
    }
    return false;
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
    // Past this line the point lies outside, so the sphere and capsule cases have a non-zero
    // offset to normalise.
    if (Contains(point)) return point;
    switch (shape) {
    case EColliderShape::Box: {
        const Vector3 local = Inverse(rotation) * (point - center);
        const Vector3 clamped{Mathf::Clamp(local.x, -halfExtents.x, halfExtents.x),
                              Mathf::Clamp(local.y, -halfExtents.y, halfExtents.y),
                              Mathf::Clamp(local.z, -halfExtents.z, halfExtents.z)};
        return center + rotation * clamped;
    }
    case EColliderShape::Sphere:
        return center + (point - center).Normalized() * radius;
    case EColliderShape::Capsule: {
        const Vector3 axisOffset = AxisDirection() * halfSegment;
        const Vector3 onAxis = ClosestOnSegment(point, center - axisOffset, center + axisOffset);
        return onAxis + (point - onAxis).Normalized() * radius;
    }
    }
    return point;
}

Bounds WorldShape::WorldBounds() const {
    switch (shape) {
    case EColliderShape::Box: {
        // Each world axis gathers the absolute projections of the three rotated half axes.
        const Vector3 right = rotation * Vector3{halfExtents.x, 0.0f, 0.0f};
        const Vector3 up = rotation * Vector3{0.0f, halfExtents.y, 0.0f};
        const Vector3 forward = rotation * Vector3{0.0f, 0.0f, halfExtents.z};
        // A box with half extents of 1 turned 45 degrees about y reaches about 0.707 + 0.707 =
        // 1.414 along x and z, and still 1 along y.
        return {center,
                {std::fabs(right.x) + std::fabs(up.x) + std::fabs(forward.x),
                 std::fabs(right.y) + std::fabs(up.y) + std::fabs(forward.y),
                 std::fabs(right.z) + std::fabs(up.z) + std::fabs(forward.z)}};
    }
    case EColliderShape::Sphere:
        return {center, {radius, radius, radius}};
    case EColliderShape::Capsule: {
        const Vector3 axisOffset = AxisDirection() * halfSegment;
        // The segment's reach on each axis plus the radius: upright, with half segment 1 and
        // radius 0.5, this gives (0.5, 1.5, 0.5).
        return {center,
                {std::fabs(axisOffset.x) + radius, std::fabs(axisOffset.y) + radius, std::fabs(axisOffset.z) + radius}};
    }
    }
    return {center, {}};
}

} // namespace Platform::Physics
