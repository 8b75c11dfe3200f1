#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Engine {

class SceneObject;

// An object's placement in the world. Scale is the product of the local scales up the
// hierarchy: the shear a rotated, non-uniformly scaled parent would give is left out.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    friend bool operator==(const WorldPose&, const WorldPose&) = default;

    Vector3 TransformPoint(const Vector3& local) const;
    // The local point that TransformPoint takes to world; a zero scale axis maps to 0. Inline: the
    // vision cones take every point of their meshes through it each frame.
    Vector3 InverseTransformPoint(const Vector3& world) const {
        const Vector3 turned = Quaternion::Inverse(rotation) * (world - position);
        return {Unscale(turned.x, scale.x), Unscale(turned.y, scale.y), Unscale(turned.z, scale.z)};
    }

    // A parent scaled to zero on an axis squeezes every child onto it: no local value reaches another
    // place, so that axis keeps 0 rather than becoming infinite.
    static float Unscale(float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; }
};

WorldPose PoseOf(const SceneObject& object);
// Sets the object's local placement so that it lands at the world placement under its parent.
void PlaceInWorld(SceneObject& object, const WorldPose& world);

// Moves the object so that its world position becomes world; its parent stays where it is.
void SetWorldPosition(SceneObject& object, const Vector3& world);
// Turns the object so that its world rotation becomes rotation; its parent stays as it is.
void SetWorldRotation(SceneObject& object, const Quaternion& rotation);

} // namespace Platform::Engine
