/*
 * Stores the preset names of the map's locations and points and puts them back at scene start.
 * Save gathers the names from the entities into a MapPresetSave, the to_json and from_json pairs
 * turn it into JSON and back, and Initialize writes the names onto the entities it finds by name.
 * On the way back each name passes through KnownPreset, which replaces one the location's row no
 * longer lists. The entities have to be in the context before Initialize runs, since an entry that
 * finds none is dropped.
 */
#include "world/map/saves/MapPresetSave.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"

#include <nlohmann/json.hpp>

namespace Saves {

using namespace JsonFields;

void to_json(Json& json, const MapPresetData& data) {
    // The key names have to match those in from_json: a key renamed on one side only would count
    // as missing there and leave its field empty.
    json = Json::object();
    json["Location"] = data.Location;
    json["CurrentPreset"] = data.CurrentPreset;
    json["NextPreset"] = data.NextPreset;
}

void from_json(const Json& json, MapPresetData& data) {
    constexpr std::string_view R = "MapPresetData";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Filled apart and assigned at the end, so a field refused halfway leaves the caller's data as
    // it was.
    MapPresetData read;
    ReadField(json, "Location", [&](const Json& v) { read.Location = String(v, R, "Location"); });
    ReadField(json, "CurrentPreset", [&](const Json& v) { read.CurrentPreset = String(v, R, "CurrentPreset"); });
    ReadField(json, "NextPreset", [&](const Json& v) { read.NextPreset = String(v, R, "NextPreset"); });
    data = read;
}

void to_json(Json& json, const MapPresetSave& save) {
    Json list = Json::array();
    for (const MapPresetData& data : save.List) list.push_back(Json(data));
    json = Json::object();
    json["List"] = std::move(list);
}

void from_json(const Json& json, MapPresetSave& save) {
    constexpr std::string_view R = "MapPresetSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    MapPresetSave read;
    ReadField(json, "List", [&](const Json& v) {
        // Each element goes through the from_json for MapPresetData, so a single bad entry refuses
        // the whole list and not just itself.
        ReadArray(v, R, "List", [&](const Json& element) { read.List.push_back(element.get<MapPresetData>()); });
    });
    save = read;
}

void MapPresetSaveProcessor::Save() {
    MapPresetSave save;
    std::vector<MapEntity*> locations;
    _map.Context().GetGroup(MapMatcher::Location()).GetEntities(locations);
    for (const MapEntity* location : locations) {
        if (!location->hasMapPointType()) continue;
        const Ecs::Maps::EMapPointType type = location->mapPointType().Type;
        if (type != Ecs::Maps::EMapPointType::Location && type != Ecs::Maps::EMapPointType::Point) continue;
        MapPresetData& data = save.List.emplace_back();
        // The entity's name is preferred to its location id. Initialize uses the string stored
        // here twice, to find the entity and to find the location's row.
        data.Location = location->hasName() ? location->name().Value : location->location().Name.Value();
        if (location->hasPreset()) data.CurrentPreset = location->preset().Name;
        if (location->hasNextPreset()) data.NextPreset = location->nextPreset().Name;
    }
    // The list replaces the earlier record as a whole, so a location that has left the map drops
    // out of it.
    _data.SetObject(MapPresetSave::Key, save);
}

void MapPresetLoadProcessor::Initialize() {
    if (!_data.Has(MapPresetSave::Key)) return;
    MapPresetSave save;
    try {
        save = _data.GetObject<MapPresetSave>(MapPresetSave::Key, MapPresetSave{});
    } catch (const Platform::DataException& error) {
        D::Error(std::string("[MapPresetLoadProcessor] Can't read the record [") + MapPresetSave::Key +
                 "]: " + error.what());
        KeepTextBackup(_data, MapPresetSave::Key);
        // Returns before an entity is touched, so the locations keep the presets they have.
        return;
    }
    MapContext& map = _map.Context();
    for (const MapPresetData& data : save.List) {
        MapEntity* location = GetEntityWithName(map, data.Location);
        if (location == nullptr) continue;
        const Plan::LocationData* row = _locations.GetLocation(data.Location);
        // Current and next are checked apart from each other. With the row listing A and B, a
        // stored current C and next B become A and B, with one warning.
        location->ReplacePreset(KnownPreset(row, data.Location, data.CurrentPreset, "current"));
        location->ReplaceNextPreset(KnownPreset(row, data.Location, data.NextPreset, "next"));
    }
}

// A preset the content has dropped since the save was written would stop every start where the
// location's data is read; the location goes back to its first preset, as on a new game, and the
// rest of the save stays.
std::string MapPresetLoadProcessor::KnownPreset(const Plan::LocationData* row, const std::string& location,
                                                const std::string& preset, std::string_view which) {
    // Without a row or without presets there is nothing to check against, and the stored name
    // passes unchanged. Past this line the row has at least one preset, which front() needs.
    if (row == nullptr || row->Presets.empty() || row->HasPreset(preset)) return preset;
    const std::string& fallback = row->Presets.front().Id;
    D::Warning("[MapPresetLoadProcessor] The save names the " + std::string(which) + " preset [" + preset + "] of [" +
               location + "], which the content no longer has: [" + fallback + "] is used instead");
    return fallback;
}

} // namespace Saves
