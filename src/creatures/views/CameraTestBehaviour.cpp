/*
 * Picks a camera with a clear line to the player, raises its priority and lets a timed task lower
 * it again. The candidate list is rebuilt on each call and kept as a member only to reuse its
 * storage.
 */
#include "creatures/views/CameraTestBehaviour.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"

#include <cmath>
#include <cstdint>

namespace Ecs::Games::Behaviours {

Platform::Cameras::VirtualCamera* CameraTestBehaviour::Show(const Platform::Vector3& player, float seconds) {
    const Platform::Vector3 target = player + Platform::Vector3{0.0f, LookHeight, 0.0f};
    Platform::Physics::QueryOptions options;
    options.layerMask = _physics.Layers().GetMask({"Default"});
    _candidates.clear();
    for (const VirtualCameraRef& camera : _cameras) {
        Platform::Cameras::VirtualCamera* live = camera.Get();
        // A hit on the Default layer means that something blocks the view.
        if (live != nullptr && !_physics.Linecast(live->State().Position, target, options)) {
            _candidates.push_back(live);
        }
    }
    if (_candidates.empty()) {
        for (const VirtualCameraRef& camera : _cameras) {
            if (Platform::Cameras::VirtualCamera* live = camera.Get()) _candidates.push_back(live);
        }
    }
    if (_candidates.empty()) return nullptr;
    Platform::Cameras::VirtualCamera* chosen =
        _candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_candidates.size())))];
    chosen->Priority(LivePriority);
    // The task gets a reference, not the pointer, because the camera may be gone when the wait
    // ends.
    _release = Release(chosen->Owner().GetBehaviourRefTo(*chosen), seconds);
    return chosen;
}

Platform::Tasks::Task<> CameraTestBehaviour::Release(VirtualCameraRef camera, float seconds) {
    // Rounded to whole milliseconds: 1.5 seconds waits 1500.
    const auto milliseconds = static_cast<std::int64_t>(std::lround(static_cast<double>(seconds) * 1000.0));
    co_await _scheduler.WaitMilliseconds(milliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
    // The priority goes to 0, whatever it was before Show.
    if (Platform::Cameras::VirtualCamera* live = camera.Get()) live->Priority(0);
}

} // namespace Ecs::Games::Behaviours
