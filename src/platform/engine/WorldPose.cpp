/*
 * Converts between an object's local placement and its world placement by way of its chain of
 * parents. PoseOf folds the local values together from the object up to its root; the setters undo
 * the parent's world pose and write only the object's own local values.
 */
#include "platform/engine/WorldPose.h"

#include "platform/engine/SceneObject.h"

namespace Platform::Engine {

namespace {

Vector3 Multiply(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

} // namespace

Vector3 WorldPose::TransformPoint(const Vector3& local) const { return position + rotation * Multiply(scale, local); }

WorldPose PoseOf(const SceneObject& object) {
    WorldPose pose{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        const Vector3& scale = parent->LocalScale();
        // Scale, then turn, then move takes the pose one level further out. A child at x 1 under
        // an unrotated parent at x 10 with scale 2 lands at x 12.
        pose.position = parent->LocalPosition() + parent->LocalRotation() * Multiply(scale, pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
        pose.scale = Multiply(scale, pose.scale);
    }
    return pose;
}

void SetWorldPosition(SceneObject& object, const Vector3& world) {
    const SceneObject* parent = object.Parent();
    if (parent == nullptr) {
        object.LocalPosition(world);
        return;
    }
    object.LocalPosition(PoseOf(*parent).InverseTransformPoint(world));
}

void SetWorldRotation(SceneObject& object, const Quaternion& rotation) {
    const SceneObject* parent = object.Parent();
    // World rotation is parent times local, so the inverse must stand on the left: quaternion
    // products do not commute.
    object.LocalRotation(parent == nullptr ? rotation : Quaternion::Inverse(PoseOf(*parent).rotation) * rotation);
}

void PlaceInWorld(SceneObject& object, const WorldPose& world) {
    if (object.Parent() == nullptr) {
        object.LocalPosition(world.position);
        object.LocalRotation(world.rotation);
        object.LocalScale(world.scale);
        return;
    }
    const WorldPose parent = PoseOf(*object.Parent());
    object.LocalPosition(parent.InverseTransformPoint(world.position));
    object.LocalRotation(Quaternion::Inverse(parent.rotation) * world.rotation);
    object.LocalScale({WorldPose::Unscale(world.scale.x, parent.scale.x),
                       WorldPose::Unscale(world.scale.y, parent.scale.y),
                       WorldPose::Unscale(world.scale.z, parent.scale.z)});
}

} // namespace Platform::Engine
