#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::Physics {

// Distances of the geometric tests (closest points, contact depths of the collision library)
// agree with exact geometry within this many metres; shapes keep a margin well below it.
inline constexpr float GeometryTolerance = 0.002f;
inline constexpr float ShapeMargin = 0.001f;

enum class EColliderShape : std::uint8_t { Box, Sphere, Capsule };
enum class ECapsuleAxis : std::uint8_t { X = 0, Y = 1, Z = 2 };

// An object's placement in the world. Scale is the product of the local scales up the
// hierarchy: the shear a rotated, non-uniformly scaled parent would give is left out.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    Vector3 TransformPoint(const Vector3& local) const;
};

WorldPose PoseOf(const Engine::SceneObject& object);

Quaternion Inverse(const Quaternion& rotation);

// A collider's shape as it stands in the world.
struct WorldShape {
    EColliderShape shape = EColliderShape::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;      // box
    float radius = 0.0f;      // sphere, capsule
    float halfSegment = 0.0f; // capsule: half the length of the part between the two caps
    ECapsuleAxis axis = ECapsuleAxis::Y;

    // A point inside (the surface counts as inside) is returned unchanged, bit for bit.
    Vector3 ClosestPoint(const Vector3& point) const;
    bool Contains(const Vector3& point) const;
    Bounds WorldBounds() const;
    Vector3 AxisDirection() const;
};

} // namespace Platform::Physics
