#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/remotecontent/IPreDownloadBundleSystem.h"

namespace Ecs::RemoteContent {

// Each gameplay or map scene start asks for the "Preload" group again.
class StartPreDownloadSystem final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit StartPreDownloadSystem(IPreDownloadBundleSystem& preDownloadBundleSystem)
        : _preDownloadBundleSystem(preDownloadBundleSystem) {}

    void Initialize() override { _preDownloadBundleSystem.StartLoad(); }

private:
    IPreDownloadBundleSystem& _preDownloadBundleSystem;
};

} // namespace Ecs::RemoteContent
