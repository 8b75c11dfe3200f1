// The structures' bindable classes: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals,
// triggers, exits, structure animation, floors and rooms. The

#include "composition/catalog/Registration.h"
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"
#include "world/structures/actions/StructureActionsBuilder.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/containers/ContainerFilters.h"
#include "world/structures/containers/ResourceFsm.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/destruction/StructureDestroyedSystems.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/SetStationLevelBuildingSystem.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/UpdateStructureComponents.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/SignalSystems.h"
#include "world/structures/signals/StructureAnimation.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"
#include "world/structures/signals/Triggers.h"
#include "world/structures/view/FloorSystems.h"

namespace Registries {

void RegisterStructures(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::OnPlanLoadedSignalHandler>("OnPlanLoadedSignalHandler");
    registry.Add<Ecs::Structures::PlanInitializer>("PlanInitializer");
    registry.Add<Ecs::Structures::PlanObjectInitializerFacade>("PlanObjectInitializerFacade");
    registry.Add<Ecs::Structures::StructureBehaviourPlanObjectInitializer>("StructureBehaviourPlanObjectInitializer");
    registry.Add<Ecs::Structures::PlanPrefabFactory>("PlanPrefabFactory");
    registry.Add<Ecs::Structures::PlanPresetProvider>("PlanPresetProvider");
    registry.Add<Ecs::Structures::StructureActionsBuilder>("StructureActionsBuilder");
    registry.Add<Ecs::Structures::LocationContainerPresetProvider>("LocationContainerPresetProvider");
    registry.Add<Ecs::Structures::StructureBuilder>("StructureBuilder");
    registry.Add<Ecs::Structures::UpdateStructureEntitiesCommand>("UpdateStructureEntitiesCommand");
    registry.Add<Ecs::Structures::UpdateStructureComponentsStrategy>("UpdateStructureComponentsStrategy");
    registry.Add<Ecs::Structures::UpdateStructureComponentsAfterInitializePrefabSystem>(
        "UpdateStructureComponentsAfterInitializePrefabSystem");
    registry.Add<Ecs::Structures::OnBooleanChangedStructureSystem>("OnBooleanChangedStructureSystem");
    registry.Add<Ecs::Structures::OnFloatChangedStructureSystem>("OnFloatChangedStructureSystem");
    registry.Add<Ecs::Structures::OnOperateChangedStructureSystem>("OnOperateChangedStructureSystem");
    registry.Add<Ecs::Structures::OnParentChangedStructureSystem>("OnParentChangedStructureSystem");
    registry.Add<Ecs::Structures::OnRotationChangedStructureSystem>("OnRotationChangedStructureSystem");
    registry.Add<Ecs::Structures::OnStructureStateChangedStructureSystem>("OnStructureStateChangedStructureSystem");
    registry.Add<Ecs::Structures::OnTransformChangedSystem>("OnTransformChangedSystem");
    registry.Add<Ecs::Structures::OnSynchronizationStructureSystem>("OnSynchronizationStructureSystem");
    registry.Add<Ecs::Structures::SynchronizeGameTransformSystem>("SynchronizeGameTransformSystem");
    registry.Add<Ecs::Structures::RegularPresetSubProvider>("RegularPresetSubProvider");
    registry.Add<Ecs::Structures::PresetsProviderStrategy>("PresetsProviderStrategy");
    registry.Add<Ecs::Structures::SetStationLevelBuildingSystem>("SetStationLevelBuildingSystem");
    registry.Add<Ecs::Structures::OperateGameSystem>("OperateGameSystem");
    registry.Add<Ecs::Structures::OperateSystem>("OperateSystem");
    registry.Add<Ecs::Structures::BuildSystem>("BuildSystem");
    registry.Add<Ecs::Structures::BlockedSystem>("BlockedSystem");
    registry.Add<Ecs::Structures::LockedSystem>("LockedSystem");
    registry.Add<Ecs::Structures::RecalculateActionPositionOnOffsetChangedSystem>(
        "RecalculateActionPositionOnOffsetChangedSystem");
    registry.Add<Ecs::Structures::StructureDestroyedSystem>("StructureDestroyedSystem");
    registry.Add<Ecs::Structures::ActionsDestroyedSystem>("ActionsDestroyedSystem");
    registry.Add<Ecs::Structures::StructureFinallyDestroyedSystem>("StructureFinallyDestroyedSystem");
    registry.Add<Ui::WorldIcons::WorldIconsPanelPresenter>("WorldIconsPanelPresenter");
    registry.Add<Ecs::Structures::PassSignalFromActionToStructureSystem>("PassSignalFromActionToStructureSystem");
    registry.Add<Ecs::Structures::PassSignalToReceiverSystem>("PassSignalToReceiverSystem");
    registry.Add<Ecs::Structures::PassActionSignalToIconUiSystem>("PassActionSignalToIconUiSystem");
    registry.Add<Ecs::Structures::PassCommandSignalToViewReceiverSystem>("PassCommandSignalToViewReceiverSystem");
    registry.Add<Ecs::Structures::PassActionSignalToViewReceiverSystem>("PassActionSignalToViewReceiverSystem");
    registry.Add<Ecs::Structures::OnSignalChangedStructureSystem>("OnSignalChangedStructureSystem");
    registry.Add<Ecs::Structures::CoordinateTriggerHandler>("CoordinateTriggerHandler");
    registry.Add<Ecs::Structures::SignalEmitterTriggerHandler>("SignalEmitterTriggerHandler");
    registry.Add<Ecs::Structures::TriggerBehaviourHandler>("TriggerBehaviourHandler");
    registry.Add<Ecs::Structures::ExitTriggerHandler>("ExitTriggerHandler");
}

} // namespace Registries
