/*
 * Reads and writes the two records of a location, the map record as an object under a derived key
 * and the location record as a binary object under the location's own name. Each provider finds
 * the location through the shared player entity and caches the first successful read. Writes go
 * straight to the store and leave that cache alone. Once a load is reported as failed, location
 * records are no longer written.
 */
#include "persistence/saves/location/cycle/LocationSaveProvider.h"

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

namespace {

// The Shared player's location; empty when the player or its location is not known.
std::string PlayerLocationOf(::Shared::SharedContextProvider& shared) {
    SharedEntity* player = shared.Context().playerEntity();
    if (player == nullptr || !player->hasLocation()) return {};
    return player->location().Name.Value();
}

} // namespace

// The pointer leads into the cache, so Clear makes it invalid. A null answer is not cached, and
// the next call looks in the store again.
LocationMapSave* LocationMapSaveDataProvider::GetSave() {
    if (_currentMap) return &*_currentMap;
    const std::string location = PlayerLocationOf(_shared);
    if (location.empty()) return nullptr;
    const std::string key = LocationMapSave::ConvertToMapLocation(location);
    if (!_dataService.Has(key)) return nullptr;
    try {
        _currentMap = _dataService.GetObject<LocationMapSave>(key, LocationMapSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[LocationMapSaveDataProvider] Can't read the map record of " + location + ": " + error.what());
        KeepTextBackup(_dataService, key);
        return nullptr;
    }
    return &*_currentMap;
}

void LocationMapSaveDataProvider::Save(const LocationMapSave& save) {
    _dataService.SetObject(LocationMapSave::ConvertToMapLocation(save.Id), save);
}

LocationSaveDataProvider::LocationSaveDataProvider(const LocationSaveDataProviderNeeds& needs,
                                                   ::Shared::MapContextProvider& map)
    : Keeps(needs), _map(map.Context()) {}

void LocationMapSaveDataProvider::Clear(const std::string& location) {
    // The base returns before anything is touched, so its cached record survives too.
    if (location == "Location.Base") return;
    const std::string key = LocationMapSave::ConvertToMapLocation(location);
    if (_dataService.Has(key)) _dataService.Delete(key);
    // The cache is dropped whichever location was named, and the next GetSave reads from the
    // store.
    _currentMap.reset();
}

std::string LocationSaveDataProvider::PlayerLocation() const { return PlayerLocationOf(_shared); }

const LocationSave* LocationSaveDataProvider::GetSave() {
    if (_current) return &*_current;
    const std::string location = PlayerLocation();
    if (location.empty()) return nullptr;
    // The raid check needs a map point; without one the read goes on after a warning.
    if (MapEntity* point = GetEntityWithName(_map, location)) {
        // A raid's record is written but never read back.
        if (point->hasMapPointType() && point->mapPointType().Type == Ecs::Maps::EMapPointType::Raid) return nullptr;
    } else {
        D::Warning("[LocationSaveDataProvider] No map point for " + location +
                   "; its record is read as a plain location's");
    }
    if (!_dataService.Has(location)) return nullptr;
    try {
        _current = _dataService.GetBinaryObject<LocationSave>(location, LocationSave{});
        // The key is kept beside the record so that LoadFailed backs up the entry that was read,
        // even if the player's location has changed since.
        _currentKey = location;
    } catch (const Platform::DataException& error) {
        D::Error("[LocationSaveDataProvider] Can't read the record of " + location + ": " + error.what());
        KeepBackup(location);
        return nullptr;
    }
    return &*_current;
}

// Callers get no result, so one that must know whether the record was stored has to ask
// IsLoadFailed.
void LocationSaveDataProvider::Save(const LocationSave& save) {
    if (_loadFailed) {
        D::Error("[LocationSaveDataProvider] " + save.Id + " was not restored whole; its record is not replaced");
        return;
    }
    _dataService.SetBinaryObject(save.Id, save);
}

void LocationSaveDataProvider::LoadFailed() {
    // Repeated reports end here, so the backup is requested once at most.
    if (_loadFailed) return;
    _loadFailed = true;
    // Without a cached record no key was read, and there is nothing to back up.
    if (_current) KeepBackup(_currentKey);
}

void LocationSaveDataProvider::KeepBackup(const std::string& key) { Saves::KeepBackup(_dataService, key); }

} // namespace Saves
