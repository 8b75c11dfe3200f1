#include "ui/framework/popups/PopupItemWindow.h"

#include "platform/core/Exception.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Windows {

void PopupItemWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    _panel = &AddController<PopupGenericPanel>();
}

void PopupItemWindow::Open(const std::shared_ptr<PopupFillData>& data) {
    if (_panel == nullptr) throw Platform::Exception("[PopupItemWindow] Open before the window was initialized");
    _panel->Open(data);
}

} // namespace Ui::Windows
