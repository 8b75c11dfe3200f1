#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/remotecontent/IPreDownloadingController.h"

class SharedContext;
class SharedEntity;

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::RemoteContent {

// Creates the download entity when the project starts and writes it for the group download and
// the test controller.
class PreDownloadingController final : public IPreDownloadingController, public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<IPreDownloadingController, Platform::Di::IInitializable>;

    explicit PreDownloadingController(::Shared::SharedContextProvider& shared);

    // DownloadBundles, status None, size 0, progress 0.
    void Initialize() override;
    void StartDownload(float total) override;
    void UpdateProgress(float progress) override;
    void SetStatus(EDownloadStatus status) override;
    void EndDownloading() override;

private:
    // Fails when Initialize has not made the entity yet.
    SharedEntity& Entity() const;

    SharedContext& _shared;
};

} // namespace Ecs::RemoteContent
