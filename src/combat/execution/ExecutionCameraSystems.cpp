/*
 * Brings the near camera in when an entity gains Executed and lets it go when one loses it, by
 * raising and dropping its priority. On the way in it also builds a temporary object grouping
 * victim and player for the camera to look at. A delayed task removes that object on its own
 * timer, whatever the execution does meanwhile. Without a usable camera view both systems do
 * nothing.
 */
#include "combat/execution/ExecutionCameraSystems.h"

#include "creatures/views/GameBehaviours.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

namespace Ecs::Combat {

using Platform::Engine::SceneObject;

namespace {

// Null when there is no camera entity, no behaviour on it, or one of another type, which the cast
// turns into null.
Games::Behaviours::CameraViewBehaviour* CameraView(GameContext& game) {
    GameEntity* camera = game.cameraEntity();
    if (camera == nullptr || !camera->hasBehaviour()) return nullptr;
    return dynamic_cast<Games::Behaviours::CameraViewBehaviour*>(camera->behaviour().Component.Get());
}

SceneObject* TransformOf(const GameEntity* entity) {
    if (entity == nullptr || !entity->hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get();
    return view != nullptr ? &view->Owner() : nullptr;
}

} // namespace

CloseUpCameraWhenAgentIsExecutedSystem::CloseUpCameraWhenAgentIsExecutedSystem(
    const CloseUpCameraWhenAgentIsExecutedSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Executed())), Keeps(needs), _game(game) {}

void CloseUpCameraWhenAgentIsExecutedSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* victim : entities) {
        Games::Behaviours::CameraViewBehaviour* view = CameraView(_game);
        Platform::Cameras::VirtualCamera* near = view != nullptr ? view->Near.Get() : nullptr;
        if (near == nullptr) continue;
        near->Priority(NearPriority);
        SceneObject& holder = _host.CreateObject("ExecutionTargetGroup");
        auto& group = holder.AddBehaviour<Platform::Cameras::TargetGroup>();
        if (SceneObject* target = TransformOf(victim)) group.AddMember(*target, VictimWeight, VictimRadius);
        if (SceneObject* player = TransformOf(_game.playerEntity()))
            group.AddMember(*player, PlayerWeight, PlayerRadius);
        // Finished waits are dropped here, so the list holds no more than the waits still running
        // plus the new one.
        std::erase_if(_tasks, [](const Platform::Tasks::Task<>& task) { return task.IsDone(); });
        _tasks.push_back(DestroyLater(holder.GetRef()));
        _tasks.back().Own(_lifetime.Token());
        // Each victim gets its own group; with several in one pass the camera ends up on the last
        // one's.
        near->LookAt = holder.GetRef();
    }
}

Platform::Tasks::Task<>
CloseUpCameraWhenAgentIsExecutedSystem::DestroyLater(Platform::Engine::Ref<SceneObject> object) {
    co_await _scheduler.WaitMilliseconds(GroupLifetimeMilliseconds);
    // The reference gives null if the object went during the wait, so it is not destroyed a second
    // time.
    if (SceneObject* alive = object.Get()) alive->Destroy();
}

MoveAwayCameraOnExecutionCompleteSystem::MoveAwayCameraOnExecutionCompleteSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Executed(), Platform::Ecs::GroupEvent::Removed)), _game(game) {}

void MoveAwayCameraOnExecutionCompleteSystem::React(std::vector<GameEntity*>&) {
    Games::Behaviours::CameraViewBehaviour* view = CameraView(_game);
    if (Platform::Cameras::VirtualCamera* near = view != nullptr ? view->Near.Get() : nullptr) near->Priority(0);
}

} // namespace Ecs::Combat
