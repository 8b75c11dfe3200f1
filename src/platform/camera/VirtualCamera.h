#pragma once

#include "platform/camera/DollyCart.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace Platform::Cameras {

class CameraBrain;

// Where a camera is, where it looks and how wide it sees.
struct CameraPose {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60.0f;
};

// A camera the rig can hand the view to: the brain shows the enabled one of highest priority. It
// joins the main camera's brain as it becomes active; a brain that comes later takes in the
// cameras already there.
// Without a follow target or cart it sits where its object is; without a look-at target it faces
// as its object does.
class VirtualCamera final : public Engine::ABehaviour {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    // Followed: the camera sits at the target's world position plus this world offset.
    Engine::Ref<Engine::SceneObject> Follow;
    Vector3 FollowOffset;
    // Looked at: a transform, or the centre of the target group on it.
    Engine::Ref<Engine::SceneObject> LookAt;
    // Carries the camera when nothing is followed.
    Engine::Ref<DollyCart> Cart;

    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled);
    int Priority() const { return _priority; }
    void Priority(int priority);

    // Orders cameras of equal priority: the one whose priority or enabled state changed last wins.
    std::uint64_t ChangeStamp() const { return _changeStamp; }

    // The pose this camera asks for now.
    CameraPose State() const;

private:
    friend class CameraBrain;
    void OnEnable() override;
    void Changed();

    bool _enabled = true;
    int _priority = 10;
    std::uint64_t _changeStamp = 0;
    Engine::Ref<CameraBrain> _brain;
};

} // namespace Platform::Cameras
