#pragma once

// The locations table: each location's scene, level, travel rules and presets, and the container
// content of every location by preset.

#include "items/storekeeper/ItemId.h"
#include "progression/quests/keys/QuestId.h"
#include "startup/scenes/keys/LocationId.h"
#include "startup/scenes/keys/SceneId.h"
#include "world/map/keys/EMapPointType.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Plan {

// One way a location can be visited, as the world map reads it.
struct LocationPresetData {
    struct Tool {
        ::Zelk::Storekeeper::ItemId Id;
    };

    std::string Id;
    std::string Next;
    bool IsInitial = false;
    std::int32_t Infection = 0;
    std::int32_t Danger = 0;
    std::int32_t Trophies = 0;
    std::int32_t ResetDuration = 0;
    float Progress = 0.0f;
    std::string Requirement;
    std::vector<Tool> Tools{};
    bool IsUpdatable = false;

    // A new list of the tools' item ids, in order.
    std::vector<::Zelk::Storekeeper::ItemId> ToolsAsItems() const;
};

struct LocationData {
    LocationId Id;
    Zelk::Scenes::SceneId Scene;
    std::int32_t Level = 0;
    bool IsSafe = false;
    bool IsVehicleRequired = false;
    bool IsBoatRequired = false;
    bool NoSavePlayerPosition = false;
    std::int32_t TravelCost = 0;
    std::vector<LocationPresetData> Presets{};
    float MinEnemyLevelMultiplier = 0.0f;
    float MaxEnemyLevelMultiplier = 0.0f;
    ::Ecs::Quests::QuestId Quest{};
    ::Ecs::Maps::EMapPointType Type = ::Ecs::Maps::EMapPointType::Location;

    bool IsReachable() const { return !(Scene == Zelk::Scenes::SceneId::None()); }

    // A raid's first preset whatever the id; otherwise the preset of that id. Throws "No preset
    // [{0}] for [{1}] found!" when there is none (a raid without presets too).
    const LocationPresetData& GetPreset(std::string_view presetId) const;
    // Whether GetPreset finds a preset for that id; a reader of stored ids asks first.
    bool HasPreset(std::string_view presetId) const;
};

class LocationsDatabase {
public:
    // In authored order.
    std::vector<LocationData> Locations;
    // The container content of the locations that have one.
    std::vector<std::shared_ptr<const LocationContainersDatabase>> _databases{};

    // The first location with that id, or nullptr.
    const LocationData* GetLocation(const LocationId& id) const;
    const LocationData* GetLocation(std::string_view name) const { return GetLocation(LocationId(std::string(name))); }
    // The first container database of that location id, or nullptr.
    std::shared_ptr<const LocationContainersDatabase> FindDatabase(std::string_view name) const;

    // "locations.json": [{"Id": location id, "Scene": location scene address, and optionally "Level",
    // "IsSafe", "IsVehicleRequired", "IsBoatRequired", "NoSavePlayerPosition", "TravelCost",
    // "MinEnemyLevelMultiplier", "MaxEnemyLevelMultiplier", "Quest", "Type" (a map point kind) and
    // "Presets": [{"Id", "Next"?, "IsInitial"?, "Infection"?, "Danger"?, "Trophies"?, "ResetDuration"?,
    // "Progress"?, "Requirement"?, "Tools"?: [{"Id"}], "IsUpdatable"?}]}]. Each "Scene" that is not empty
    // names a "Location" scene of scenes.json, and "Location.Base" has a row whose scene the scene list
    // holds: the game's content checks those with the other tables.
    // Load also reads "<scene>/<scene>.containers.json" beside the table for each location that has one.
    static LocationsDatabase Load(const std::filesystem::path& file);
    static LocationsDatabase Parse(std::string_view text, std::string fileName);
};

} // namespace Plan
