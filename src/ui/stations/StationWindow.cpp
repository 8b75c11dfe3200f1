#include "ui/stations/StationWindow.h"

#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/stations/StationPanel.h"

namespace Stations::Ui {

// The window's element is built once; every show links it to the station it was opened on.
StationWindow::StationWindow(const StationScreenWindowNeeds& needs)
    : AStationScreenWindow(needs, "Station", "StationWindow", ELink::OnShow) {}

StationWindow::~StationWindow() = default;

// The temporary message panel joins the list when its panel exists.
void StationWindow::AddControllers() {
    AddTitle();
    _stationPanel = &AddStationPanel<StationPanel>();
    AddWallet();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void StationWindow::OpenPanel(StructureEntity& station) { _stationPanel->Open(station); }

} // namespace Stations::Ui
