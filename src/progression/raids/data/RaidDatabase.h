#pragma once

// The raid table: the raids on offer, each with its entries (a location, a base preset, a host,
// costs and rewards), and the settings of the daily rotation and the raid station.

#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Raids/ERaidDifficult.h"
#include "progression/raids/data/RaidGroupId.h"
#include "progression/raids/data/RaidPresetData.h"
#include "progression/raids/keys/RaidId.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/Ingredient.h"
#include "world/stations/keys/StationId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Engine {
class IResources;
}

namespace Ecs::Raids {

struct RaidEntry {
    ::Plan::LocationId Location{};
    // The name of the base preset the location is built from.
    std::string Preset;
    std::string Icon;
    ERaidDifficult Difficult = ERaidDifficult::Friendly;
    // The base's owner.
    ::Ecs::Npc::NpcId Host{};
    std::int32_t Danger = 0;
    // Fuel cans the raid station takes to go there.
    std::int32_t Cost = 0;
    std::int32_t EnemyPower = 0;
    std::int32_t Monsters = 0;
    std::vector<::Zelk::Storekeeper::ItemId> Tools;
    std::vector<::Blueprints::Ingredient> Rewards;
    float EnemyLevelMin = 1.0f;
    float EnemyLevelMax = 1.0f;
};

struct Raid {
    RaidId Id{};
    std::vector<RaidEntry> Entries;
};

struct RaidSettings {
    // The local hour of the day at which the raid of the day changes.
    std::int32_t ResetHour = 0;
    ::Stations::StationId RaidStation{};
    std::int32_t MaxFuel = 0;
    std::vector<::Ecs::Building::BuildingId> AlarmableTypes;
    std::vector<::Ecs::Building::BuildingId> ChestTypes;
    std::vector<RaidGroupId> RaidSpawnGroups;
};

class RaidDatabase {
public:
    static constexpr const char* FileName = "raid_settings.json";

    std::vector<Raid> Raids;
    RaidSettings Config;

    // {"Raids": [{"Id", "Entries": [...]}], "Config": {...}}. A missing or misspelt field, a
    // duplicate raid id, an entry without a location or preset, a reset hour outside 0..23, a
    // negative count or a table without a single raid entry is a data error naming the file.
    static std::shared_ptr<RaidDatabase> Read(const nlohmann::json& document, const std::string& fileName);

    // The raid of that id, or null.
    const Raid* Find(const RaidId& id) const;

    // Reads the preset of every entry from "Raid/Presets/<preset>.json" of the resources; a preset
    // that is missing or unreadable is a data error naming it. folder is where the resources are, as
    // a refusal names the preset's file ("content/locations"); none names the resource path alone.
    void LoadPresets(const Platform::Engine::IResources& resources, std::string_view folder = {});
    // The preset data of that name, or null.
    std::shared_ptr<const RaidPresetData> FindPreset(const std::string& preset) const;

private:
    // By preset name.
    std::unordered_map<std::string, std::shared_ptr<const RaidPresetData>> _presets;
};

} // namespace Ecs::Raids
