/*
 * Downloads the preload group after the catalogue is marked initialized, reporting to the download
 * controller and to analytics. StartLoad launches PreDownload, which waits for the flag and calls
 * LoadByTags; that reads the size and hands over to the Download overload that repeats single
 * attempts until one succeeds or space runs out. _downloading keeps a second run from starting
 * beside the first, and _errors remembers which failures the current group download has reported.
 */
#include "startup/remotecontent/PreDownloadBundleSystem.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"
#include "startup/remotecontent/HeldHandle.h"
#include "startup/remotecontent/IPreDownloadingController.h"
#include "startup/scenes/TaskAwaiter.h"
#include "ui/download/keys/DownloadKeys.h"

#include <algorithm>

namespace Ecs::RemoteContent {

using Extensions::AsyncAwaitExtensions;
using Platform::Engine::AsyncHandle;
using Platform::Engine::Unit;

PreDownloadBundleSystem::PreDownloadBundleSystem(const PreDownloadBundleSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

PreDownloadBundleSystem::~PreDownloadBundleSystem() { Dispose(); }

void PreDownloadBundleSystem::Dispose() {
    // The waits hold the group's handles and the download entity's writer: they go now.
    _lifetime.Cancel();
    _scheduler.DestroyCancelled();
}

void PreDownloadBundleSystem::StartLoad() {
    if (_downloading) return;
    // Set before the task is made: a run that ends within the call clears the flag itself, and
    // setting it afterwards would block every later start.
    _downloading = true;
    Platform::Tasks::Task<> run = PreDownload();
    // A failure is logged and lets a later scene start try again.
    run.OnFailed([this](std::exception_ptr error) {
        _downloading = false;
        Zelk::Extensions::TaskExtensions::LogFailure(error);
    });
    if (!run.IsDone()) run.Own(_lifetime.Token());
}

AsyncHandle<Unit> PreDownloadBundleSystem::GetDownloadDependenciesHandle(std::string_view label) {
    return _assets.DownloadDependenciesAsync(label);
}

AsyncHandle<std::string> PreDownloadBundleSystem::GetLoadCatalogHandle(std::string_view address) {
    return _assets.LoadContentCatalogAsync(address);
}

// A missing entity counts as not initialized, so PreDownload goes on waiting instead of failing.
bool PreDownloadBundleSystem::CatalogInitialized() const {
    const SharedEntity* entity = _shared.downloadBundlesEntity();
    return entity != nullptr && entity->isCatalogInitialized();
}

Platform::Tasks::Task<> PreDownloadBundleSystem::PreDownload() {
    while (!CatalogInitialized()) co_await TaskAwaiter::WaitForFrames(_scheduler);
    const bool result = co_await LoadByTags(std::string(PreloadLabel));
    // Cleared on either result, so a later StartLoad can try again after a stop for lack of space.
    _downloading = false;
    if (result) _controller.EndDownloading();
}

Platform::Tasks::Task<bool> PreDownloadBundleSystem::LoadByTags(std::string label) {
    AsyncHandle<std::int64_t> size = _assets.GetDownloadSizeAsync(label);
    HeldHandle held(size);
    co_await _scheduler.Wait(size);
    // A size that could not be read says nothing about the device: the attempts find out.
    const bool sizeKnown = size.IsValid() && size.Succeeded();
    // A known size of 0 means nothing is left to fetch: no analytics event is sent, but
    // PreDownload still calls EndDownloading.
    if (sizeKnown && size.Result() < 1) co_return true;
    // Cleared once per group download and not per attempt, so retries don't report the same
    // failure again.
    _errors.clear();
    const bool preload = label == PreloadLabel;
    if (preload) SendAnalytics("Start", "Start");
    // True means stopped here, the reverse of what LoadByTags itself returns.
    if (co_await Download(label)) {
        // Stopped for lack of space: the entity keeps Downloading and NotEnoughSpace.
        held.Keep();
        co_return false;
    }
    if (preload) SendAnalytics("Done", "Done");
    held.Release();
    co_return true;
}

Platform::Tasks::Task<bool> PreDownloadBundleSystem::Download(std::string label) {
    while (true) {
        const std::int64_t frame = _time.FrameCount();
        _controller.SetStatus(EDownloadStatus::InProgress);
        AsyncHandle<Unit> handle = GetDownloadDependenciesHandle(label);
        const EDownloadStatus result = co_await Download(handle);
        // Success is not written as a status; EndDownloading sets the entity back to None later.
        if (result == EDownloadStatus::Succeeded) co_return false;
        _controller.SetStatus(result);
        if (result == EDownloadStatus::NotEnoughSpace) co_return true;
        co_await AsyncAwaitExtensions::WaitInternetConnection(handle, _scheduler, _network);
        // Retried at once, but in a later frame: an attempt that fails as it starts would
        // otherwise hold the frame forever.
        if (_time.FrameCount() == frame) co_await TaskAwaiter::WaitForFrames(_scheduler);
    }
}

Platform::Tasks::Task<EDownloadStatus> PreDownloadBundleSystem::Download(AsyncHandle<Unit> handle) {
    HeldHandle held(handle);
    const float total = ToMegabytes(handle.GetDownloadStatus().totalBytes);
    // Runs for each attempt, so a retry sets the total anew.
    _controller.StartDownload(total);
    // Progress is written before each pause and not after the end. If 0.9 was written and the
    // download finishes during that pause, 0.9 is the last value this loop gives.
    while (handle.IsValid() && !handle.IsDone()) {
        _controller.UpdateProgress(handle.GetDownloadStatus().Percent());
        co_await _scheduler.WaitMilliseconds(Ui::Download::DownloadKeys::PauseTime);
    }
    co_await _scheduler.Wait(handle);
    // A handle released meanwhile can't be asked how it ended: it counts as a lost connection.
    if (!handle.IsValid()) co_return EDownloadStatus::NotInternetConnection;
    EDownloadStatus result = EDownloadStatus::NotInternetConnection;
    if (handle.Succeeded()) {
        result = EDownloadStatus::Succeeded;
    } else {
        SendExceptionAnalytics("Error", "Error");
        // Space is checked before the network, so a device that is both full and offline stops
        // instead of retrying. With 300 megabytes to fetch and 200 free the result is
        // NotEnoughSpace; with 500 free and a reachable network the handle's error text is
        // reported, yet the result stays NotInternetConnection and the attempt is repeated.
        if (static_cast<double>(total) > static_cast<double>(_device.FreeStorageMegabytes())) {
            SendExceptionAnalytics("Error", "NotEnoughSpace");
            result = EDownloadStatus::NotEnoughSpace;
        } else if (_network.IsReachable()) {
            SendExceptionAnalytics("OperationException", handle.Error());
        } else {
            SendExceptionAnalytics("Error", "NotInternetConnection");
        }
    }
    // Comes after the error text is read, since that needs a valid handle.
    held.Release();
    co_return result;
}

void PreDownloadBundleSystem::SendExceptionAnalytics(const std::string& name, const std::string& value) {
    // Compares the value, not the name: three offline failures in a row send "Error" once and
    // "NotInternetConnection" once.
    if (std::find(_errors.begin(), _errors.end(), value) != _errors.end()) return;
    _errors.push_back(value);
    SendAnalytics(name, value);
}

// All steps share one event name and differ in their single parameter, such as "Start" or "Done".
void PreDownloadBundleSystem::SendAnalytics(const std::string& name, const std::string& value) {
    _analytics.Create(std::string(EventName)).SetParameter(name, value).Flush();
}

} // namespace Ecs::RemoteContent
