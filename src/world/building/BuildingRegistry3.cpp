// Base building's views, as the scenes bind them: the piece templates, their drawing and selection
// (the pieces' saves, meshes and the systems that keep their objects in step with their entities are
// BuildingRegistry5's, so no one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/BuildingRepresentationSystems.h"
#include "world/building/views/DynamicMeshBuildingFactory.h"
#include "world/building/views/GridDrawingSystem.h"
#include "world/building/views/SelectionFrameBuildingSystem.h"
#include "world/building/views/StationVisibleSystem.h"

namespace Registries {

void RegisterBuilding3(Composition::Registry& registry) {
    registry.Add<Ecs::Building::BuildingPrefabsDatabase>("BuildingPrefabsDatabase");
    registry.Add<Ecs::Building::RestoreMaterialWhenDeselectedBuildingSystem>(
        "RestoreMaterialWhenDeselectedBuildingSystem");
    registry.Add<Ecs::Building::SwitchWallRepresentationBuildingSystem>("SwitchWallRepresentationBuildingSystem");
    registry.Add<Ecs::Building::SwitchAllRepresentationBuildingSystem>("SwitchAllRepresentationBuildingSystem");
    registry.Add<Ecs::Building::DynamicMeshBuildingFactory>("DynamicMeshBuildingFactory");
    registry.Add<Ecs::Building::ShowDynamicMeshWhenSelectedBuildingSystem>("ShowDynamicMeshWhenSelectedBuildingSystem");
    registry.Add<Ecs::Building::ChangeColorWhenNotPassedBuildingSystem>("ChangeColorWhenNotPassedBuildingSystem");
    registry.Add<Ecs::Building::CameraFocusBuildingSystem>("CameraFocusBuildingSystem");
    registry.Add<Ecs::Building::BuildingParticlesBehaviour>("BuildingParticlesBehaviour");
    registry.Add<Ecs::Building::BurstParticlesBuildingSystem>("BurstParticlesBuildingSystem");
    registry.Add<Ecs::Building::BuildingGridBehaviour>("BuildingGridBehaviour");
    registry.Add<Ecs::Building::GridDrawingSystem>("GridDrawingSystem");
    registry.Add<Ecs::Building::SelectionFrameBuildingSystem>("SelectionFrameBuildingSystem");
    registry.Add<Ecs::Building::StationVisibleSystem>("StationVisibleSystem");
}

} // namespace Registries
