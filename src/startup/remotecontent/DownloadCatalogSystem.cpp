/*
 * Loads the content catalogue in a retry loop and shows each stage on the shared download entity.
 * Initialize starts Load, which runs one Attempt per round and acts on its result: success or lack
 * of space ends the loop, a lost connection waits for the network and goes round again. Dispose
 * cancels the lifetime token, which ends a loop still waiting.
 */
#include "startup/remotecontent/DownloadCatalogSystem.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "startup/remotecontent/HeldHandle.h"
#include "startup/remotecontent/ServerPathKeys.h"
#include "startup/scenes/TaskAwaiter.h"

namespace Ecs::RemoteContent {

using Extensions::AsyncAwaitExtensions;

// The application's version is part of the path, so version 1.2.0 asks for a name ending in
// /1.2.0/catalog.hash.
DownloadCatalogSystem::DownloadCatalogSystem(const DownloadCatalogSystemNeeds& needs,
                                             const Platform::Engine::IApplication& application,
                                             const RemoteContentSettings& settings,
                                             ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _catalogName(settings.ServerAddress + std::string(ServerPathKeys::Path) + "/" +
                                 application.Version() + "/catalog.hash"),
      _shared(shared.Context()) {}

DownloadCatalogSystem::~DownloadCatalogSystem() { Dispose(); }

void DownloadCatalogSystem::Initialize() {
    Platform::Tasks::Task<> load = Zelk::Extensions::TaskExtensions::HandleExceptions(Load());
    // A load that finished within the call has nothing left to cancel.
    if (!load.IsDone()) load.Own(_lifetime.Token());
}

void DownloadCatalogSystem::Dispose() {
    // The waiting loop holds a catalogue handle: it goes now, not at a next frame that may not come.
    _lifetime.Cancel();
    _scheduler.DestroyCancelled();
}

void DownloadCatalogSystem::SetStatus(EDownloadStatus status) {
    SharedEntity* entity = _shared.downloadBundlesEntity();
    if (entity == nullptr) {
        throw Platform::Exception("[DownloadCatalogSystem] There is no download entity",
                                  "Bind PreDownloadingController before the catalogue step");
    }
    // Downloading stays on for every status but None, so also while the loop waits for a
    // connection.
    entity->isDownloading(status != EDownloadStatus::None);
    entity->ReplaceDownloadStatus(status);
}

Platform::Tasks::Task<> DownloadCatalogSystem::Load() {
    EDownloadStatus status = EDownloadStatus::NotInternetConnection;
    while (status != EDownloadStatus::Succeeded) {
        const std::int64_t frame = _time.FrameCount();
        Platform::Engine::AsyncHandle<std::string> handle = _assets.LoadContentCatalogAsync(_catalogName);
        SetStatus(EDownloadStatus::InProgress);
        status = co_await Attempt(handle);
        SetStatus(status);
        if (status == EDownloadStatus::NotEnoughSpace) break;
        if (status == EDownloadStatus::NotInternetConnection) {
            co_await AsyncAwaitExtensions::WaitInternetConnection(handle, _scheduler, _network);
            // Retried at once, but in a later frame: an attempt that fails as it starts would
            // otherwise hold the frame forever.
            if (_time.FrameCount() == frame) co_await TaskAwaiter::WaitForFrames(_scheduler);
        }
    }
    // Reached after success and after lack of space alike. PreDownloadBundleSystem polls the flag
    // set below and starts its own download once it is true.
    SetStatus(EDownloadStatus::None);
    if (SharedEntity* entity = _shared.downloadBundlesEntity()) entity->isCatalogInitialized(true);
}

Platform::Tasks::Task<EDownloadStatus>
DownloadCatalogSystem::Attempt(Platform::Engine::AsyncHandle<std::string> handle) {
    // Releases the handle even when the task is destroyed during the wait.
    HeldHandle held(handle);
    const float total = ToMegabytes(handle.GetDownloadStatus().totalBytes);
    co_await _scheduler.Wait(handle);
    EDownloadStatus result = EDownloadStatus::NotInternetConnection;
    // A handle released meanwhile can't be asked how it ended: it counts as a lost connection.
    if (!handle.IsValid()) co_return result;
    if (handle.Succeeded()) {
        // Storage is looked at only after a failure. With a total of 52428800 bytes, which is 50
        // megabytes, 40 free gives NotEnoughSpace, while 50 or more leaves NotInternetConnection
        // and so a retry.
        result = EDownloadStatus::Succeeded;
    } else if (static_cast<double>(total) > static_cast<double>(_device.FreeStorageMegabytes())) {
        result = EDownloadStatus::NotEnoughSpace;
    }
    // The outcome is read before this, as a released handle can't be asked.
    held.Release();
    co_return result;
}

} // namespace Ecs::RemoteContent
