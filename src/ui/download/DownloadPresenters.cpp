/*
 * Ends the two download presenters by disposing their properties and events one by one. The lists
 * are kept by hand: a member added to either class in the header needs its own line here too.
 */
#include "ui/download/DownloadPresenters.h"

namespace Ui::Download {

void DownloadPanelPresenter::Dispose() {
    TotalSize.Dispose();
    Progress.Dispose();
    Speed.Dispose();
    Status.Dispose();
    LocalizedSpeed.Dispose();
    IsDownloading.Dispose();
    LastSize.Dispose();
    CurrentSize.Dispose();
    Icon.Dispose();
    Caption.Dispose();
    Description.Dispose();
    DownloadSizeDescription.Dispose();
    Time.Dispose();
    IsActive.Dispose();
    OnClick.Dispose();
    Refresh.Dispose();
    OnStart.Dispose();
}

// Differs from the window's list by disposing Active and ConnectedLabel, and has no icon, caption,
// description or time to release.
void DownloadButtonPresenter::Dispose() {
    TotalSize.Dispose();
    Progress.Dispose();
    Speed.Dispose();
    Status.Dispose();
    LocalizedSpeed.Dispose();
    Active.Dispose();
    ConnectedLabel.Dispose();
    LastSize.Dispose();
    CurrentSize.Dispose();
    OnClick.Dispose();
    Refresh.Dispose();
    OnStart.Dispose();
}

} // namespace Ui::Download
