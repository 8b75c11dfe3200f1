#pragma once

// The structures' bindable classes: the plan's loading, the structure builder, the change listeners
// and the transform sync. The composition includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"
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
