#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Platform::Physics {
class PhysicsWorld;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Games::Behaviours {

// What CameraTestBehaviour keeps.
struct CameraTestBehaviourNeeds {
    Platform::IRandom& _random;
    Platform::Physics::PhysicsWorld& _physics;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A developer's tool that nothing in the game calls: shows the player through one of its virtual
// cameras for a while, chosen at random among those that see the player, or among all when none
// does.
class CameraTestBehaviour final : public Platform::Engine::ABehaviour,
                                  private Platform::Di::Keeps<CameraTestBehaviourNeeds> {
public:
    static constexpr int LivePriority = 1000;
    static constexpr float LookHeight = 1.0f;

    using Keeps::Keeps;

    // Makes the chosen camera live for seconds of real time; the camera, or null without any.
    Platform::Cameras::VirtualCamera* Show(const Platform::Vector3& player, float seconds);

    std::vector<VirtualCameraRef> _cameras;

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> Release(VirtualCameraRef camera, float seconds);

    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _release;
    std::vector<Platform::Cameras::VirtualCamera*> _candidates;
};

} // namespace Ecs::Games::Behaviours
