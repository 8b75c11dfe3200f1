/*
 * Builds the location table from JSON and answers lookups in it. Load and Parse share
 * ReadLocations, which passes each row to ReadLocation and that row's presets on to ReadPreset.
 * Load then follows the scene of each row to a containers file beside the table. The lookups scan
 * their lists in stored order and hand back the first match.
 */
#include "startup/scenes/LocationsDatabase.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "services/databases/ContentFields.h"

namespace Plan {

namespace {

using Fields = ::Databases::Content::Fields;

// The names the "Type" field is matched against; numbers and names must stay in step with
// EMapPointType.
constexpr ::Ecs::Keys::EnumMember MapPointTypes[] = {
    {0, "Location"}, {1, "Point"}, {2, "Path"}, {3, "Raid"}, {4, "None"}};

void ReadPreset(Fields& fields, LocationPresetData& preset) {
    fields.Read("Next", preset.Next);
    fields.Read("IsInitial", preset.IsInitial);
    fields.Read("Infection", preset.Infection);
    fields.Read("Danger", preset.Danger);
    fields.Read("Trophies", preset.Trophies);
    fields.Read("ResetDuration", preset.ResetDuration);
    fields.Read("Progress", preset.Progress);
    fields.Read("Requirement", preset.Requirement);
    fields.Objects("Tools", [&preset](Fields& tool) {
        std::string id;
        tool.Required("Id", id);
        // An empty id is refused here, before it can become an ItemId in the preset's tool list.
        if (id.empty()) tool.Refuse("Id", "empty");
        preset.Tools.push_back({::Zelk::Storekeeper::ItemId(id)});
    });
    fields.Read("IsUpdatable", preset.IsUpdatable);
}

// The text in where tells which row is being read, and presets extend it: for a table named
// locations.json it becomes locations.json (location "Location.Base"), Presets.
void ReadLocation(Fields& fields, LocationData& location, const std::string& where) {
    fields.Required("Scene", location.Scene);
    fields.Read("Level", location.Level);
    fields.Read("IsSafe", location.IsSafe);
    fields.Read("IsVehicleRequired", location.IsVehicleRequired);
    fields.Read("IsBoatRequired", location.IsBoatRequired);
    fields.Read("NoSavePlayerPosition", location.NoSavePlayerPosition);
    fields.Read("TravelCost", location.TravelCost);
    fields.Read("MinEnemyLevelMultiplier", location.MinEnemyLevelMultiplier);
    fields.Read("MaxEnemyLevelMultiplier", location.MaxEnemyLevelMultiplier);
    fields.Read("Quest", location.Quest);
    fields.Enum("Type", location.Type, MapPointTypes, "map point kind");
    // Without the field the list stays empty, and GetPreset then throws for every id.
    if (fields.Has("Presets")) {
        location.Presets = ::Databases::Content::ReadRows<LocationPresetData>(
            fields.Array("Presets"), where + ", Presets", "Id", true,
            [](Fields& row, LocationPresetData& preset, const std::string& id) {
                preset.Id = id;
                ReadPreset(row, preset);
            });
    }
}

std::vector<LocationData> ReadLocations(const nlohmann::json& document, const std::string& fileName) {
    return ::Databases::Content::ReadRows<LocationData>(
        document, fileName, "Id", true, [&fileName](Fields& fields, LocationData& location, const std::string& id) {
            location.Id = LocationId(id);
            ReadLocation(fields, location, fileName + " (location \"" + id + "\")");
        });
}

} // namespace

std::vector<::Zelk::Storekeeper::ItemId> LocationPresetData::ToolsAsItems() const {
    std::vector<::Zelk::Storekeeper::ItemId> items;
    items.reserve(Tools.size());
    for (const Tool& tool : Tools) items.push_back(tool.Id);
    return items;
}

// The reference points into Presets, so it is valid only while this location and its list stay
// unchanged.
const LocationPresetData& LocationData::GetPreset(std::string_view presetId) const {
    // A raid ignores presetId: with presets A and B, asking for B still gives A. A raid without
    // presets also skips the loop below and reaches the throw.
    if (Type == ::Ecs::Maps::EMapPointType::Raid && !Presets.empty()) return Presets.front();
    if (Type != ::Ecs::Maps::EMapPointType::Raid) {
        for (const LocationPresetData& preset : Presets) {
            if (preset.Id == presetId) return preset;
        }
    }
    throw Platform::Exception("No preset [" + std::string(presetId) + "] for [" + Scene.ToString() + "] found!");
}

// Follows the same two cases as GetPreset, so the two must change together.
bool LocationData::HasPreset(std::string_view presetId) const {
    if (Type == ::Ecs::Maps::EMapPointType::Raid) return !Presets.empty();
    for (const LocationPresetData& preset : Presets) {
        if (preset.Id == presetId) return true;
    }
    return false;
}

// The pointer refers to an element of Locations; adding or removing rows can invalidate it.
const LocationData* LocationsDatabase::GetLocation(const LocationId& id) const {
    for (const LocationData& location : Locations) {
        if (location.Id == id) return &location;
    }
    return nullptr;
}

std::shared_ptr<const LocationContainersDatabase> LocationsDatabase::FindDatabase(std::string_view name) const {
    for (const auto& database : _databases) {
        // The list is public and holds shared pointers, so an empty entry is skipped rather than
        // dereferenced.
        if (database && database->Id.Value() == name) return database;
    }
    return nullptr;
}

LocationsDatabase LocationsDatabase::Load(const std::filesystem::path& file) {
    LocationsDatabase database;
    database.Locations = ReadLocations(::Databases::Content::ReadFile(file), file.generic_string());
    const std::filesystem::path folder = file.parent_path();
    for (const LocationData& location : database.Locations) {
        const std::string& scene = location.Scene.ToString();
        if (scene.empty()) continue;
        // A table at data/locations.json and a scene named Forest give
        // data/Forest/Forest.containers.json.
        const std::filesystem::path containers = folder / scene / (scene + ".containers.json");
        // Container content is optional, so a location without the file is no error.
        if (!Platform::Engine::Files::IsFile(containers)) continue;
        auto loaded = LocationContainersDatabase::Load(containers);
        // FindDatabase searches by the content's own id, so a file put in the wrong folder would
        // answer for another location. It also means that two locations with different ids cannot
        // share a scene that has such a file.
        if (!(loaded->Id == location.Id)) {
            throw Platform::DataException(containers.generic_string() + ": holds the content of \"" +
                                          loaded->Id.ToString() + "\", not of \"" + location.Id.ToString() + "\"");
        }
        database._databases.push_back(std::move(loaded));
    }
    return database;
}

// Has no folder to search, so _databases stays empty and FindDatabase returns nullptr for every
// name.
LocationsDatabase LocationsDatabase::Parse(std::string_view text, std::string fileName) {
    LocationsDatabase database;
    database.Locations = ReadLocations(::Databases::Content::ParseText(text, fileName), fileName);
    return database;
}

} // namespace Plan
