#pragma once

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/SystemPhases.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"

#include <string>
#include <vector>

namespace Ecs::Scenes {

// What SceneLoaderSystem keeps.
struct SceneLoaderSystemNeeds {
    AsyncSceneWithProgressLoader& _loader;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Zelk::Extensions::SceneObjectExtensions& _sceneObjects;
};

// Makes the Scene entity marked MarkToLoad the current location, over many frames: the current
// location is unloaded, the new one's manager and location scenes are loaded, and every step is
// published through SceneState. One change runs at a time; a request made while one runs is
// refused. A change that fails is logged, its request is withdrawn, and the next frame's tick ends
// the run with the failure. The runner's dispose ends a change under way before it empties the
// contexts.
class SceneLoaderSystem final : public ::Ecs::AReactiveSystem<SceneEntity, Platform::Di::ITickable>,
                                public virtual ::Ecs::Bootstrap::IDisposeSystem,
                                private Platform::Di::Keeps<SceneLoaderSystemNeeds> {
public:
    static constexpr int UnloadFrames = 10;
    static constexpr std::int64_t UnloadMilliseconds = 660;
    static constexpr int AfterUnloadFrames = 3;
    static constexpr int BeforeLoadFrames = 4;
    static constexpr int BetweenScenesFrames = 3;
    static constexpr int AfterLoadFrames = 3;
    static constexpr int BeforeLoadedFrames = 5;

    SceneLoaderSystem(const SceneLoaderSystemNeeds& needs, ::Shared::SceneContextProvider& scene);
    ~SceneLoaderSystem() override;
    SceneLoaderSystem(const SceneLoaderSystem&) = delete;
    SceneLoaderSystem& operator=(const SceneLoaderSystem&) = delete;

    bool IsChanging() const { return static_cast<bool>(_changing); }

    // Ends the run with a failed change (once).
    void Tick() override;
    // Ends the change under way for good and lets go of the scene entities it holds.
    void Dispose() override;

protected:
    bool Filter(SceneEntity* entity) override { return entity->isMarkToLoad(); }
    void React(std::vector<SceneEntity*>& entities) override;

private:
    void StartChange(SceneEntity& target);
    Platform::Tasks::Task<> ChangeScene(SceneEntity& target);
    Platform::Tasks::Task<> UnloadScene(SceneEntity& previous);
    Platform::Tasks::Task<> LoadScene(SceneEntity& target);
    void OnChangeFailed(SceneEntity& target, const std::string& name, std::exception_ptr error);

    SceneContext& _scene;
    // The target of the running change, retained: destroyed meanwhile, it fails the change
    // instead of coming back from its context as another entity that the change would edit.
    Platform::Ecs::EntityRef<SceneEntity> _changing{"SceneLoaderSystem change"};
    Platform::Tasks::Task<> _change;
    std::string _failure;
    Platform::Tasks::CancellationSource _lifetime; // last: cancels the change before the rest goes
};

} // namespace Ecs::Scenes
