/*
 * Builds the loot-crate station's window from shared panels around BurglarPanel, and keeps the top
 * label that AddControllers creates so that Open can give it the icon and caption.
 */
#include "ui/inventory/burglar/BurglarWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/burglar/BurglarPanel.h"

namespace Ui::Inventory {

void BurglarWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<BurglarPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void BurglarWindow::Open() {
    // Until AddControllers has run, _topLabel is null and the caption is skipped.
    if (_topLabel != nullptr) _topLabel->Set(TitleIcon, TitleKey);
}

} // namespace Ui::Inventory
