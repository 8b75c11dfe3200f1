/*
 * Builds the two popup windows from their controllers and passes a fill record on to the generic
 * panel. FullscreenGenericWindow names that panel through ShowsWith while adding its controllers,
 * which must happen before Open.
 */
#include "ui/framework/popups/generic/GenericWindows.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Windows {

void AGenericPopupWindow::Open(const std::shared_ptr<PopupFillData>& data) {
    // The panel pointer stays null until AddControllers has run, so an early Open throws with the
    // window's name.
    if (_panel == nullptr) throw Platform::Exception("[" + Name() + "] Open before the window was initialized");
    _panel->Open(data);
}

void FullscreenGenericWindow::AddControllers() {
    AddController<Ui::Store::OrganizerBackgroundPanel>();
    AddController<Ui::Hud::TopBorderPanel>();
    ShowsWith(AddController<FullscreenGenericPanel>());
}

void PopUpWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<Ui::Hud::BackgroundBackPanel>();
    AddController<PopUpPanel>();
}

} // namespace Ui::Windows
