#pragma once

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/loading/IProcess.h"

#include <functional>
#include <string>

namespace Imra::SceneLoadingProcessor {

// The steps that load, unload and activate scenes through the engine. A load or unload that fails
// is logged and does not call back, so the chain stops where the scene is missing rather than
// going on as if it were there. A step that goes away stops waiting.

// Loads a scene by name in the given mode; its progress is the operation's, 0 before it started.
class LoadingProcess final : public AProcess, public IProgressable {
public:
    LoadingProcess(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                   std::string sceneName, Platform::Engine::ELoadSceneMode mode);

    void Do(std::function<void()> complete) override;
    float Progress() const override;

private:
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    std::string _sceneName;
    Platform::Engine::ELoadSceneMode _mode;
    Platform::Engine::AsyncHandle<Platform::Engine::LoadedScene> _operation;
    Platform::Tasks::CancellationSource _lifetime;
};

// Unloads the loaded scene of that name.
class UnloadProcess final : public AProcess {
public:
    UnloadProcess(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                  std::string sceneName);

    void Do(std::function<void()> complete) override;

private:
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    std::string _sceneName;
    Platform::Engine::AsyncHandle<Platform::Engine::Unit> _operation;
    Platform::Tasks::CancellationSource _lifetime;
};

// Makes the loaded scene of that name the active one and calls back at once; its progress is 0.5.
class SetActiveSceneProcess final : public AProcess, public IProgressable {
public:
    static constexpr float ReportedProgress = 0.5f;

    SetActiveSceneProcess(Platform::Engine::SceneHost& host, std::string name);

    void Do(std::function<void()> complete) override;
    float Progress() const override { return ReportedProgress; }

private:
    Platform::Engine::SceneHost& _host;
    std::string _name;
};

// Waits that many rendered frames; 0 or fewer calls back at once.
class WaitFramesProcess final : public AProcess {
public:
    WaitFramesProcess(Platform::Tasks::MainThreadScheduler& scheduler, int frames);

    void Do(std::function<void()> complete) override;

private:
    Platform::Tasks::MainThreadScheduler& _scheduler;
    int _frames;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Imra::SceneLoadingProcessor
