#include "items/use/BlueprintsWindow.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/BlueprintCraftModel.h"
#include "ui/stations/BlueprintCraftPanel.h"
#include "ui/stations/BlueprintElement.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "ui/stations/BlueprintTracking.h"
#include "ui/stations/BlueprintsPanel.h"
#include "ui/stations/BlueprintsPanelModels.h"
#include "ui/stations/BonusSetDrawer.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelSystems.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/StationUpgradeWindow.h"
#include "ui/stations/StationWindow.h"
#include "ui/stations/TrackingSave.h"
#include "ui/stations/UniqueStationWindow.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "ui/stations/UpgradeItemWindow.h"
#include "ui/stations/UpgradeStationCellDrawer.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"

namespace Registries {

void RegisterStationUi(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::ClearStationPanelSystem>("ClearStationPanelSystem");
    registry.Add<Stations::Ui::BlueprintCraftModel>("BlueprintCraftModel");
    registry.Add<Stations::Ui::BlueprintCraftPresenter>("BlueprintCraftPresenter");
    Tarvesk::Windows::AddPanel<Stations::Ui::BlueprintCraftPanel>(registry, "BlueprintCraftPanel");
    registry.Add<Stations::Ui::CraftAnalytics>("CraftAnalytics");
    registry.Add<Stations::Ui::BlueprintsPanelModel>("BlueprintsPanelModel");
    registry.Add<Stations::Ui::BlueprintsPanelPresenter>("BlueprintsPanelPresenter");
    registry.Add<Stations::Ui::BlueprintsProviderModel>("BlueprintsProviderModel");
    registry.Add<Stations::Ui::BlueprintsProviderPresenter>("BlueprintsProviderPresenter");
    registry.Add<Stations::Ui::FilterPanelPresenter>("FilterPanelPresenter");
    Tarvesk::Windows::AddPanel<Stations::Ui::FilterPanel>(registry, "FilterPanel");
    registry.Add<Stations::Ui::FilterPanelModel>("FilterPanelModel");
    registry.Add<Stations::Ui::FilterPool>("FilterPool");
    registry.Add<Stations::Ui::FilterFactory>("FilterFactory");
    Tarvesk::Windows::AddPanel<Stations::Ui::BlueprintsPanel>(registry, "BlueprintsPanel");
    registry.Add<Stations::Ui::BlueprintsScrollRectMediator>("BlueprintsScrollRectMediator");
    registry.Add<Stations::Ui::BlueprintCraftButtonDrawer>("BlueprintCraftButtonDrawer");
    registry.Add<Stations::Ui::BlueprintCraftButtonDrawer::Factory>("BlueprintCraftButtonDrawer.Factory");
    registry.Add<Stations::Ui::BlueprintCraftButtonView>("BlueprintCraftButtonView");
    registry.Add<Ui::Blueprints::BlueprintsWindow>("BlueprintsWindow");
    registry.Add<Stations::Ui::UpgradeItemPanelPresenter>("UpgradeItemPanelPresenter");
    registry.Add<Stations::Ui::UpgradeItemPanelModel>("UpgradeItemPanelModel");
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
    registry.Add<Stations::Ui::IngredientPool>("IngredientPool");
    registry.Add<Stations::Ui::IngredientsFactory>("IngredientsFactory");
    registry.Add<Ecs::Building::Ui::DuderoIngredientBehaviour>("DuderoIngredientBehaviour");
    registry.Add<Ecs::Duderos::Npc::StationForceUpdateSystem>("StationForceUpdateSystem");
    registry.Add<Stations::Ui::StationPanelPresenter>("StationPanelPresenter");
    registry.Add<Ecs::Duderos::UpdateStationPanelSystem>("UpdateStationPanelSystem");
    registry.Add<Stations::Ui::WhereToFindPanelPresenter>("WhereToFindPanelPresenter");
    registry.Add<Stations::Ui::StationWindow>("StationWindow");
    registry.Add<Stations::Ui::StationUpgradeWindow>("StationUpgradeWindow");
    registry.Add<Stations::Ui::StationAdditionalSlotProcessor>("StationAdditionalSlotProcessor");
    Tarvesk::Windows::AddPanel<Stations::Ui::StationAdditionalSlotPanel>(registry, "StationAdditionalSlotPanel");
    registry.Add<Stations::Ui::StationAdditionalSlotWindow>("StationAdditionalSlotWindow");
    Tarvesk::Windows::AddPanel<Stations::Ui::UniqueStationPanel>(registry, "UniqueStationPanel");
    registry.Add<Stations::Ui::UniqueStationPanelListener>("UniqueStationPanelListener");
    registry.Add<Stations::Ui::UniqueStationPanelPresenter>("UniqueStationPanelPresenter");
    registry.Add<Stations::Ui::UniqueStationWindow>("UniqueStationWindow");
    Tarvesk::Windows::AddPanel<Stations::Ui::StationPanel>(registry, "StationPanel");
    registry.Add<Stations::Ui::StationPanelListener>("StationPanelListener");
    registry.Add<Stations::Ui::StationPanelProcessor>("StationPanelProcessor");
    registry.Add<Stations::Ui::StationUpgradeController>("StationUpgradeController");
    Tarvesk::Windows::AddPanel<Stations::Ui::UpgradeStationPanel>(registry, "UpgradeStationPanel");
    registry.Add<Stations::Ui::UpgradeStationPanelPresenter>("UpgradeStationPanelPresenter");
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Factory>("UpgradeStationCellDrawer.Factory");
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Pool>("UpgradeStationCellDrawer.Pool");
    registry.Add<Stations::Ui::StationBlueprintListPanel>("StationBlueprintListPanel");
    registry.Add<Stations::Ui::StationBlueprintPanel>("StationBlueprintPanel");
    registry.Add<Stations::Ui::StationBlueprintTilePanel::Factory>("StationBlueprintTilePanel.Factory");
    registry.Add<Stations::Ui::StationBlueprintLevelPanel::Factory>("StationBlueprintLevelPanel.Factory");
    registry.Add<Stations::Ui::StationBlueprintTilePanelView>("StationBlueprintTilePanelView");
    registry.Add<Stations::Ui::BlueprintButtonBehaviour>("BlueprintButtonBehaviour");
    registry.Add<Stations::Ui::StationBlueprintLevelPanelView>("StationBlueprintLevelPanelView");
    registry.Add<Stations::Ui::StationBlueprintQueuePanel>("StationBlueprintQueuePanel");
    registry.Add<Stations::Ui::BlueprintTrackingProcessor>("BlueprintTrackingProcessor");
    registry.Add<Stations::Ui::StationBlueprintTilePanel>("StationBlueprintTilePanel");
    registry.Add<Stations::Ui::StationBlueprintLevelPanel>("StationBlueprintLevelPanel");
    registry.Add<Stations::Ui::ChestStationWindow>("ChestStationWindow");
    registry.Add<Stations::Ui::CorpseLootWindow>("CorpseLootWindow");
    registry.Add<Stations::Ui::CrateWindow>("CrateWindow");
    registry.Add<Stations::Ui::ClothBlueprintDrawer>("ClothBlueprintDrawer");
    registry.Add<Stations::Ui::ModBlueprintDrawer>("ModBlueprintDrawer");
    registry.Add<Stations::Ui::WeaponUpgradeBlueprintDrawer>("WeaponUpgradeBlueprintDrawer");
    registry.Add<Stations::Ui::WeaponBlueprintDrawer>("WeaponBlueprintDrawer");
    registry.Add<Stations::Ui::ConsumableBlueprintDrawer>("ConsumableBlueprintDrawer");
    registry.Add<Stations::Ui::ToolBlueprintDrawer>("ToolBlueprintDrawer");
    registry.Add<Stations::Ui::ClothUpgradeBlueprintDrawer>("ClothUpgradeBlueprintDrawer");
    registry.Add<Stations::Ui::BlueprintParameterDrawerProvider>("BlueprintParameterDrawerProvider");
    registry.Add<Stations::Ui::WhereToFindParameterDrawerProvider>("WhereToFindParameterDrawerProvider");
    registry.Add<Stations::Ui::BonusSetDrawer>("BonusSetDrawer");
    registry.Add<Stations::Ui::TrackingSaveProcessor>("TrackingSaveProcessor");
    registry.Add<Stations::Ui::TrackingLoadProcessor>("TrackingLoadProcessor");
}

} // namespace Registries
