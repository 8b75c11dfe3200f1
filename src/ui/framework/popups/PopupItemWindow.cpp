/*
 * Assembles the window from two panels, the background first and then the generic popup panel,
 * which alone is passed to ShowsWith.
 */
#include "ui/framework/popups/PopupItemWindow.h"

#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Windows {

void PopupItemWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    ShowsWith(AddController<PopupGenericPanel>());
}

} // namespace Ui::Windows
