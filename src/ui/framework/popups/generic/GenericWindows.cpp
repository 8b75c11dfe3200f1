#include "ui/framework/popups/generic/GenericWindows.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Windows {

void FullscreenGenericWindow::AddControllers() {
    AddController<Ui::Store::OrganizerBackgroundPanel>();
    AddController<Ui::Hud::TopBorderPanel>();
    _panel = &AddController<FullscreenGenericPanel>();
}

void FullscreenGenericWindow::Open(const std::shared_ptr<PopupFillData>& data) {
    if (_panel == nullptr)
        throw Platform::Exception("[FullscreenGenericWindow] Open before the window was initialized");
    _panel->Open(data);
}

void PopUpWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<Ui::Hud::BackgroundBackPanel>();
    AddController<PopUpPanel>();
}

} // namespace Ui::Windows
