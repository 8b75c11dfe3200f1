// The stations' interface, as the installers bind it: the blueprints and their tracking. The station
// windows and the upgrade, crate and filter panels register in StationUiRegistry2.cpp and
// StationUiRegistry3.cpp, so no one unit compiles all three.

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
#include "ui/stations/TrackingSave.h"

namespace Registries {

// Adds the blueprint screens' classes to the registry, each under a string key. The key is the
// class name without its namespace, with a dot before a nested class, and no key is repeated
// within this function. The compiler does not tie a key to its class: a renamed class still builds
// with its old key, so whatever looks the key up has to be changed by hand.
void RegisterStationUi(Composition::Registry& registry) {
    registry.Add<Stations::Ui::BlueprintCraftModel>("BlueprintCraftModel");
    registry.Add<Stations::Ui::BlueprintCraftPresenter>("BlueprintCraftPresenter");
    // The two panels of this group, this one and BlueprintsPanel, go through AddPanel instead of
    // the registry's own Add; their models and presenters are plain rows.
    Tarvesk::Windows::AddPanel<Stations::Ui::BlueprintCraftPanel>(registry, "BlueprintCraftPanel");
    registry.Add<Ecs::Analytics::CraftAnalytics>("CraftAnalytics");
    registry.Add<Stations::Ui::BlueprintsPanelModel>("BlueprintsPanelModel");
    registry.Add<Stations::Ui::BlueprintsPanelPresenter>("BlueprintsPanelPresenter");
    registry.Add<Stations::Ui::BlueprintsProviderModel>("BlueprintsProviderModel");
    registry.Add<Stations::Ui::BlueprintsProviderPresenter>("BlueprintsProviderPresenter");
    Tarvesk::Windows::AddPanel<Stations::Ui::BlueprintsPanel>(registry, "BlueprintsPanel");
    registry.Add<Stations::Ui::BlueprintsScrollRectMediator>("BlueprintsScrollRectMediator");
    registry.Add<Stations::Ui::BlueprintCraftButtonDrawer>("BlueprintCraftButtonDrawer");
    // The drawer and its factory are separate rows: "BlueprintCraftButtonDrawer" is the drawer
    // itself and "BlueprintCraftButtonDrawer.Factory" the class nested in it.
    registry.Add<Stations::Ui::BlueprintCraftButtonDrawer::Factory>("BlueprintCraftButtonDrawer.Factory");
    registry.Add<Stations::Ui::BlueprintCraftButtonView>("BlueprintCraftButtonView");
    // This window is in the global Ui::Blueprints, not in Stations::Ui. Plain Ui reaches it
    // because this function is in Registries, outside Stations.
    registry.Add<Ui::Blueprints::BlueprintsWindow>("BlueprintsWindow");
    // StationUiInstallables.h uses this same key for NoBlueprintTrackingProcessor, so the key
    // alone does not tell which of the two classes is meant.
    registry.Add<Stations::Ui::BlueprintTrackingProcessor>("BlueprintTrackingProcessor");
    // Seven drawers, one to a kind of blueprint, with upgrades apart from their base kind: cloth
    // and weapon have two rows each, while mod, consumable and tool have one.
    registry.Add<Stations::Ui::ClothBlueprintDrawer>("ClothBlueprintDrawer");
    registry.Add<Stations::Ui::ModBlueprintDrawer>("ModBlueprintDrawer");
    registry.Add<Stations::Ui::WeaponUpgradeBlueprintDrawer>("WeaponUpgradeBlueprintDrawer");
    registry.Add<Stations::Ui::WeaponBlueprintDrawer>("WeaponBlueprintDrawer");
    registry.Add<Stations::Ui::ConsumableBlueprintDrawer>("ConsumableBlueprintDrawer");
    registry.Add<Stations::Ui::ToolBlueprintDrawer>("ToolBlueprintDrawer");
    registry.Add<Stations::Ui::ClothUpgradeBlueprintDrawer>("ClothUpgradeBlueprintDrawer");
    registry.Add<Stations::Ui::BlueprintParameterDrawerProvider>("BlueprintParameterDrawerProvider");
    registry.Add<Stations::Ui::WhereToFindParameterDrawerProvider>("WhereToFindParameterDrawerProvider");
    registry.Add<Stations::Ui::TrackingSaveProcessor>("TrackingSaveProcessor");
    registry.Add<Stations::Ui::TrackingLoadProcessor>("TrackingLoadProcessor");
}

} // namespace Registries
