#pragma once

#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"
#include "combat/keys/Umpire/ETeam.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Ecs::Structures {

// A piece standing in the base of a preset.
struct BuildingEntry {
    std::string Name;
    ::Ecs::Building::BuildingId Id;
    Platform::Vector3 Position;
    float Angle = 0.0f;
    bool IsPosition = false;
};

// Where a raid group waits: its waypoints and the outline of its area.
struct EnemyPoint {
    std::string Name; // a structure's full name
    std::string GroupId;
    ::Ecs::Umpire::ETeam Team{};
    std::vector<::Ecs::Npc::Behaviours::WaypointPointEntry> Points;
    std::vector<Platform::Vector3> Area;
};

struct BuildingIngredients {
    std::string Name; // a structure's full name
    std::vector<::Blueprints::Ingredient> Ingredients;
};

struct BuildingLevel {
    std::string Name; // a station's full name
    std::int32_t Level = 0;
};

// One version of a preset's base: its pieces, enemy points, container contents and station levels.
// A list left out is absent, which the finds treat as one without a match.
struct BuildingsPreset {
    std::int32_t Version = 0;
    std::optional<std::vector<BuildingEntry>> Buildings;
    std::optional<std::vector<EnemyPoint>> Points;
    std::optional<std::vector<BuildingIngredients>> Ingredients;
    std::optional<std::vector<BuildingLevel>> Levels;

    // The first entry of that name; an empty entry (no name, zero fields) when none matches.
    BuildingEntry FindBuilding(std::string_view name) const;
    EnemyPoint FindPoint(std::string_view name) const;
    BuildingIngredients FindIngredients(std::string_view name) const;
    BuildingLevel FindLevel(std::string_view name) const;
};

struct BuildingPresetVersioned {
    std::string Preset;
    std::vector<std::shared_ptr<const BuildingsPreset>> VersionBuildings; // the last is the current one
};

// The versioned bases of a location's presets.
class PlanBuildingPresetAsset {
public:
    std::vector<BuildingPresetVersioned> Presets;

    // The newest version of the first entry of that name; nullptr for none, also for an entry
    // without versions.
    std::shared_ptr<const BuildingsPreset> FindPreset(std::string_view preset) const;
    const std::vector<std::shared_ptr<const BuildingsPreset>>* GetVersionBuildings(std::string_view preset) const;
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::string_view preset, std::int32_t version) const;

    // {"Presets": [{"Preset", "VersionBuildings": [{"Version", "Buildings"?: [{"Name", "Id", "Position"?,
    // "Angle"?, "IsPosition"?}], "Points"?: [{"Name", "GroupId"?, "Team"?, "Points"?: [{"Position",
    // "PauseTime"?}], "Area"?: [[x, y, z]]}], "Ingredients"?: [{"Name", "Ingredients": [{"Item",
    // "Quantity"}]}], "Levels"?: [{"Name", "Level"}]}]}]}
    static std::shared_ptr<const PlanBuildingPresetAsset> Read(const nlohmann::json& document,
                                                               const std::string& where);
};

} // namespace Ecs::Structures
