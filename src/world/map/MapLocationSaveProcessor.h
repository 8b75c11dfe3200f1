#pragma once

// A location's ".Map" record as the project-wide Map context reads and writes it: loaded into each
// location entity at start, refreshed by the map's availability, timer and reset code, forgotten
// when a location is dropped.

#include "platform/di/Injection.h"

#include <string>

class MapEntity;

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Maps {

// What MapLocationSaveProcessor keeps.
struct MapLocationSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

class MapLocationSaveProcessor : private Platform::Di::Keeps<MapLocationSaveProcessorNeeds> {
public:
    static constexpr const char* MapPostfix = ".Map";

    explicit MapLocationSaveProcessor(const MapLocationSaveProcessorNeeds& needs) : Keeps(needs) {}
    virtual ~MapLocationSaveProcessor() = default;

    // Applies the stored state of the location to its entity: the building version of its scene
    // record, then availability, collected share, incident, recount mark and timer of its map record.
    // A locked location without a stored timer counts down to a reset. A record that cannot be read
    // is logged, kept once under its key with ".bak" and applies nothing, so one damaged record never
    // stops the map's start.
    virtual void Load(MapEntity& location);
    // Writes the location's availability, collected share and timer into its stored map record; a
    // location never saved in its own scene has none and gets none.
    virtual void Save(MapEntity& location);
    // Forgets the location's stored state: its scene record and its ".Map" record go, and the entity
    // is fresh again (available, no loot collected, its loot total counted anew).
    virtual void Delete(MapEntity& location);
};

} // namespace Ecs::Maps
