#pragma once

// The structures' bindable classes: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync. The
// composition includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"
#include "world/structures/actions/StructureActionsBuilder.h"
#include "world/structures/destruction/StructureDestroyedSystems.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/SetStationLevelBuildingSystem.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/UpdateStructureComponents.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"

VARNHOLT_INSTALLABLE("OnPlanLoadedSignalHandler", Ecs::Structures::OnPlanLoadedSignalHandler);
VARNHOLT_INSTALLABLE("PlanInitializer", Ecs::Structures::PlanInitializer);
VARNHOLT_INSTALLABLE("PlanObjectInitializerFacade", Ecs::Structures::PlanObjectInitializerFacade);
VARNHOLT_INSTALLABLE("StructureBehaviourPlanObjectInitializer",
                     Ecs::Structures::StructureBehaviourPlanObjectInitializer);
VARNHOLT_INSTALLABLE("PlanPrefabFactory", Ecs::Structures::PlanPrefabFactory);
VARNHOLT_INSTALLABLE("PlanPresetProvider", Ecs::Structures::PlanPresetProvider);
VARNHOLT_INSTALLABLE("StructureActionsBuilder", Ecs::Structures::StructureActionsBuilder);
VARNHOLT_INSTALLABLE("LocationContainerPresetProvider", Ecs::Structures::LocationContainerPresetProvider);
VARNHOLT_INSTALLABLE("StructureBuilder", Ecs::Structures::StructureBuilder);
VARNHOLT_INSTALLABLE("UpdateStructureEntitiesCommand", Ecs::Structures::UpdateStructureEntitiesCommand);
VARNHOLT_INSTALLABLE("UpdateStructureComponentsStrategy", Ecs::Structures::UpdateStructureComponentsStrategy);
VARNHOLT_INSTALLABLE("UpdateStructureComponentsAfterInitializePrefabSystem",
                     Ecs::Structures::UpdateStructureComponentsAfterInitializePrefabSystem);
VARNHOLT_INSTALLABLE("OnBooleanChangedStructureSystem", Ecs::Structures::OnBooleanChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnFloatChangedStructureSystem", Ecs::Structures::OnFloatChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnOperateChangedStructureSystem", Ecs::Structures::OnOperateChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnParentChangedStructureSystem", Ecs::Structures::OnParentChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnRotationChangedStructureSystem", Ecs::Structures::OnRotationChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnStructureStateChangedStructureSystem", Ecs::Structures::OnStructureStateChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnTransformChangedSystem", Ecs::Structures::OnTransformChangedSystem);
VARNHOLT_INSTALLABLE("OnSynchronizationStructureSystem", Ecs::Structures::OnSynchronizationStructureSystem);
VARNHOLT_INSTALLABLE("SynchronizeGameTransformSystem", Ecs::Structures::SynchronizeGameTransformSystem);
VARNHOLT_INSTALLABLE("RegularPresetSubProvider", Ecs::Structures::RegularPresetSubProvider);
VARNHOLT_INSTALLABLE("PresetsProviderStrategy", Ecs::Structures::PresetsProviderStrategy);
VARNHOLT_INSTALLABLE("SetStationLevelBuildingSystem", Ecs::Structures::SetStationLevelBuildingSystem);
VARNHOLT_INSTALLABLE("OperateGameSystem", Ecs::Structures::OperateGameSystem);
VARNHOLT_INSTALLABLE("OperateSystem", Ecs::Structures::OperateSystem);
VARNHOLT_INSTALLABLE("BuildSystem", Ecs::Structures::BuildSystem);
VARNHOLT_INSTALLABLE("BlockedSystem", Ecs::Structures::BlockedSystem);
VARNHOLT_INSTALLABLE("LockedSystem", Ecs::Structures::LockedSystem);
VARNHOLT_INSTALLABLE("RecalculateActionPositionOnOffsetChangedSystem",
                     Ecs::Structures::RecalculateActionPositionOnOffsetChangedSystem);
VARNHOLT_INSTALLABLE("StructureDestroyedSystem", Ecs::Structures::StructureDestroyedSystem);
VARNHOLT_INSTALLABLE("ActionsDestroyedSystem", Ecs::Structures::ActionsDestroyedSystem);
VARNHOLT_INSTALLABLE("StructureFinallyDestroyedSystem", Ecs::Structures::StructureFinallyDestroyedSystem);
VARNHOLT_INSTALLABLE("WorldIconsPanelPresenter", Ui::WorldIcons::WorldIconsPanelPresenter);
