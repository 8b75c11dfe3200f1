#pragma once

// The map record's share of a location save pass, and the building version the map keeps of the
// current location.

#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>

namespace Shared {
class MapContextProvider;
class SharedContextProvider;
} // namespace Shared

namespace Saves {

class LocationSaveDataProvider;

// What the loot counter of the map record asks of the location's loot: the count left in its
// containers and the share already taken, against the cached map record's loot total.
class ILocationLootCounter {
public:
    virtual ~ILocationLootCounter() = default;
    virtual std::int32_t CountLocationLoot() = 0;
    virtual float CollectedPercentage() = 0;
};

namespace Location {

// What LocationSaveProcessor keeps.
struct LocationSaveProcessorNeeds {
    ::Shared::MapContextProvider& _map;
};

// Copies the location entity's availability, timer and incident into its map record.
class LocationSaveProcessor final : public ILocationMapSaveProcessor,
                                    private Platform::Di::Keeps<LocationSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationMapSaveProcessor>;

    using Keeps::Keeps;

    // A record whose location has no entity is left as it is.
    void Process(LocationMapSave& save) override;
};

} // namespace Location

// What CountLootLocationSaveProcessor keeps.
struct CountLootLocationSaveProcessorNeeds {
    LocationSaveDataProvider& _location;
    ILocationLootCounter& _lootFound;
    ::Shared::MapContextProvider& _map;
};

// Counts the location's loot into the map record of a gameplay scene: the total at the first save of
// the first visit, and again only at the first save after something asked for a recount.
class CountLootLocationSaveProcessor final : public ILocationMapSaveProcessor,
                                             private Platform::Di::Keeps<CountLootLocationSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationMapSaveProcessor>;

    using Keeps::Keeps;

    void Process(LocationMapSave& save) override;
};

// What MapBuildingLoadVersionProcessor keeps.
struct MapBuildingLoadVersionProcessorNeeds {
    ::Shared::MapContextProvider& _map;
    ::Shared::SharedContextProvider& _shared;
    LocationSaveDataProvider& _provider;
};

// At scene start the map learns the building version of the current location from its record, -1
// without one.
class MapBuildingLoadVersionProcessor final : public Platform::Di::IInitializable,
                                              private Platform::Di::Keeps<MapBuildingLoadVersionProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Saves
