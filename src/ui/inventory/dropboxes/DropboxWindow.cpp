/*
 * Builds the window from its panels and routes an open request with a drop box id to the drop box
 * panel, or to the presenter while that panel does not exist yet. AddControllers fills the two
 * panel pointers that the other methods test for null, so they may run before it.
 */
#include "ui/inventory/dropboxes/DropboxWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"

namespace Ui::Dropboxes {

void DropboxWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    _dropboxPanel = &AddController<DropboxPanel>();
    AddController<::Ui::Organizers::BackButtonPanel>();
    AddController<::Ui::InventoryUi::TemporaryMessagePanel>();
}

void DropboxWindow::Open(const DropboxId& id) {
    // Stored before the panel is told, so Opened already gives the new id to code that runs during
    // the panel's Open.
    _opened = id;
    SetTitle();
    if (_dropboxPanel != nullptr)
        _dropboxPanel->Open(id);
    else
        _presenter.DropboxId.Value(id);
}

void DropboxWindow::Open() { SetTitle(); }

void DropboxWindow::SetTitle() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
}

void DropboxWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    // The base class takes the back step first, and the panel hears of it afterwards.
    AWindow::Back(isOpenedAsMain, isCurrentPopup);
    if (_dropboxPanel != nullptr) _dropboxPanel->OnBack();
}

} // namespace Ui::Dropboxes
