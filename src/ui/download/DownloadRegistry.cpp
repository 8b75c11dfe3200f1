// The download screen's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/DownloadPanelModel.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/DownloadSystems.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Each string repeats its class name without the namespace, so a renamed class needs its string
// changed as well. The two panels go through AddPanel, while presenters, models, the window and
// the systems use plain Add.
void RegisterDownload(Composition::Registry& registry) {
    registry.Add<Ui::Download::DownloadPanelPresenter>("DownloadPanelPresenter");
    registry.Add<Ui::Download::DownloadButtonPresenter>("DownloadButtonPresenter");
    registry.Add<Ui::Download::DownloadPanelModel>("DownloadPanelModel");
    registry.Add<Ui::Download::DownloadWindow>("DownloadWindow");
    // The four systems below each keep references to both presenters registered above, so the
    // window and the button must share those presenter instances with them to show the same
    // download.
    registry.Add<Ui::Download::StartDownloadSystem>("StartDownloadSystem");
    registry.Add<Ui::Download::ChangeDownloadProgressSystem>("ChangeDownloadProgressSystem");
    registry.Add<Ui::Download::ChangeDownloadSizeSystem>("ChangeDownloadSizeSystem");
    registry.Add<Ui::Download::ChangeInternetConnectionStatusSystem>("ChangeInternetConnectionStatusSystem");
    Tarvesk::Windows::AddPanel<Ui::Download::DownloadPanel>(registry, "DownloadPanel");
    registry.Add<Ui::Download::DownloadButtonModel>("DownloadButtonModel");
    Tarvesk::Windows::AddPanel<Ui::Download::DownloadButtonPanel>(registry, "DownloadButtonPanel");
}

} // namespace Registries
