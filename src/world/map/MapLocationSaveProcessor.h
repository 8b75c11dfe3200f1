#pragma once

// A location's ".Map" record as far as the map's own systems need it. Reading and writing the
// record come with the location-map saves; until then Load applies nothing and Save writes nothing,
// while Delete does what a reset relies on.

#include "platform/di/Injection.h"

#include <string>

class MapEntity;

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Maps {

class MapLocationSaveProcessor {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, Zelk::DataService::IDataService&>;

    static constexpr const char* MapPostfix = ".Map";

    explicit MapLocationSaveProcessor(Zelk::DataService::IDataService& dataService) : _dataService(dataService) {}
    virtual ~MapLocationSaveProcessor() = default;

    // Applies the stored state of the location to its entity.
    virtual void Load(MapEntity& location);
    // Writes the location's state into its stored record.
    virtual void Save(MapEntity& location);
    // Forgets the location's stored state: its scene record and its ".Map" record go, and the entity
    // is fresh again (available, no loot collected, its loot total counted anew).
    virtual void Delete(MapEntity& location);

private:
    Zelk::DataService::IDataService& _dataService;
};

} // namespace Ecs::Maps
