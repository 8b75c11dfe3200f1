/*
 * Places objects by world pose through the engine's helpers, adding rotation about an arbitrary
 * point.
 */
#include "camera/Placement.h"

#include "platform/engine/WorldPose.h"

namespace Behaviours::Placement {

Platform::Quaternion Inverse(const Platform::Quaternion& rotation) { return Platform::Quaternion::Inverse(rotation); }

void SetWorldPosition(Platform::Engine::SceneObject& object, const Platform::Vector3& world) {
    Platform::Engine::SetWorldPosition(object, world);
}

void RotateAround(Platform::Engine::SceneObject& object, const Platform::Vector3& point, const Platform::Vector3& axis,
                  float angle) {
    const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(angle, axis);
    // The pose is read before either write, so both results start from the same state. A half turn
    // about the up axis through (1, 0, 0) takes an object at (3, 0, 0) to (-1, 0, 0).
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    Platform::Engine::SetWorldPosition(object, point + turn * (pose.position - point));
    Platform::Engine::SetWorldRotation(object, turn * pose.rotation);
}

} // namespace Behaviours::Placement
