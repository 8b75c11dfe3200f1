#include "startup/loading/SceneProcesses.h"

#include "core/tasks/TaskExtensions.h"
#include "platform/core/Exception.h"

namespace Imra::SceneLoadingProcessor {

namespace {

using Platform::Tasks::Task;
using Zelk::Extensions::TaskExtensions;

// Takes everything by value: the step may be gone by the time the operation ends.
Task<> CompleteWhenDone(Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::AsyncHandleBase operation,
                        std::string what, std::function<void()> complete) {
    co_await scheduler.Wait(operation);
    if (!operation.IsValid() || !operation.Succeeded()) {
        const std::string reason = operation.IsValid() ? operation.Error() : "the operation was released";
        throw Platform::Exception(what + " failed: " + reason);
    }
    complete();
}

Task<> CompleteAfterFrames(Platform::Tasks::MainThreadScheduler& scheduler, int frames,
                           std::function<void()> complete) {
    for (int i = 0; i < frames; ++i) co_await scheduler.WaitForFrames(1);
    complete();
}

} // namespace

LoadingProcess::LoadingProcess(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                               std::string sceneName, Platform::Engine::ELoadSceneMode mode)
    : _assets(assets), _scheduler(scheduler), _sceneName(std::move(sceneName)), _mode(mode) {}

void LoadingProcess::Do(std::function<void()> complete) {
    _operation = _assets.LoadSceneAsync(_sceneName, _mode);
    TaskExtensions::HandleExceptions(CompleteWhenDone(_scheduler, _operation,
                                                      "[LoadingProcess] Loading scene \"" + _sceneName + "\"",
                                                      std::move(complete))
                                         .Own(_lifetime.Token()));
}

float LoadingProcess::Progress() const { return _operation.IsValid() ? _operation.PercentComplete() : 0.0f; }

UnloadProcess::UnloadProcess(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                             std::string sceneName)
    : _assets(assets), _scheduler(scheduler), _sceneName(std::move(sceneName)) {}

void UnloadProcess::Do(std::function<void()> complete) {
    Platform::Engine::LoadedScene record;
    record.name = _sceneName;
    record.activated = true;
    if (const Platform::Engine::Scene* scene = _assets.Host().FindLoadedScene(_sceneName)) {
        record.sceneHandle = scene->Handle();
    }
    // A scene that is not loaded fails the operation at once, and with it the step.
    _operation = _assets.UnloadSceneAsync(record);
    TaskExtensions::HandleExceptions(CompleteWhenDone(_scheduler, _operation,
                                                      "[UnloadProcess] Unloading scene \"" + _sceneName + "\"",
                                                      std::move(complete))
                                         .Own(_lifetime.Token()));
}

SetActiveSceneProcess::SetActiveSceneProcess(Platform::Engine::SceneHost& host, std::string name)
    : _host(host), _name(std::move(name)) {}

void SetActiveSceneProcess::Do(std::function<void()> complete) {
    Platform::Engine::Scene* scene = _host.FindLoadedScene(_name);
    if (scene == nullptr) throw Platform::Exception("[SetActiveSceneProcess] Cannot find scene with name: " + _name);
    (void)_host.SetActiveScene(*scene); // found loaded just above, so it can't be refused
    complete();
}

WaitFramesProcess::WaitFramesProcess(Platform::Tasks::MainThreadScheduler& scheduler, int frames)
    : _scheduler(scheduler), _frames(frames) {}

void WaitFramesProcess::Do(std::function<void()> complete) {
    TaskExtensions::HandleExceptions(
        CompleteAfterFrames(_scheduler, _frames, std::move(complete)).Own(_lifetime.Token()));
}

} // namespace Imra::SceneLoadingProcessor
