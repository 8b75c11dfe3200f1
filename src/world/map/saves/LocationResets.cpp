/*
 * Deletes stored location records and switches presets, leaving the base out of both, and upgrades
 * the base's own record after an update. A location can have two records: the scene record under
 * its plain id and the map record under the key from ConvertToMapLocation. Deleting one does not
 * touch the other. The map entities are changed along with the scene records, so that the running
 * map and the stored data agree.
 */
#include "world/map/saves/LocationResets.h"

#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace Saves {

namespace {

constexpr std::string_view Base = "Location.Base";

// The base is refused as the engine logs an exception, and play goes on.
bool RefuseBase(const Plan::LocationId& location) {
    if (location.Value() != Base) return false;
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Exception,
                                        "[ResetLocationProcessor] Нельзя удалять эту локацию: " + location.Value());
    return true;
}

// The number at `index` of a dot-separated version; the version's text names it when there is none.
int VersionPart(const std::string& version, std::size_t index) {
    // For version 1.10.3 and index 1, start moves from 0 to 2 and end becomes 4, which leaves the
    // text 10.
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t dot = version.find('.', start);
        if (dot == std::string::npos) {
            throw Platform::Exception("[GetBurglarSystem] The version [" + version + "] has no part " +
                                      std::to_string(index));
        }
        start = dot + 1;
    }
    // The last part has no dot after it; find then returns npos, the largest size, and min cuts it
    // back to the text's length.
    const std::size_t end = std::min(version.find('.', start), version.size());
    int value = 0;
    const char* first = version.data() + start;
    const char* last = version.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // The whole part must be a number that fits an int: an empty part, one with trailing letters
    // such as 3b, or one too large is refused.
    if (first == last || error != std::errc{} || stop != last) {
        throw Platform::Exception("[GetBurglarSystem] The version [" + version + "] has no number at part " +
                                  std::to_string(index));
    }
    return value;
}

} // namespace

// Deletes the scene record and marks the location's map entity to have its loot total
// recalculated. Either may be absent, and the other step still runs.
void LocationResetProcessor::ResetLocal(const Plan::LocationId& location) {
    if (RefuseBase(location)) return;
    const std::string& id = location.Value();
    if (_dataService.Has(id)) _dataService.Delete(id);
    if (MapEntity* entity = GetEntityWithName(_map.Context(), id)) entity->isRecalculateLootTotal(true);
}

// Deletes only the map record; the scene record and the map entity stay as they are.
void LocationResetProcessor::ResetGlobal(const Plan::LocationId& location) {
    if (RefuseBase(location)) return;
    const std::string key = LocationMapSave::ConvertToMapLocation(location.Value());
    if (_dataService.Has(key)) _dataService.Delete(key);
}

void ResetLocationOnChangePreset::ResetPreset(const Plan::LocationId& current) {
    std::vector<MapEntity*> locations;
    _map.Context().GetGroup(MapMatcher::NextPreset()).GetEntities(locations);
    for (MapEntity* location : locations) {
        const std::string id = location->hasLocation() ? location->location().Name.Value() : std::string{};
        if (id == current.Value()) continue;
        const std::string& next = location->nextPreset().Name;
        // A location already on its next preset is skipped, so its scene record survives repeated
        // calls.
        if (location->hasPreset() && location->preset().Name == next) continue;
        if (id == Base) continue;
        // The preset changes together with the deletion of the record, as the old record belongs
        // to the former preset.
        location->ReplacePreset(next);
        if (_dataService.Has(id)) _dataService.Delete(id);
    }
    const Platform::Result<> saved = _dataService.Save();
    if (!saved) D::Error("[ResetLocationOnChangePreset] The save file was not written:", saved.Error());
}

void ResetLocationOnChangePreset::OnMapInitialized() { _bridge.Save(false); }

void ResetLocationOnChangePreset::OnPlanInitialized() { _bridge.Save(false); }

void GetBurglarSystem::Upgrade(const Ecs::Upgrade::Version& previous, const Ecs::Upgrade::Version&) {
    const std::string version = previous.ToString();
    // Parts count from zero, so 1.10.3 gives a = 10 and b = 3. Both are read before IsUpdate is
    // asked, so a malformed version throws even when there was no update.
    const int a = VersionPart(version, 1);
    const int b = VersionPart(version, 2);
    // Versions 1.9.7 and 1.10.3 pass this test, while 1.10.4 and 1.11.0 do not.
    if (_updateVersionProvider.IsUpdate() && (a < 10 || (a == 10 && b <= 3))) GiveStations();
}

void GetBurglarSystem::GiveStations() {
    for (const Plan::LocationData& row : _database.Locations) {
        if (row.Id.Value() != Base) continue;
        const std::string& id = row.Id.Value();
        // A base that has no stored record gets no station and no new building version.
        if (!_dataService.Has(id)) continue;
        LocationSave save = _dataService.GetBinaryObject<LocationSave>(id, LocationSave{});
        for (const std::string& station : _stations) {
            const Trade::TradeItemId item(station);
            // An item already in the inventory is not added a second time.
            if (_inventory.Has(item)) continue;
            bool built = false;
            for (const auto& [key, value] : save.Stations.Entries()) {
                // A match anywhere in the key counts, so a longer key that contains the station's
                // name also marks it as built.
                if (key.find(station) != std::string::npos) {
                    built = true;
                    break;
                }
            }
            if (!built) _inventory.Add(item, 1);
        }
        // The building version is set whether or not a station was given, on the entity if there
        // is one and in the record regardless, so the two do not differ.
        if (MapEntity* base = GetEntityWithName(_map.Context(), id)) base->ReplaceBuildingVersionPreset(1);
        save.BuildingVersionPreset = 1;
        _dataService.SetBinaryObject(id, save);
    }
}

} // namespace Saves
