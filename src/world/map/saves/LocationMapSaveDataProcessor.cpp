/*
 * Goes through the map's location entities, loads or creates a map record for each, lets the map
 * save processors work on it and passes it on to be saved. A record that fails to read does not
 * stop the pass.
 */
#include "world/map/saves/LocationMapSaveDataProcessor.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

namespace Saves {

void LocationMapSaveDataProcessor::Save() {
    std::vector<MapEntity*> locations;
    _map.Context().GetGroup(MapMatcher::Location()).GetEntities(locations);
    for (MapEntity* location : locations) {
        LocationMapSave save = CreateOrGetSavedMap(location->location().Name.Value());
        // The processors run in the order of the vector, and the record is handed on only after
        // the last of them.
        for (ILocationMapSaveProcessor* processor : _mapSaves) processor->Process(save);
        _location.Save(save);
    }
}

LocationMapSave LocationMapSaveDataProcessor::CreateOrGetSavedMap(const std::string& location) {
    const std::string key = LocationMapSave::ConvertToMapLocation(location);
    if (_dataService.Has(key)) {
        try {
            // Only a DataException is handled here; another kind of exception leaves Save with the
            // remaining locations not processed.
            return _dataService.GetObject<LocationMapSave>(key, LocationMapSave{});
        } catch (const Platform::DataException& error) {
            D::Error("[LocationMapSaveDataProcessor] Can't read the record [" + key + "]: " + error.what());
            KeepTextBackup(_dataService, key);
        }
    }
    LocationMapSave save;
    // The record carries the plain location name, while the lookup above uses the converted key.
    save.Id = location;
    save.IsAvailable = true;
    return save;
}

} // namespace Saves
