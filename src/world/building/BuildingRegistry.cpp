// Base building, as the scenes bind it: the catalogue and the piece templates.

#include "platform/di/catalog/Registration.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingPrefabBehaviour.h"

namespace Registries {

void RegisterBuilding(Composition::Registry& registry) {
    registry.Add<Ecs::Building::BuildingsDatabaseAsset>("BuildingsDatabaseAsset");
    registry.Add<Ecs::Building::BuildingPrefabsDatabase>("BuildingPrefabsDatabase");
}

} // namespace Registries
