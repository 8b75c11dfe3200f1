#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/scenes/SceneInterfaces.h"

#include <string>
#include <string_view>

namespace Ecs::Scenes {

// What AsyncSceneWithProgressLoader keeps.
struct AsyncSceneWithProgressLoaderNeeds {
    Zelk::Scenes::ISceneProgress& _progress;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::INetworkStatus& _network;
};

// Loads one scene by address while reporting progress, taking a scene preloaded in the background
// when there is one. One progress value serves every caller, so only one location change may run.
class AsyncSceneWithProgressLoader : private Platform::Di::Keeps<AsyncSceneWithProgressLoaderNeeds> {
public:
    static constexpr int Priority = 100;

    explicit AsyncSceneWithProgressLoader(const AsyncSceneWithProgressLoaderNeeds& needs);

    void ClearProgress() { _loadingProgress = 0.0f; }
    void OnProgress() { _progress.OnProgress(_loadingProgress); }
    float LoadingProgress() const { return _loadingProgress; }

    // Reports startProgress + completion x multiplier while the scene loads. A failed load waits for
    // the internet, then starts again a frame later, without limit.
    Platform::Tasks::Task<Platform::Engine::LoadedScene> LoadScene(std::string address, float startProgress,
                                                                   float multiplier);

    // Starts loading the scene in the background, not activated, unless it is already held. A held
    // load that failed is dropped and started afresh.
    void OnPreloadScene(const std::string& address);
    bool IsPreloading(std::string_view address) const { return _preloadScenes.Contains(std::string(address)); }
    std::size_t PreloadCount() const { return _preloadScenes.Count(); }

private:
    using Handle = Platform::Engine::AsyncHandle<Platform::Engine::LoadedScene>;

    Platform::Tasks::Task<> ActivateSceneAndRemoveHandle(std::string address, Handle handle);
    Platform::Tasks::Task<> WaitProcess(Handle handle, float multiplier);
    // One report; true while the handle is not done.
    bool UpdateProgress(const Handle& handle, float& stepProgress, float multiplier);

    Platform::InsertionOrderedMap<std::string, Handle> _preloadScenes;
    float _loadingProgress = 0.0f;
};

} // namespace Ecs::Scenes
