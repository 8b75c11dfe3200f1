/*
 * Holds the observable state of the download window and of the download button in two separate
 * presenters. The download systems write progress, total size, status and the running flag into
 * both, and fire OnStart when a download starts. Each presenter is bound as IDisposable, and its
 * Dispose releases the properties and events it owns.
 */
#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/remotecontent/keys/EDownloadStatus.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <string>

namespace Ui::Download {

using Ecs::RemoteContent::EDownloadStatus;

// The download window's state, kept current by the download systems while the window is closed.
class DownloadPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Follows the Total of the entity's download size.
    Dudero::MutableProperty<float> TotalSize;
    Dudero::MutableProperty<float> Progress;
    Dudero::MutableProperty<float> Speed;
    Dudero::MutableProperty<EDownloadStatus> Status;
    Dudero::MutableProperty<std::string> LocalizedSpeed;
    // Carries the same flag that the button's presenter calls Active.
    Dudero::MutableProperty<bool> IsDownloading;
    Dudero::MutableProperty<float> LastSize;
    Dudero::MutableProperty<float> CurrentSize;
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> Caption;
    Dudero::MutableProperty<std::string> Description;
    Dudero::MutableProperty<std::string> DownloadSizeDescription;
    Dudero::MutableProperty<float> Time;
    // Starts out false explicitly; it is separate from IsDownloading, which the systems set.
    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::EventProperty<> OnClick;
    Dudero::EventProperty<> Refresh;
    // Fires before IsDownloading is set to true for the same change.
    Dudero::EventProperty<> OnStart;

    void Dispose() override;
};

// The same state for the play screen's download button.
class DownloadButtonPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<float> TotalSize;
    Dudero::MutableProperty<float> Progress;
    Dudero::MutableProperty<float> Speed;
    Dudero::MutableProperty<EDownloadStatus> Status;
    Dudero::MutableProperty<std::string> LocalizedSpeed;
    // True while the download entity has its Downloading flag; StartDownloadSystem sets it.
    Dudero::MutableProperty<bool> Active;
    Dudero::MutableProperty<std::string> ConnectedLabel;
    Dudero::MutableProperty<float> LastSize;
    Dudero::MutableProperty<float> CurrentSize;
    Dudero::EventProperty<> OnClick;
    Dudero::EventProperty<> Refresh;
    Dudero::EventProperty<> OnStart;

    void Dispose() override;
};

} // namespace Ui::Download
