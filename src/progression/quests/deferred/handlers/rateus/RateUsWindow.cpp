/*
 * Fills the prompt's window with two controllers, the background added first and the panel with
 * the stars second.
 */
#include "progression/quests/deferred/handlers/rateus/RateUsWindow.h"

#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::RateUs {

void RateUsWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<RateUsPanel>();
}

} // namespace Ui::RateUs
