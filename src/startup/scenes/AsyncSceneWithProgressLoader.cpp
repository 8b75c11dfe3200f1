/*
 * Loads scenes additively by address and reports the progress. LoadScene takes the handle that
 * OnPreloadScene began earlier, or starts a load itself, follows it in WaitProcess, retries after
 * a failure and activates a preloaded scene before handing it out. The table of preloads links the
 * two paths, and _loadingProgress is the base that every report is added to.
 */
#include "startup/scenes/AsyncSceneWithProgressLoader.h"

#include "platform/core/Exception.h"
#include "startup/scenes/TaskAwaiter.h"

namespace Ecs::Scenes {

using Platform::Engine::ELoadSceneMode;
using Platform::Engine::LoadedScene;
using RemoteContent::Extensions::AsyncAwaitExtensions;

AsyncSceneWithProgressLoader::AsyncSceneWithProgressLoader(const AsyncSceneWithProgressLoaderNeeds& needs)
    : Keeps(needs) {}

Platform::Tasks::Task<LoadedScene> AsyncSceneWithProgressLoader::LoadScene(std::string address, float startProgress,
                                                                           float multiplier) {
    for (;;) {
        // Set again on each attempt, because WaitProcess adds its finished step to it; without
        // this a retry would report from too high a base.
        _loadingProgress = startProgress;
        Handle handle;
        if (const Handle* held = _preloadScenes.Find(address)) {
            handle = *held;
        } else {
            handle = _assets.LoadSceneAsync(address, ELoadSceneMode::Additive, true, Priority);
        }
        co_await WaitProcess(handle, multiplier);
        if (handle.Failed()) co_await AsyncAwaitExtensions::WaitInternetConnection(handle, _scheduler, _network);
        if (!handle.Succeeded()) {
            // A failed preload leaves the table, so the next attempt is a fresh load and never takes
            // the handle released here.
            const Handle* held = _preloadScenes.Find(address);
            // The table can change during the waits above, so the states are compared and only the
            // entry of this very load is erased.
            if (held != nullptr && held->State() == handle.State()) _preloadScenes.Erase(address);
            handle.Release();
            // Gives up a frame, so that a load failing at once cannot keep the loop spinning.
            co_await TaskAwaiter::WaitForFrames(_scheduler);
            continue;
        }
        co_await ActivateSceneAndRemoveHandle(address, handle);
        co_return handle.Result();
    }
}

void AsyncSceneWithProgressLoader::OnPreloadScene(const std::string& address) {
    if (Handle* held = _preloadScenes.Find(address)) {
        // A valid load that is still running or has succeeded is kept. A failed one is released
        // before its entry goes, and an invalid one is only erased.
        if (held->IsValid() && !(held->IsDone() && held->Failed())) return;
        if (held->IsValid()) held->Release();
        _preloadScenes.Erase(address);
    }
    _preloadScenes.Insert(address, _assets.LoadSceneAsync(address, ELoadSceneMode::Additive, false, Priority));
}

Platform::Tasks::Task<> AsyncSceneWithProgressLoader::ActivateSceneAndRemoveHandle(std::string address, Handle handle) {
    // A scene loaded here directly was activated on load.
    const Handle* held = _preloadScenes.Find(address);
    if (held == nullptr || held->State() != handle.State()) co_return;
    auto activation = _assets.ActivateAsync(handle);
    while (!activation.IsDone()) co_await TaskAwaiter::WaitForFrames(_scheduler);
    // Erased before the outcome is checked, so a failed activation leaves no entry behind. Its
    // exception passes out through LoadScene, which retries failed loads but not failed
    // activations.
    _preloadScenes.Erase(address);
    if (!activation.Succeeded()) {
        throw Platform::Exception("[AsyncSceneWithProgressLoader] Activating the preloaded scene \"" + address +
                                  "\" failed: " + activation.Error());
    }
}

Platform::Tasks::Task<> AsyncSceneWithProgressLoader::WaitProcess(Handle handle, float multiplier) {
    float stepProgress = 0.0f;
    while (UpdateProgress(handle, stepProgress, multiplier)) co_await TaskAwaiter::WaitForFrames(_scheduler);
    // The base moves only once the wait is over: from 0.2 with multiplier 0.5, a completed load
    // leaves 0.2 + 1 x 0.5 = 0.7.
    _loadingProgress += stepProgress * multiplier;
}

bool AsyncSceneWithProgressLoader::UpdateProgress(const Handle& handle, float& stepProgress, float multiplier) {
    stepProgress = handle.PercentComplete();
    // Reported before the done test, so the final completion is sent too.
    _progress.OnProgress(stepProgress * multiplier + _loadingProgress);
    return !handle.IsDone();
}

} // namespace Ecs::Scenes
