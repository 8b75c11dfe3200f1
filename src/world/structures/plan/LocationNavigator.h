#pragma once

// The world queries of the location: for now only the structure that stands for a built building.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/building/keys/BuildingId.h"

namespace Ecs::Structures {

// What LocationNavigator keeps.
struct LocationNavigatorNeeds {
    BuildingContext& _buildings;
    StructureContext& _structures;
};

class LocationNavigator : private Platform::Di::Keeps<LocationNavigatorNeeds> {
public:
    explicit LocationNavigator(const LocationNavigatorNeeds& needs) : Keeps(needs) {}

    // The structure targeted by the first building of that id that targets one; none without.
    StructureEntity* GetFirstBuildingStructure(const Building::BuildingId& id);
};

} // namespace Ecs::Structures
