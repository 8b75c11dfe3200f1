/*
 * Composes the arena window from shared panels around ArenaPanel and, on opening, gives the top
 * label its icon and caption through the pointer kept while the panels were added.
 */
#include "ui/events/ArenaWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/events/ArenaPanel.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

namespace Ui::Arena {

void ArenaWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<ArenaPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::BackButtonPanel>();
}

void ArenaWindow::Open() {
    // The pointer is null until AddControllers has run; an opening before that sets no title.
    if (_topLabel != nullptr) _topLabel->Set(TitleIcon, TitleKey);
}

} // namespace Ui::Arena
