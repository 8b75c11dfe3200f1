// The stations' upgrade and build windows and their filter panel, as the installers bind them (the
// other station windows and panels are StationUiRegistry4's and 5's, so no one unit instantiates them
// all).

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/FilterPanelPresenter.h"
#include "ui/stations/StationUpgradeStartupWindow.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "ui/stations/UpgradeItemWindow.h"

namespace Registries {

void RegisterStationUi3(Composition::Registry& registry) {
    registry.Add<Ui::StationUpgrade::StationUpgradeStartupWindow>("StationUpgradeStartupWindow");
    registry.Add<Stations::Ui::FilterPanelPresenter>("FilterPanelPresenter");
    Tarvesk::Windows::AddPanel<Stations::Ui::FilterPanel>(registry, "FilterPanel");
    registry.Add<Stations::Ui::FilterPanelModel>("FilterPanelModel");
    registry.Add<Stations::Ui::FilterPool>("FilterPool");
    registry.Add<Stations::Ui::FilterFactory>("FilterFactory");
    registry.Add<Stations::Ui::UpgradeItemPanelPresenter>("UpgradeItemPanelPresenter");
    registry.Add<Stations::Ui::UpgradeItemPanelModel>("UpgradeItemPanelModel");
    // The trade reporters' row: bound once for the run, as the other trade reporters are.
    registry.Add<Ecs::Analytics::UpgradeItemAnalytics>("ItemUpgradeAnalytics");
    registry.Add<Stations::Ui::UpgradeItemWindow>("UpgradeItemWindow");
    Tarvesk::Windows::AddPanel<Stations::Ui::UpgradeItemPanel>(registry, "UpgradeItemPanel");
}

} // namespace Registries
