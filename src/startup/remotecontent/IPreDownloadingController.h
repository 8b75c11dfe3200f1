#pragma once

#include "startup/remotecontent/keys/EDownloadStatus.h"

namespace Ecs::RemoteContent {

// The only writer of the Shared context's download entity besides the catalogue step.
class IPreDownloadingController {
public:
    virtual ~IPreDownloadingController() = default;
    // Downloading on, the total in megabytes, status InProgress.
    virtual void StartDownload(float total) = 0;
    // The fraction done, 0 to 1.
    virtual void UpdateProgress(float progress) = 0;
    virtual void SetStatus(EDownloadStatus status) = 0;
    // Downloading off, status None.
    virtual void EndDownloading() = 0;
};

} // namespace Ecs::RemoteContent
