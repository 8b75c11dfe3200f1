#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/remotecontent/RemoteContentSettings.h"
#include "startup/remotecontent/keys/EDownloadStatus.h"

#include <string>

class SharedContext;

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::RemoteContent {

// What DownloadCatalogSystem keeps.
struct DownloadCatalogSystemNeeds {
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::INetworkStatus& _network;
    const Platform::Engine::IDeviceInfo& _device;
    const Platform::Engine::ITime& _time;
};

// Loads the content catalogue when the project starts, retrying until it loads or the device has
// no room for it, and then marks the download entity CatalogInitialized. The loop ends with its
// owner: nothing resumes into a disposed system.
class DownloadCatalogSystem final : public Platform::Di::IInitializable,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<DownloadCatalogSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    DownloadCatalogSystem(const DownloadCatalogSystemNeeds& needs, const Platform::Engine::IApplication& application,
                          const RemoteContentSettings& settings, ::Shared::SharedContextProvider& shared);
    ~DownloadCatalogSystem() override;
    DownloadCatalogSystem(const DownloadCatalogSystem&) = delete;
    DownloadCatalogSystem& operator=(const DownloadCatalogSystem&) = delete;

    // Starts the catalogue step and returns at once.
    void Initialize() override;
    void Dispose() override;

    const std::string& CatalogName() const { return _catalogName; }

private:
    Platform::Tasks::Task<> Load();
    Platform::Tasks::Task<EDownloadStatus> Attempt(Platform::Engine::AsyncHandle<std::string> handle);
    // Downloading follows whether the status is not None.
    void SetStatus(EDownloadStatus status);

    std::string _catalogName;
    SharedContext& _shared;
    Platform::Tasks::CancellationSource _lifetime; // last: the loop goes before the rest
};

} // namespace Ecs::RemoteContent
