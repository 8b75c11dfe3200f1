#pragma once

namespace Ecs::RemoteContent {

class IPreDownloadBundleSystem {
public:
    virtual ~IPreDownloadBundleSystem() = default;
    // Starts the download of the "Preload" group and returns at once; nothing while one runs.
    virtual void StartLoad() = 0;
};

} // namespace Ecs::RemoteContent
