/*
 * Creates the panel in AddControllers and passes the popup's data on to it in Open, which throws
 * if AddControllers has not run.
 */
#include "ui/framework/popups/PopupWindow.h"

#include "platform/core/Exception.h"
#include "ui/framework/popups/PopupPanel.h"

namespace Ui::Popup {

void PopupWindow::AddControllers() { _panel = &AddController<PopupPanel>(); }

void PopupWindow::Open(const std::shared_ptr<PopupData>& data) {
    if (_panel == nullptr) throw Platform::Exception("[PopupWindow] Open before the window was initialized");
    _panel->Open(data);
}

} // namespace Ui::Popup
