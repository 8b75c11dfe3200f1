/*
 * Assembles the upgrade screen's controllers around an UpgradeStationPanel and passes the station
 * to that panel when the window opens.
 */
#include "ui/stations/StationUpgradeWindow.h"

#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"
#include "ui/stations/UpgradeStationPanel.h"

namespace Stations::Ui {

StationUpgradeWindow::StationUpgradeWindow(const StationScreenWindowNeeds& needs)
    : AStationScreenWindow(needs, "StationUpgrade", "StationUpgradeWindow", ELink::OnOpen) {}

StationUpgradeWindow::~StationUpgradeWindow() = default;

void StationUpgradeWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundBackPanel>();
    AddTitle();
    // OpenPanel dereferences this pointer, so the controllers must have been added before the
    // window is opened on a station.
    _panel = &AddStationPanel<UpgradeStationPanel>();
    AddWallet();
    AddController<::Ui::Organizers::BackButtonPanel>();
    AddController<::Ui::InventoryUi::TemporaryMessagePanel>();
}

// The station goes straight to the panel; the window stores nothing of it here.
void StationUpgradeWindow::OpenPanel(StructureEntity& station) { _panel->Open(station); }

} // namespace Stations::Ui
