#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <vector>

namespace Ecs::Combat {

// What CloseUpCameraWhenAgentIsExecutedSystem keeps.
struct CloseUpCameraWhenAgentIsExecutedSystemNeeds {
    Platform::Engine::SceneHost& _host;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// An execution seen close: the near camera takes over, looking at a group of the victim and the
// player that goes again after five seconds. The gameplay scene binds none of the two camera
// systems, so executions have no close-up by default.
class CloseUpCameraWhenAgentIsExecutedSystem final
    : public ::Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<CloseUpCameraWhenAgentIsExecutedSystemNeeds> {
public:
    static constexpr int NearPriority = 1000;
    static constexpr float VictimWeight = 0.4f;
    static constexpr float VictimRadius = 2.0f;
    static constexpr float PlayerWeight = 0.6f;
    static constexpr float PlayerRadius = 1.0f;
    static constexpr std::int64_t GroupLifetimeMilliseconds = 5000;

    CloseUpCameraWhenAgentIsExecutedSystem(const CloseUpCameraWhenAgentIsExecutedSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isExecuted(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    Platform::Tasks::Task<> DestroyLater(Platform::Engine::Ref<Platform::Engine::SceneObject> object);

    GameContext& _game;
    std::vector<Platform::Tasks::Task<>> _tasks;
    Platform::Tasks::CancellationSource _lifetime;
};

// The near camera lets go once an execution ends.
class MoveAwayCameraOnExecutionCompleteSystem final : public ::Ecs::AReactiveSystem<GameEntity> {
public:
    explicit MoveAwayCameraOnExecutionCompleteSystem(GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

} // namespace Ecs::Combat
