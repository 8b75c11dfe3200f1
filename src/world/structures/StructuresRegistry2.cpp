// The structures' bindable classes: the plan's loading and presets, the structure builder, the Part 2 of 2.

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

void RegisterStructures2(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::CreateCoordinateTriggerSystem>("CreateCoordinateTriggerSystem");
    registry.Add<Ecs::Structures::CreateExitTriggerSystem>("CreateExitTriggerSystem");
    registry.Add<Ecs::Structures::CreateSignalEmitterTriggerSystem>("CreateSignalEmitterTriggerSystem");
    registry.Add<Ecs::Structures::CreateBehaviourTriggerSystem>("CreateBehaviourTriggerSystem");
    registry.Add<Ecs::Structures::OnTriggerExitHandlerSystem>("OnTriggerExitHandlerSystem");
    registry.Add<Ecs::Structures::OnTriggerEnterHandlerSystem>("OnTriggerEnterHandlerSystem");
    registry.Add<Ecs::Structures::ShowExitStrategy>("ShowExitStrategy");
    registry.Add<Ecs::Structures::ArenaShowExitCommand>("ArenaShowExitCommand");
    registry.Add<Ecs::Structures::ExitEnabler>("ExitEnabler");
    registry.Add<Ecs::Structures::ShowExitWindowSystem>("ShowExitWindowSystem");
    registry.Add<Ecs::Structures::ResourceFsm>("ResourceFsm");
    registry.Add<Ecs::Structures::StructurePassAnimationExecuteEventToStateSystem>(
        "StructurePassAnimationExecuteEventToStateSystem");
    registry.Add<Ecs::Structures::StructureNextAnimationStateSystem>("StructureNextAnimationStateSystem");
    registry.Add<Ecs::Structures::RoomActivationSystem>("RoomActivationSystem");
    registry.Add<Ecs::Structures::FloorActivationSystem>("FloorActivationSystem");
    registry.Add<Ecs::Structures::BuildingDeactivationSystem>("BuildingDeactivationSystem");
    registry.Add<Ecs::Structures::FloorVisibilitySystem>("FloorVisibilitySystem");
    registry.Add<Ecs::Structures::OnNpcMoveSystem>("OnNpcMoveSystem");
    registry.Add<Ecs::Structures::NpcInFloorVisibilitySystem>("NpcInFloorVisibilitySystem");
    registry.Add<Ecs::Structures::HiddenSystem>("HiddenSystem");
    registry.Add<Ecs::Structures::OnNpcChangeFloorSystem>("OnNpcChangeFloorSystem");
    registry.Add<Ecs::Structures::OnVisibleChangedStructureSystem>("OnVisibleChangedStructureSystem");
    registry.Add<Ecs::Structures::ContainerAddedSystem>("ContainerAddedSystem");
    registry.Add<Ecs::Structures::ContainerBuilderFacade>("ContainerBuilderFacade");
    registry.Add<Ecs::Structures::ContainerEntityFactory>("ContainerEntityFactory");
    registry.Add<Ecs::Structures::ItemContainerBuilder>("ItemContainerBuilder");
    registry.Add<Ecs::Structures::LootContainerBuilder>("LootContainerBuilder");
    registry.Add<Ecs::Structures::LootboxContainerBuilder>("LootboxContainerBuilder");
    registry.Add<Ecs::Structures::NpcStructureContainerBuilder>("NpcStructureContainerBuilder");
    registry.Add<Ecs::Structures::ShelfContainerBuilder>("ShelfContainerBuilder");
    registry.Add<Ecs::Structures::ResourceContainerBuilder>("ResourceContainerBuilder");
    registry.Add<Ecs::Structures::StashContainerBuilder>("StashContainerBuilder");
    registry.Add<Ecs::Structures::VehicleContainerBuilder>("VehicleContainerBuilder");
    registry.Add<Ecs::Structures::StationContainerBuilder>("StationContainerBuilder");
    registry.Add<Ecs::Structures::MotorcycleContainerBuilder>("MotorcycleContainerBuilder");
    registry.Add<Ecs::Structures::VipChestUnlockCellsProcessor>("VipChestUnlockCellsProcessor");
    registry.Add<Ecs::Structures::StationBuildContainerFilter>("StationBuildContainerFilter");
    registry.Add<Ecs::Structures::StationResultContainerFilter>("StationResultContainerFilter");
    registry.Add<Ecs::Structures::ContainersDestroyedSystem>("ContainersDestroyedSystem");
    registry.Add<Ecs::Structures::ShelfFillerDatabase>("ShelfFillerDatabase");
    registry.Add<Ecs::Structures::RegisterShelfFillerSystem>("RegisterShelfFillerSystem");
    registry.Add<Ecs::Structures::ContentFillerSystem>("ContentFillerSystem");
    registry.Add<Ecs::Structures::FillBuildingContainerFirstRunSystem>("FillBuildingContainerFirstRunSystem");
    registry.Add<Ecs::Structures::BrokenSystem>("BrokenSystem");
}

} // namespace Registries
