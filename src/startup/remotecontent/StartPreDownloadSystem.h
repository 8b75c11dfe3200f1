#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/remotecontent/IPreDownloadBundleSystem.h"

namespace Ecs::RemoteContent {

// What StartPreDownloadSystem keeps.
struct StartPreDownloadSystemNeeds {
    IPreDownloadBundleSystem& _preDownloadBundleSystem;
};

// Each gameplay or map scene start asks for the "Preload" group again.
class StartPreDownloadSystem final : public Platform::Di::IInitializable,
                                     private Platform::Di::Keeps<StartPreDownloadSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override { _preDownloadBundleSystem.StartLoad(); }
};

} // namespace Ecs::RemoteContent
