// Base building's interface besides its panels, as the scenes bind it: the catalogue, the amount and
// visibility controllers, the touch states and the building mode's presenters.

#include "platform/di/catalog/Registration.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingTouchPanelModel.h"
#include "world/building/ui/BuildingTouchStates.h"
#include "world/building/ui/BuildingUnlockSystems.h"
#include "world/building/ui/BuildingVisibleController.h"
#include "world/building/ui/BuildingWindow.h"
#include "world/building/ui/SelectBuildingBehaviour.h"

namespace Registries {

// Supplies the other half of several panels that RegisterBuilding2 adds: the construction and
// touch panels' models, and the filter, context menu and description presenters. All entries use
// registry.Add, as none of them is registered as a panel. The order of the two functions is up to
// their caller.
void RegisterBuilding4(Composition::Registry& registry) {
    registry.Add<Ecs::Building::Ui::BuildingAmountController>("BuildingAmountController");
    registry.Add<Ecs::Building::Ui::BuildingListPresenter>("BuildingListPresenter");
    registry.Add<Ecs::Building::Ui::BuildingConstructionItemsDataBuilder>("BuildingConstructionItemsDataBuilder");
    registry.Add<Ecs::Building::Ui::BuildingConstructionPanelModel>("BuildingConstructionPanelModel");
    registry.Add<Ecs::Building::Ui::BuildingVisibleController>("BuildingVisibleController");
    registry.Add<Ecs::Building::Ui::SelectBuildingBehaviour>("SelectBuildingBehaviour");
    // These three systems sit in Ecs::Building, not in its Ui namespace like their neighbours; one
    // is named for a change of level, the other two for a change of experience.
    registry.Add<Ecs::Building::IncreaseLevelSetOpenedBuildingsSystem>("IncreaseLevelSetOpenedBuildingsSystem");
    registry.Add<Ecs::Building::ChangeExperienceSetOpenedBlueprintsSystem>("ChangeExperienceSetOpenedBlueprintsSystem");
    registry.Add<Ecs::Building::ChangeExperienceSetOpenedFiltersSystem>("ChangeExperienceSetOpenedFiltersSystem");
    registry.Add<Ecs::Building::Ui::BuildingFilterPresenter>("BuildingFilterPresenter");
    registry.Add<Ecs::Building::Ui::BuildingUpgradeController>("BuildingUpgradeController");
    registry.Add<Ecs::Building::Ui::BuildingDescriptionPresenter>("BuildingDescriptionPresenter");
    registry.Add<Ecs::Building::Ui::BuildingContextMenuPresenter>("BuildingContextMenuPresenter");
    // The one type here from the Buildings::Ui namespace, in the plural and outside Ecs. Its key,
    // BuildingWindow, gives no hint of that.
    registry.Add<Buildings::Ui::BuildingWindow>("BuildingWindow");
    registry.Add<Ecs::Building::Ui::BuildingTouchPanelModel>("BuildingTouchPanelModel");
    // The state machine and its three states are separate entries. A further touch state needs a
    // line of its own here as well as its class, since nothing in this list derives the states
    // from the machine.
    registry.Add<Ecs::Building::Ui::BuildingTouchFsm>("BuildingTouchFsm");
    registry.Add<Ecs::Building::Ui::NoneBuildingTouchState>("NoneBuildingTouchState");
    registry.Add<Ecs::Building::Ui::MoveConstructionBuildingTouchState>("MoveConstructionBuildingTouchState");
    registry.Add<Ecs::Building::Ui::MoveCameraBuildingTouchState>("MoveCameraBuildingTouchState");
}

} // namespace Registries
