/*
 * Builds the pose a virtual camera asks for and tells its brain's ordering about changes. State
 * starts from the object's own pose, then replaces the position, then the rotation. It stores
 * nothing, so each call reads the targets as they are.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/TargetGroup.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"

namespace Platform::Cameras {

void VirtualCamera::IsEnabled(bool enabled) {
    // Setting the same value again takes no new stamp, so it doesn't move the camera ahead of its
    // equals.
    if (enabled == _enabled) return;
    _enabled = enabled;
    Changed();
}

void VirtualCamera::Priority(int priority) {
    if (priority == _priority) return;
    _priority = priority;
    Changed();
}

void VirtualCamera::OnEnable() {
    // A camera whose brain is still alive is not added a second time.
    if (_brain.Get() != nullptr) return;
    if (CameraBrain* brain = CameraBrain::Main(Owner().Host())) brain->Add(*this);
}

void VirtualCamera::Changed() {
    if (CameraBrain* brain = _brain.Get()) _changeStamp = brain->NextStamp();
}

CameraPose VirtualCamera::State() const {
    const Engine::WorldPose own = Engine::PoseOf(Owner());
    CameraPose pose{own.position, own.rotation, FieldOfView};
    // A live follow target wins over the cart; once it is gone, the cart takes over.
    if (const Engine::SceneObject* follow = Follow.Get()) {
        pose.Position = Engine::PoseOf(*follow).position + FollowOffset;
    } else if (const DollyCart* cart = Cart.Get()) {
        pose.Position = cart->Point();
    }
    // Runs after the position is settled, because the direction is measured from there.
    if (const Engine::SceneObject* target = LookAt.Get()) {
        const TargetGroup* group = target->GetBehaviour<TargetGroup>();
        const std::optional<Vector3> centre = group ? group->Center() : Engine::PoseOf(*target).position;
        // A group with no weight left, or a target on the camera itself, gives no direction.
        if (centre && *centre != pose.Position) pose.Rotation = Tween::LookRotation(*centre - pose.Position);
    }
    return pose;
}

} // namespace Platform::Cameras
