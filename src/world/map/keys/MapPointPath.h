#pragma once

// Least stand-in: the Map components need this type now; the world map completes it.

#include "startup/scenes/keys/LocationId.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/map/keys/Path.h"

#include <cstdint>
#include <string>

namespace Ecs::Maps {

// A travel path waiting in the queue until the map scene turns it into an entity.
struct MapPointPath {
    std::string Name;
    EMapPointPathType Type = EMapPointPathType::Player;
    PathRef Reference;
    std::int32_t Duration = 0;     // seconds
    double DepartureTimestamp = 0; // UTC Unix seconds
    Plan::LocationId Departure;
    Plan::LocationId Destination;
    bool IsCreated = false; // not read when paths are made
    bool IsBoosted = false;
};

} // namespace Ecs::Maps
