#include "world/structures/plan/LocationNavigator.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Structures {

StructureEntity* LocationNavigator::GetFirstBuildingStructure(const Building::BuildingId& id) {
    for (const BuildingEntity* building : GetEntitiesWithBuildingId(_buildings, id)) {
        if (!building->hasStructureTarget()) continue;
        if (StructureEntity* structure = GetEntityWithId(_structures, building->structureTarget().Id)) return structure;
    }
    return nullptr;
}

} // namespace Ecs::Structures
