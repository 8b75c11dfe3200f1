#include "startup/scenes/SceneLoaderSystem.h"

#include "ecs/Scene/SceneMatcher.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "startup/scenes/TaskAwaiter.h"

namespace Ecs::Scenes {

namespace {

using Zelk::Scenes::ESceneState;

std::string NameOf(const SceneEntity* entity) {
    return entity != nullptr && entity->hasLocation() ? entity->location().Name.ToString() : std::string();
}

} // namespace

SceneLoaderSystem::SceneLoaderSystem(const SceneLoaderSystemNeeds& needs, ::Shared::SceneContextProvider& scene)
    : AReactiveSystem(scene.Context().CreateCollector(SceneMatcher::MarkToLoad())), Keeps(needs),
      _scene(scene.Context()) {}

SceneLoaderSystem::~SceneLoaderSystem() { Dispose(); }

void SceneLoaderSystem::Dispose() {
    // A change under way holds the scene entities it unloads and loads: it goes now, before the
    // runner resets their context and while that context still stands, not at a next frame that
    // may never come. Its failure hook is not called: a cancelled change did not fail.
    _lifetime.Cancel();
    _scheduler.DestroyCancelled();
    _changing.Reset();
    _failure.clear();
}

void SceneLoaderSystem::React(std::vector<SceneEntity*>& entities) {
    if (entities.size() >= 2) {
        const std::string message = "Trying to load two scene at same time \"" + NameOf(_scene.currentEntity()) +
                                    "\"=>\"" + NameOf(entities.front()) + "\"!";
        // Withdrawn, or a flag left on would swallow every later request for these locations.
        for (SceneEntity* entity : entities) {
            if (entity != _changing.Get()) entity->isMarkToLoad(false);
        }
        throw Platform::Exception(message);
    }
    SceneEntity& target = *entities.front();
    if (_changing) {
        // Overlapping changes would share one progress and could leave two locations current.
        if (&target == _changing.Get()) return;
        D::Error("[SceneLoaderSystem]",
                 "Refused to load \"" + NameOf(&target) + "\" while \"" + NameOf(_changing.Get()) + "\" is loading");
        target.isMarkToLoad(false);
        return;
    }
    StartChange(target);
}

void SceneLoaderSystem::StartChange(SceneEntity& target) {
    _changing.Reset(&target);
    _change = ChangeScene(target);
    if (!_change.IsDone()) _change.Own(_lifetime.Token());
    // Named now: a target destroyed meanwhile has lost its location.
    _change.OnFailed(
        [this, &target, name = NameOf(&target)](std::exception_ptr error) { OnChangeFailed(target, name, error); });
}

void SceneLoaderSystem::OnChangeFailed(SceneEntity& target, const std::string& name, std::exception_ptr error) {
    _failure = "[SceneLoaderSystem] Loading \"" + name + "\" failed: " + Platform::Tasks::DescribeException(error);
    D::Error(_failure);
    // The entities keep the state they reached; only the request is withdrawn. The target is
    // still retained here, so it is the very entity that asked.
    if (target.isEnabled()) target.isMarkToLoad(false);
    _changing.Reset();
}

void SceneLoaderSystem::Tick() {
    if (_failure.empty()) return;
    const std::string failure = std::move(_failure);
    _failure.clear();
    throw Platform::Exception(failure);
}

Platform::Tasks::Task<> SceneLoaderSystem::ChangeScene(SceneEntity& target) {
    _loader.ClearProgress();
    if (SceneEntity* current = _scene.currentEntity()) {
        const Platform::Ecs::EntityRef<SceneEntity> previous("SceneLoaderSystem unload", current);
        co_await UnloadScene(*previous);
    }
    co_await LoadScene(target);
    _assets.UnloadUnusedAssets();
    co_await TaskAwaiter::WaitForFrames(_scheduler, BeforeLoadedFrames);
    target.ReplaceSceneState(ESceneState::Loaded);
    target.isMarkToLoad(false);
    target.isCurrent(true);
    _changing.Reset();
    D::Log("[SceneLoaderSystem]", "IS CURRENT = true");
}

Platform::Tasks::Task<> SceneLoaderSystem::UnloadScene(SceneEntity& previous) {
    previous.ReplaceSceneState(ESceneState::PrepareToUnload);
    co_await TaskAwaiter::WaitForFrames(_scheduler, UnloadFrames);
    co_await _scheduler.WaitMilliseconds(UnloadMilliseconds);
    const Platform::Engine::LoadedScene manager = previous.instance().Manager;
    const Platform::Engine::LoadedScene scene = previous.instance().Scene;
    // A scene already gone (unloaded by another load meanwhile) is as unloaded as it needs to be.
    (void)_assets.UnloadSceneImmediate(manager);
    (void)_assets.UnloadSceneImmediate(scene);
    previous.ReplaceSceneState(ESceneState::Unloaded);
    previous.RemoveInstance();
    previous.isCurrent(false);
    co_await TaskAwaiter::WaitForFrames(_scheduler, AfterUnloadFrames);
    D::Log("[SceneLoaderSystem]", "IS CURRENT = false");
}

Platform::Tasks::Task<> SceneLoaderSystem::LoadScene(SceneEntity& target) {
    const std::string sceneAddress = target.sceneEntry().Scene.ToString();
    const std::string managerAddress = target.sceneEntry().Manager;
    target.ReplaceSceneState(ESceneState::PrepareToLoad);
    co_await TaskAwaiter::WaitForFrames(_scheduler, BeforeLoadFrames);
    // Objects moved to the main scene from now on go to the new manager scene.
    _sceneObjects.SetMainScene(managerAddress);
    const Platform::Engine::LoadedScene manager = co_await _loader.LoadScene(managerAddress, 0.0f, 0.5f);
    co_await TaskAwaiter::WaitForFrames(_scheduler, BetweenScenesFrames);
    const Platform::Engine::LoadedScene scene = co_await _loader.LoadScene(sceneAddress, 0.5f, 0.5f);
    target.ReplaceInstance(scene, manager);
    co_await TaskAwaiter::WaitForFrames(_scheduler, AfterLoadFrames);
    _loader.OnProgress();
    if (Platform::Engine::Scene* loaded = _assets.Host().FindSceneByHandle(manager.sceneHandle)) {
        (void)_assets.Host().SetActiveScene(*loaded); // found loaded, so it can't be refused
    }
}

} // namespace Ecs::Scenes
