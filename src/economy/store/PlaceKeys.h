#pragma once

// The fixed building and station ids that code names, with the questions asked of them.

#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/StationId.h"

#include <array>

namespace Trade {

namespace BuildingIdKeys {
using Ecs::Building::BuildingId;
inline const BuildingId Chest{"Station.Chest"};
inline const BuildingId PlatformLvl1{"Platform.Wood"};
inline const BuildingId PlatformLvl2{"Platform.Stone"};
inline const BuildingId PlatformLvl3{"Platform.Metal"};
inline const BuildingId WallLvl1{"Wall.Wood"};
inline const BuildingId WallLvl2{"Wall.Stone"};
inline const BuildingId WallLvl3{"Wall.Metal"};
inline const BuildingId DogKennel{"Station.DogHouse"};
// In level order.
inline const std::array<BuildingId, 3> Platforms{PlatformLvl1, PlatformLvl2, PlatformLvl3};
inline const std::array<BuildingId, 3> Walls{WallLvl1, WallLvl2, WallLvl3};

inline bool IsPlatform(const BuildingId& id) {
    for (const BuildingId& platform : Platforms)
        if (platform == id) return true;
    return false;
}
inline bool IsWall(const BuildingId& id) {
    for (const BuildingId& wall : Walls)
        if (wall == id) return true;
    return false;
}
} // namespace BuildingIdKeys

namespace StationIdKeys {
using Stations::StationId;
inline const StationId Chest{"Station.Chest"};
inline const StationId RaidChest{"Station.RaidChest"};
inline const StationId RaidVipChest{"Station.RaidVipChest"};
inline const StationId RaidDoor{"Station.RaidDoor"};
inline const StationId Boat{"Station.Boat.Start"};
inline const StationId Truck{"Station.PickupTruck"};
inline const StationId Turret{"Station.Turret"};
inline const StationId Motorcycle{"Station.Motorcycle"};

// Only the base's own chest, not the raid's chests.
inline bool IsPlayerChest(const StationId& id) { return id == Chest; }
} // namespace StationIdKeys

} // namespace Trade
