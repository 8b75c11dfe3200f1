#include "platform/engine/WorldPose.h"

#include "platform/engine/SceneObject.h"

namespace Platform::Engine {

namespace {

Vector3 Multiply(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

} // namespace

Vector3 WorldPose::TransformPoint(const Vector3& local) const { return position + rotation * Multiply(scale, local); }

Vector3 WorldPose::InverseTransformPoint(const Vector3& world) const {
    const Quaternion inverse{-rotation.x, -rotation.y, -rotation.z, rotation.w};
    const Vector3 turned = inverse * (world - position);
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(turned.x, scale.x), divide(turned.y, scale.y), divide(turned.z, scale.z)};
}

WorldPose PoseOf(const SceneObject& object) {
    WorldPose pose{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        const Vector3& scale = parent->LocalScale();
        pose.position = parent->LocalPosition() + parent->LocalRotation() * Multiply(scale, pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
        pose.scale = Multiply(scale, pose.scale);
    }
    return pose;
}

void PlaceInWorld(SceneObject& object, const WorldPose& world) {
    if (object.Parent() == nullptr) {
        object.LocalPosition(world.position);
        object.LocalRotation(world.rotation);
        object.LocalScale(world.scale);
        return;
    }
    const WorldPose parent = PoseOf(*object.Parent());
    const Quaternion inverse{-parent.rotation.x, -parent.rotation.y, -parent.rotation.z, parent.rotation.w};
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    object.LocalPosition(parent.InverseTransformPoint(world.position));
    object.LocalRotation(inverse * world.rotation);
    object.LocalScale({divide(world.scale.x, parent.scale.x), divide(world.scale.y, parent.scale.y),
                       divide(world.scale.z, parent.scale.z)});
}

} // namespace Platform::Engine
