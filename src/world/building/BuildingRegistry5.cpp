// Base building's saves and loads, meshes, transforms, doors and navmesh updates, as the scenes bind them.

#include "platform/di/catalog/Registration.h"
#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/BuildingNavigationSystems.h"
#include "world/building/views/BuildingSaveProcessors.h"
#include "world/building/views/BuildingStructureSaveSystems.h"
#include "world/building/views/BuildingViewSystems.h"
#include "world/building/views/RemoveStructureBuildingCommand.h"
#include "world/building/views/WallMeshes.h"

namespace Registries {

// Registers the pieces' saves, meshes and upkeep systems, all from Ecs::Building and all through
// registry.Add, with the class name as the key. The keys share one registry with the other
// building functions if the caller passes them the same one, so a new key should differ from
// theirs too.
void RegisterBuilding5(Composition::Registry& registry) {
    registry.Add<Ecs::Building::BuildingLocationSaveProcessor>("BuildingLocationSaveProcessor");
    registry.Add<Ecs::Building::BuildingLoadProcessor>("BuildingLoadProcessor");
    registry.Add<Ecs::Building::RemoveStructureBuildingCommand>("RemoveStructureBuildingCommand");
    registry.Add<Ecs::Building::BuildingStructureLoadSystem>("BuildingStructureLoadSystem");
    // Default positions have a load and a save system as a pair; a change to the stored form has
    // to be made in both.
    registry.Add<Ecs::Building::BuildingsDefaultPositionLoadSystem>("BuildingsDefaultPositionLoadSystem");
    registry.Add<Ecs::Building::BuildingsDefaultPositionSaveSystem>("BuildingsDefaultPositionSaveSystem");
    registry.Add<Ecs::Building::BuildingsPreviousPositionLoadSystem>("BuildingsPreviousPositionLoadSystem");
    registry.Add<Ecs::Building::DynamicWallCenterBuilder>("DynamicWallCenterBuilder");
    registry.Add<Ecs::Building::DynamicMeshListDatabase>("DynamicMeshListDatabase");
    // Placed meshes are tracked by this behaviour: the meshes octree's items refer to it through a
    // handle that reads as gone once the object is destroyed. Its factory is a separate entry two
    // lines below, apart from MeshFactory.
    registry.Add<Ecs::Building::MeshRendererBehaviour>("MeshRendererBehaviour");
    registry.Add<Ecs::Building::MeshFactory>("MeshFactory");
    registry.Add<Ecs::Building::MeshRendererBehaviourFactory>("MeshRendererBehaviourFactory");
    registry.Add<Ecs::Building::BuildingDrawer>("BuildingDrawer");
    registry.Add<Ecs::Building::MeshBuilderSystem>("MeshBuilderSystem");
    registry.Add<Ecs::Building::DestroyMeshCommand>("DestroyMeshCommand");
    // Structures have a transform system of their own on the next line, so a change to how
    // transforms are synchronized may be needed in both.
    registry.Add<Ecs::Building::SynchronizeTransformSystem>("SynchronizeTransformSystem");
    registry.Add<Ecs::Building::SynchronizeStructureTransformSystem>("SynchronizeStructureTransformSystem");
    registry.Add<Ecs::Building::UpdateLocalPositionByStateSystem>("UpdateLocalPositionByStateSystem");
    registry.Add<Ecs::Building::BuildingDestroySystem>("BuildingDestroySystem");
    registry.Add<Ecs::Building::PushDoorAwaySystem>("PushDoorAwaySystem");
    registry.Add<Ecs::Building::AnimateDoorSystem>("AnimateDoorSystem");
    registry.Add<Ecs::Building::DelayedUpdateNavmeshSystem>("DelayedUpdateNavmeshSystem");
    registry.Add<Ecs::Building::SwitchActiveBuildingNavmeshCutSystem>("SwitchActiveBuildingNavmeshCutSystem");
    // A listener and not a system like the navmesh entries above it, though it is registered in
    // the same way.
    registry.Add<Ecs::Building::UpdateNavmeshAfterLoadBuildingsLoadedListener>(
        "UpdateNavmeshAfterLoadBuildingsLoadedListener");
}

} // namespace Registries
