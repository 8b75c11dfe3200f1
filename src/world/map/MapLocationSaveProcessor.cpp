/*
 * Moves a location's state between its Map entity and the data service, where a location has a
 * scene record under its name and a map record under its name plus MapPostfix. Load applies both
 * to the entity, Save updates the map record alone, and Delete removes both and resets the entity.
 * Load and Save read the map record through ReadMap, and both stop when it gives nothing.
 */
#include "world/map/MapLocationSaveProcessor.h"

#include "ecs/Map/MapEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <optional>

namespace Ecs::Maps {

namespace {

// The stored map record of the location; nothing when there is none or it cannot be read.
std::optional<Saves::LocationMapSave> ReadMap(Zelk::DataService::IDataService& data, const std::string& name) {
    // For a location named "Camp" the key is "Camp.Map".
    const std::string key = name + MapLocationSaveProcessor::MapPostfix;
    if (!data.Has(key)) return std::nullopt;
    try {
        return data.GetObject<Saves::LocationMapSave>(key, Saves::LocationMapSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[MapLocationSaveProcessor] Can't read the record [" + key + "]: " + error.what());
        // Returning nothing also keeps Save from writing over the damaged record.
        Saves::KeepTextBackup(data, key);
        return std::nullopt;
    }
}

void ReplaceCollectedCurrent(MapEntity& location, float current) {
    // The limit is carried over because the component is replaced as a whole and the record holds
    // only the current share.
    const float limit = location.hasCollected() ? location.collected().Limit : 0.0f;
    location.ReplaceCollected(current, limit);
}

} // namespace

void MapLocationSaveProcessor::Load(MapEntity& location) {
    const std::string& name = location.name().Value;
    // The two records are read independently, so a missing or damaged scene record does not stop
    // the map record from being applied.
    if (_dataService.Has(name)) {
        try {
            const auto save = _dataService.GetBinaryObject<Saves::LocationSave>(name, Saves::LocationSave{});
            location.ReplaceBuildingVersionPreset(save.BuildingVersionPreset);
        } catch (const Platform::DataException& error) {
            // The location's own scene keeps the damaged record aside when it is entered.
            D::Error("[MapLocationSaveProcessor] Can't read the record [" + name + "]: " + error.what());
        }
    }
    const std::optional<Saves::LocationMapSave> map = ReadMap(_dataService, name);
    // Without a map record the entity keeps the availability, loot and timer it already has.
    if (!map) return;
    location.isAvailable(map->IsAvailable);
    ReplaceCollectedCurrent(location, map->LootCollectedPercentage);
    if (!map->IncidentId.Value().empty()) location.ReplaceIncident(map->IncidentId);
    location.isRecalculateLootTotal(map->IsRecalculatedLootTotal);
    // A stored timestamp below 1 means no timer. With 0 stored, a locked location and an update
    // time of 500, the countdown ends at 500 with the target Reset; an available location gets no
    // timer from here.
    if (map->TargetTimestamp >= 1) {
        location.ReplaceTimerTimestamp(static_cast<double>(map->TargetTimestamp));
        location.ReplaceTimerTarget(map->TimerTarget);
    } else if (!map->IsAvailable) {
        const double reset = location.hasTimestampToUpdate() ? location.timestampToUpdate().Timestamp : 0.0;
        location.ReplaceTimerTimestamp(reset);
        location.ReplaceTimerTarget(ELocationTimerTarget::Reset);
    }
}

void MapLocationSaveProcessor::Save(MapEntity& location) {
    // The record is read first and then changed, so fields not set below, such as the incident,
    // keep their stored values.
    std::optional<Saves::LocationMapSave> map = ReadMap(_dataService, location.name().Value);
    if (!map) return;
    map->LootCollectedPercentage = location.hasCollected() ? location.collected().Current : 0.0f;
    map->IsAvailable = location.isAvailable();
    // When the entity has no timer component, the record keeps the timer value it had.
    if (location.hasTimerTimestamp())
        map->TargetTimestamp = Saves::TruncateTimestamp(location.timerTimestamp().Timestamp);
    if (location.hasTimerTarget()) map->TimerTarget = location.timerTarget().Target;
    _dataService.SetObject(location.name().Value + MapPostfix, *map);
}

void MapLocationSaveProcessor::Delete(MapEntity& location) {
    if (location.hasTimerTarget()) location.RemoveTimerTarget();
    const std::string& name = location.name().Value;
    _dataService.Delete(name);
    _dataService.Delete(name + MapPostfix);
    // A change of availability can make ChangeAvailableSystem call Save later; as the map record
    // is already gone, that call does not bring it back.
    location.isAvailable(true);
    const float limit = location.hasCollected() ? location.collected().Limit : 0.0f;
    location.ReplaceCollected(0.0f, limit);
    location.isRecalculateLootTotal(true);
}

} // namespace Ecs::Maps
