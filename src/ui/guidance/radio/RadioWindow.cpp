/*
 * Builds the radio window's set of panels and titles it on opening: AddControllers keeps the label
 * panel it adds, and Open later writes the icon and caption to it.
 */
#include "ui/guidance/radio/RadioWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioPresenters.h"

namespace Ui::Radio {

void RadioWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<RadioPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
}

void RadioWindow::Open() {
    _presenter.OnResetAnalytics.Fire();
    // Still null if AddControllers has not run; the window then opens untitled, though the reset
    // above has already fired.
    if (_topLabel != nullptr) _topLabel->Set(TitleIcon, TitleKey);
}

} // namespace Ui::Radio
