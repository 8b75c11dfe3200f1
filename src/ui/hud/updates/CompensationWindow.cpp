/*
 * Passes the popup's argument on to the compensation panel field by field, and sets the background
 * and that panel as the window's controllers.
 */
#include "ui/hud/updates/CompensationWindow.h"

#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/hud/updates/CompensationPanel.h"

namespace Ui::Compensation {

void CompensationWindow::Open(const CompensationWindowArgument& argument) {
    _panel.Open(argument.Info, argument.IconId, argument.Items);
}

void CompensationWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<CompensationPanel>();
}

} // namespace Ui::Compensation
