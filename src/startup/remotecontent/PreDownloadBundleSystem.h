#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/remotecontent/IPreDownloadBundleSystem.h"
#include "startup/remotecontent/keys/EDownloadStatus.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SharedContext;

namespace Shared {
class SharedContextProvider;
}

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::RemoteContent {

class IPreDownloadingController;

// What PreDownloadBundleSystem keeps besides its own fields.
struct PreDownloadBundleSystemNeeds {
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::INetworkStatus& _network;
    const Platform::Engine::IDeviceInfo& _device;
    const Platform::Engine::ITime& _time;
    IPreDownloadingController& _controller;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Downloads the "Preload" group once the catalogue is in, reporting size, progress and status on
// the download entity and the steps to analytics. It lives for the whole run; each gameplay or map
// scene start asks again, and a group already on the device ends at once. Its waits end with it.
class PreDownloadBundleSystem final : public IPreDownloadBundleSystem,
                                      public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<PreDownloadBundleSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPreDownloadBundleSystem, Platform::Di::IDisposable>;

    static constexpr std::string_view PreloadLabel = "Preload";
    static constexpr std::string_view EventName = "DownloadingAssets";

    PreDownloadBundleSystem(const PreDownloadBundleSystemNeeds& needs, ::Shared::SharedContextProvider& shared);
    ~PreDownloadBundleSystem() override;
    PreDownloadBundleSystem(const PreDownloadBundleSystem&) = delete;
    PreDownloadBundleSystem& operator=(const PreDownloadBundleSystem&) = delete;

    void StartLoad() override;
    void Dispose() override;

    bool IsDownloading() const { return _downloading; }

    Platform::Engine::AsyncHandle<Platform::Engine::Unit> GetDownloadDependenciesHandle(std::string_view label);
    Platform::Engine::AsyncHandle<std::string> GetLoadCatalogHandle(std::string_view address);

private:
    Platform::Tasks::Task<> PreDownload();
    // Whether the group is on the device at the end.
    Platform::Tasks::Task<bool> LoadByTags(std::string label);
    // The attempts: whether they stopped for lack of space.
    Platform::Tasks::Task<bool> Download(std::string label);
    // One attempt over its handle.
    Platform::Tasks::Task<EDownloadStatus> Download(Platform::Engine::AsyncHandle<Platform::Engine::Unit> handle);
    bool CatalogInitialized() const;
    // Each value once per group download, whatever its parameter.
    void SendExceptionAnalytics(const std::string& name, const std::string& value);
    void SendAnalytics(const std::string& name, const std::string& value);

    std::vector<std::string> _errors;
    bool _downloading = false;
    SharedContext& _shared;
    Platform::Tasks::CancellationSource _lifetime; // last: the waits go before the rest
};

} // namespace Ecs::RemoteContent
