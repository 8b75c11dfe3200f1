#pragma once

#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

namespace Platform::Physics {

// Distances of the geometric tests (closest points, contact depths of the collision library)
// agree with exact geometry within this many metres; shapes keep a margin well below it.
inline constexpr float GeometryTolerance = 0.002f;
inline constexpr float ShapeMargin = 0.001f;

enum class EColliderShape : std::uint8_t { Box, Sphere, Capsule };
enum class ECapsuleAxis : std::uint8_t { X = 0, Y = 1, Z = 2 };

// Poses are the engine's: colliders read their object's placement through them.
using Engine::PoseOf;
using Engine::WorldPose;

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
