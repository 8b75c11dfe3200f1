// Base building, as the scenes bind it: the catalogue and the piece templates, the building world,
// placement validity, the piece factory and the base's limits.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/BuildingPlanInitializers.h"
#include "world/building/placement/BuildingResourcesChecker.h"
#include "world/building/placement/BuildingValiditySystems.h"
#include "world/building/placement/BuildingWorldSystems.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/CreateStructureBuildingSystems.h"
#include "world/building/placement/PlanBuildingSave.h"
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
#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/BuildingNavigationSystems.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/BuildingRepresentationSystems.h"
#include "world/building/views/BuildingSaveProcessors.h"
#include "world/building/views/BuildingStructureSaveSystems.h"
#include "world/building/views/BuildingViewSystems.h"
#include "world/building/views/DynamicMeshBuildingFactory.h"
#include "world/building/views/GridDrawingSystem.h"
#include "world/building/views/RemoveStructureBuildingCommand.h"
#include "world/building/views/SelectionFrameBuildingSystem.h"
#include "world/building/views/StationVisibleSystem.h"
#include "world/building/views/WallMeshes.h"

namespace Registries {

void RegisterBuilding(Composition::Registry& registry) {
    registry.Add<Ecs::Building::BuildingsDatabaseAsset>("BuildingsDatabaseAsset");
    registry.Add<Ecs::Building::BuildingPrefabsDatabase>("BuildingPrefabsDatabase");
    registry.Add<Ecs::Building::InitializeBuildingSystem>("InitializeBuildingSystem");
    registry.Add<Ecs::Building::BaseInitializeBuildingSystem>("BaseInitializeBuildingSystem");
    registry.Add<Ecs::Building::RestoreMaterialWhenDeselectedBuildingSystem>(
        "RestoreMaterialWhenDeselectedBuildingSystem");
    registry.Add<Ecs::Building::SwitchWallRepresentationBuildingSystem>("SwitchWallRepresentationBuildingSystem");
    registry.Add<Ecs::Building::SwitchAllRepresentationBuildingSystem>("SwitchAllRepresentationBuildingSystem");
    registry.Add<Ecs::Building::CheckCollisionBuildingSystem>("CheckCollisionBuildingSystem");
    registry.Add<Ecs::Building::CheckResourcesBuildingSystem>("CheckResourcesBuildingSystem");
    registry.Add<Ecs::Building::BuildingResourcesChecker>("BuildingResourcesChecker");
    registry.Add<Ecs::Building::BuildingFactory>("BuildingFactory");
    registry.Add<Ecs::Building::DynamicMeshBuildingFactory>("DynamicMeshBuildingFactory");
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
    registry.Add<Ecs::Building::ShowDynamicMeshWhenSelectedBuildingSystem>("ShowDynamicMeshWhenSelectedBuildingSystem");
    registry.Add<Ecs::Building::ChangeColorWhenNotPassedBuildingSystem>("ChangeColorWhenNotPassedBuildingSystem");
    registry.Add<Ecs::Building::CameraFocusBuildingSystem>("CameraFocusBuildingSystem");
    registry.Add<Ecs::Building::BuildingParticlesBehaviour>("BuildingParticlesBehaviour");
    registry.Add<Ecs::Building::BurstParticlesBuildingSystem>("BurstParticlesBuildingSystem");
    registry.Add<Ecs::Building::BuildingGridBehaviour>("BuildingGridBehaviour");
    registry.Add<Ecs::Building::GridDrawingSystem>("GridDrawingSystem");
    registry.Add<Ecs::Building::Ui::SelectBuildingBehaviour>("SelectBuildingBehaviour");
    registry.Add<Ecs::Building::SelectionFrameBuildingSystem>("SelectionFrameBuildingSystem");
    registry.Add<Ecs::Building::StationVisibleSystem>("StationVisibleSystem");
    registry.Add<Ecs::Building::BuildingBehaviourPlanObjectInitializer>("BuildingBehaviourPlanObjectInitializer");
    registry.Add<Ecs::Building::BuildingInitializer>("BuildingInitializer");
    registry.Add<Ecs::Building::PlanBuildingInitializer>("PlanBuildingInitializer");
    registry.Add<Ecs::Building::PlanBuildingSave>("PlanBuildingSave");
    registry.Add<Ecs::Building::RaidPresetSave>("RaidPresetSave");
    registry.Add<Ecs::Building::BuildingModeModel>("BuildingModeModel");
    registry.Add<Ecs::Building::RefreshContextPanelAfterChangeCursorSystem>(
        "RefreshContextPanelAfterChangeCursorSystem");
    registry.Add<Ecs::Building::ApplyBuildingProvider>("ApplyBuildingProvider");
    registry.Add<Ecs::Building::ConsumeItemWhenApplyCommand>("ConsumeItemWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeMoneyWhenApplyCommand>("ConsumeMoneyWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeResourcesWhenApplyCommand>("ConsumeResourcesWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeResourcesWhenUpgradeCommand>("ConsumeResourcesWhenUpgradeCommand");
    registry.Add<Ecs::Building::CreateNextBuildingWhenApplyCommand>("CreateNextBuildingWhenApplyCommand");
    registry.Add<Ecs::Building::ReturnInInventoryCommand>("ReturnInInventoryCommand");
    registry.Add<Ecs::Building::ReturnResourcesCommand>("ReturnResourcesCommand");
    registry.Add<Ecs::Building::BuildingSaveCommand>("BuildingSaveCommand");
    registry.Add<Ecs::Building::CreateBuildingStatisticsCommand>("CreateBuildingStatisticsCommand");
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
    registry.Add<Ecs::Building::CreateStructureBuildingSystem>("CreateStructureBuildingSystem");
    registry.Add<Ecs::Building::CreateStructureFromFurnitureBuildingSystem>(
        "CreateStructureFromFurnitureBuildingSystem");
    registry.Add<Ecs::Building::BuildingLocationSaveProcessor>("BuildingLocationSaveProcessor");
    registry.Add<Ecs::Building::BuildingLoadProcessor>("BuildingLoadProcessor");
    registry.Add<Ecs::Building::RemoveStructureBuildingCommand>("RemoveStructureBuildingCommand");
    registry.Add<Ecs::Building::BuildingStructureLoadSystem>("BuildingStructureLoadSystem");
    registry.Add<Ecs::Building::BuildingsDefaultPositionLoadSystem>("BuildingsDefaultPositionLoadSystem");
    registry.Add<Ecs::Building::BuildingsDefaultPositionSaveSystem>("BuildingsDefaultPositionSaveSystem");
    registry.Add<Ecs::Building::BuildingsPreviousPositionLoadSystem>("BuildingsPreviousPositionLoadSystem");
    registry.Add<Ecs::Building::DynamicWallCenterBuilder>("DynamicWallCenterBuilder");
    registry.Add<Ecs::Building::DynamicMeshListDatabase>("DynamicMeshListDatabase");
    registry.Add<Ecs::Building::MeshRendererBehaviour>("MeshRendererBehaviour");
    registry.Add<Ecs::Building::MeshFactory>("MeshFactory");
    registry.Add<Ecs::Building::MeshRendererBehaviourFactory>("MeshRendererBehaviourFactory");
    registry.Add<Ecs::Building::BuildingDrawer>("BuildingDrawer");
    registry.Add<Ecs::Building::MeshBuilderSystem>("MeshBuilderSystem");
    registry.Add<Ecs::Building::DestroyMeshCommand>("DestroyMeshCommand");
    registry.Add<Ecs::Building::SynchronizeTransformSystem>("SynchronizeTransformSystem");
    registry.Add<Ecs::Building::SynchronizeStructureTransformSystem>("SynchronizeStructureTransformSystem");
    registry.Add<Ecs::Building::UpdateLocalPositionByStateSystem>("UpdateLocalPositionByStateSystem");
    registry.Add<Ecs::Building::BuildingDestroySystem>("BuildingDestroySystem");
    registry.Add<Ecs::Building::PushDoorAwaySystem>("PushDoorAwaySystem");
    registry.Add<Ecs::Building::AnimateDoorSystem>("AnimateDoorSystem");
    registry.Add<Ecs::Building::DelayedUpdateNavmeshSystem>("DelayedUpdateNavmeshSystem");
    registry.Add<Ecs::Building::SwitchActiveBuildingNavmeshCutSystem>("SwitchActiveBuildingNavmeshCutSystem");
    registry.Add<Ecs::Building::UpdateNavmeshAfterLoadBuildingsLoadedListener>(
        "UpdateNavmeshAfterLoadBuildingsLoadedListener");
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
