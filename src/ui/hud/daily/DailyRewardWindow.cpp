/*
 * Assembles the daily reward window from five panels. One Open sets the icon and title of the top
 * label, the other passes the message on to the reward panel. AddControllers fills the two
 * pointers they use, and until it has run either Open does nothing.
 */
#include "ui/hud/daily/DailyRewardWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/daily/DailyRewardPanel.h"

namespace Ui {

void DailyRewardWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    _panel = &AddController<DailyRewards::DailyRewardPanel>();
}

void DailyRewardWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TitleIcon, TitleKey);
}

void DailyRewardWindow::Open(DeferredMessageEntity* const& message) {
    if (_panel != nullptr) _panel->Open(message);
}

} // namespace Ui
