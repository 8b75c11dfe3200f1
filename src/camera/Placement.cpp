#include "camera/Placement.h"

#include "platform/engine/WorldPose.h"

namespace Behaviours::Placement {

namespace {

// A parent scaled to zero on an axis squeezes every child onto it: no local value reaches another
// place, so that axis keeps 0 rather than becoming infinite.
float Unscale(float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; }

} // namespace

Platform::Quaternion Inverse(const Platform::Quaternion& rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

void SetWorldPosition(Platform::Engine::SceneObject& object, const Platform::Vector3& world) {
    const Platform::Engine::SceneObject* parent = object.Parent();
    if (parent == nullptr) {
        object.LocalPosition(world);
        return;
    }
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*parent);
    const Platform::Vector3 local = Inverse(pose.rotation) * (world - pose.position);
    object.LocalPosition(
        {Unscale(local.x, pose.scale.x), Unscale(local.y, pose.scale.y), Unscale(local.z, pose.scale.z)});
}

void RotateAround(Platform::Engine::SceneObject& object, const Platform::Vector3& point, const Platform::Vector3& axis,
                  float angle) {
    const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(angle, axis);
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    SetWorldPosition(object, point + turn * (pose.position - point));
    const Platform::Quaternion world = turn * pose.rotation;
    const Platform::Engine::SceneObject* parent = object.Parent();
    object.LocalRotation(parent == nullptr ? world : Inverse(Platform::Engine::PoseOf(*parent).rotation) * world);
}

} // namespace Behaviours::Placement
