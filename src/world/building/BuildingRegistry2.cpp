// Base building's interface, as the scenes bind it: the catalogue, its panels and the building mode's
// presenters.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuModel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionModel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchPanel.h"
#include "world/building/ui/BuildingTouchPanelModel.h"
#include "world/building/ui/BuildingTouchStates.h"
#include "world/building/ui/BuildingUnlockSystems.h"
#include "world/building/ui/BuildingVisibleController.h"
#include "world/building/ui/BuildingWindow.h"
#include "world/building/ui/SelectBuildingBehaviour.h"

namespace Registries {

void RegisterBuilding2(Composition::Registry& registry) {
    registry.Add<Ecs::Building::Ui::BuildingAmountController>("BuildingAmountController");
    registry.Add<Ecs::Building::Ui::BuildingListPresenter>("BuildingListPresenter");
    registry.Add<Ecs::Building::Ui::BuildingConstructionItemsDataBuilder>("BuildingConstructionItemsDataBuilder");
    registry.Add<Ecs::Building::Ui::BuildingConstructionPanelModel>("BuildingConstructionPanelModel");
    registry.Add<Ecs::Building::Ui::BuildingVisibleController>("BuildingVisibleController");
    registry.Add<Ecs::Building::Ui::BuildingConstructionPanelPresenter>("BuildingConstructionPanelPresenter");
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator>("BuildingConstructionScrollRectMediator");
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator::Factory>(
        "BuildingConstructionScrollRectMediator.Factory");
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator::Pool>(
        "BuildingConstructionScrollRectMediator.Pool");
    registry.Add<Ecs::Building::Ui::BuildingItemButtonView>("BuildingItemButtonView");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingConstructionPanel>(registry, "BuildingConstructionPanel");
    registry.Add<Ecs::Building::Ui::BuildingFilterButtonBehaviour>("BuildingFilterButtonBehaviour");
    registry.Add<Ecs::Building::Ui::BuildingFilterFactory>("BuildingFilterPanel.BuildingFilterFactory");
    registry.Add<Ecs::Building::Ui::BuildingFilterPool>("BuildingFilterPanel.BuildingFilterPool");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingFilterPanel>(registry, "BuildingFilterPanel");
    registry.Add<Ecs::Building::Ui::SelectBuildingBehaviour>("SelectBuildingBehaviour");
    registry.Add<Ecs::Building::IncreaseLevelSetOpenedBuildingsSystem>("IncreaseLevelSetOpenedBuildingsSystem");
    registry.Add<Ecs::Building::ChangeExperienceSetOpenedBlueprintsSystem>("ChangeExperienceSetOpenedBlueprintsSystem");
    registry.Add<Ecs::Building::ChangeExperienceSetOpenedFiltersSystem>("ChangeExperienceSetOpenedFiltersSystem");
    registry.Add<Ecs::Building::Ui::BuildingFilterPresenter>("BuildingFilterPresenter");
    registry.Add<Ecs::Building::Ui::BuildingUpgradeController>("BuildingUpgradeController");
    registry.Add<Ecs::Building::Ui::BuildingDescriptionPresenter>("BuildingDescriptionPresenter");
    registry.Add<Ecs::Building::Ui::BuildingContextMenuPresenter>("BuildingContextMenuPresenter");
    registry.Add<Ecs::Building::Ui::BuildingContextMenuModel>("BuildingContextMenuModel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingContextMenuPanel>(registry, "BuildingContextMenuPanel");
    registry.Add<Buildings::Ui::BuildingWindow>("BuildingWindow");
    registry.Add<Ecs::Building::Ui::BuildingMessagePanelPresenter>("BuildingMessagePanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingMessagePanel>(registry, "BuildingMessagePanel");
    registry.Add<Ecs::Building::Ui::BuildingCurrencyPanelPresenter>("BuildingCurrencyPanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingCurrencyPanel>(registry, "BuildingCurrencyPanel");
    registry.Add<Ecs::Building::Ui::BuildingExitPanelPresenter>("BuildingExitPanelPresenter");
    registry.Add<Ecs::Building::Ui::BuildingExitPanelModel>("BuildingExitPanelModel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingExitPanel>(registry, "BuildingExitPanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingDefencePanel>(registry, "BuildingDefencePanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingLayerPanel>(registry, "BuildingLayerPanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingTouchPanel>(registry, "BuildingTouchPanel");
    registry.Add<Ecs::Building::Ui::BuildingTouchPanelModel>("BuildingTouchPanelModel");
    registry.Add<Ecs::Building::Ui::BuildingTouchFsm>("BuildingTouchFsm");
    registry.Add<Ecs::Building::Ui::NoneBuildingTouchState>("NoneBuildingTouchState");
    registry.Add<Ecs::Building::Ui::MoveConstructionBuildingTouchState>("MoveConstructionBuildingTouchState");
    registry.Add<Ecs::Building::Ui::MoveCameraBuildingTouchState>("MoveCameraBuildingTouchState");
    registry.Add<Ecs::Building::Ui::BuildingDescriptionModel>("BuildingDescriptionModel");
    registry.Add<Ecs::Building::Ui::BuildingConstructionListenerSystem>("BuildingConstructionListenerSystem");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingDescriptionPanel>(registry, "BuildingDescriptionPanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingRecipesPanel>(registry, "BuildingRecipesPanel");
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem>("BuildingRecipeItem");
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem::Factory>("BuildingRecipeItem.Factory");
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem::Pool>("BuildingRecipeItem.Pool");
    registry.Add<Ecs::Building::Ui::BuildingStructurePreviewItemView>("BuildingStructurePreviewItemView");
}

} // namespace Registries
