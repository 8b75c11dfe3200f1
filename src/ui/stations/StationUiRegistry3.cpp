// The stations' upgrade, build, chest, crate and unique windows, and their filter and ingredient
// panels, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/BonusSetDrawer.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/DrawingPanelModel.h"
#include "ui/stations/DrawingWindow.h"
#include "ui/stations/DuderoIngredient.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/FilterPanelPresenter.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/StationUpgradeStartupWindow.h"
#include "ui/stations/UniqueStationWindow.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "ui/stations/UpgradeItemWindow.h"
#include "ui/stations/UpgradeStationCellDrawer.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"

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
    registry.Add<Ui::Inventory::MotorcycleStationPresenter>("MotorcycleStationPresenter");
    registry.Add<Ui::Inventory::MotorcycleStationModel>("MotorcycleStationModel");
    registry.Add<Ui::Inventory::MotorcycleStationWindow>("MotorcycleStationWindow");
    Tarvesk::Windows::AddPanel<Ui::Inventory::MotorcycleStationPanel>(registry, "MotorcycleStationPanel");
    Tarvesk::Windows::AddPanel<Stations::Ui::UpgradeItemPanel>(registry, "UpgradeItemPanel");
    registry.Add<Stations::Ui::BuildStationPanelPresenter>("BuildStationPanelPresenter");
    registry.Add<Stations::Ui::BuildStationPanelModel>("BuildStationPanelModel");
    Tarvesk::Windows::AddPanel<Stations::Ui::BuildStationPanel>(registry, "BuildStationPanel");
    registry.Add<Stations::Ui::BuildStationWindow>("BuildStationWindow");
    registry.Add<Stations::Ui::IngredientPanel>("IngredientPanel");
    registry.Add<Ecs::Building::Ui::DuderoIngredientBehaviour>("DuderoIngredientBehaviour");
    Tarvesk::Windows::AddPanel<Stations::Ui::UniqueStationPanel>(registry, "UniqueStationPanel");
    registry.Add<Stations::Ui::UniqueStationPanelListener>("UniqueStationPanelListener");
    registry.Add<Stations::Ui::UniqueStationPanelPresenter>("UniqueStationPanelPresenter");
    registry.Add<Stations::Ui::UniqueStationWindow>("UniqueStationWindow");
    Tarvesk::Windows::AddPanel<Stations::Ui::UpgradeStationPanel>(registry, "UpgradeStationPanel");
    registry.Add<Stations::Ui::UpgradeStationPanelPresenter>("UpgradeStationPanelPresenter");
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Factory>("UpgradeStationCellDrawer.Factory");
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Pool>("UpgradeStationCellDrawer.Pool");
    registry.Add<Stations::Ui::ChestStationWindow>("ChestStationWindow");
    registry.Add<Stations::Ui::CorpseLootWindow>("CorpseLootWindow");
    registry.Add<Stations::Ui::CrateWindow>("CrateWindow");
    registry.Add<Stations::Ui::BonusSetDrawer>("BonusSetDrawer");
    registry.Add<Ui::Drawings::DrawingItemParameterDrawerProvider>("DrawingItemParameterDrawerProvider");
    registry.Add<Ui::Drawings::DrawingWindow>("DrawingWindow");
    registry.Add<Ui::Drawings::DrawingPanelModel>("DrawingPanelModel");
    registry.Add<Ui::Drawings::DrawingsPurchaseProcessor>("DrawingsPurchaseProcessor");
    registry.Add<Ui::Drawings::DrawingPanelPresenter>("DrawingPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Drawings::DrawingPanel>(registry, "DrawingPanel");
}

} // namespace Registries
