#pragma once

// The layout of a raided base, loaded by the preset name of the raid entry: its buildings and enemy
// points, what its containers hold, its creature groups and the structures that sound an alarm.

#include "ai/npc/keys/NpcId.h"
#include "progression/raids/data/RaidGroupId.h"
#include "progression/raids/keys/EnemyGroup.h"
#include "world/structures/presets/BuildingsPreset.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Raids {

struct RaidCreatureEntry {
    ::Ecs::Npc::NpcId Id{};
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
};

struct RaidCreatureGroup {
    RaidGroupId GroupId{};
    ::Ecs::Umpire::ETeam Team{};
    std::vector<RaidCreatureEntry> List;
};

// A structure whose alarm calls reinforcements, and whether it also sets the hosts on the player.
struct AlarmableStructure {
    std::string Name; // the structure's full name
    bool TriggerHost = false;
    RaidGroupId SpawnGroup{};
    std::vector<RaidCreatureEntry> Groups;

    // One group per entry, in order, with a count drawn from Minimum to Maximum, both included.
    std::vector<EnemyGroup> GetEnemies(Platform::IRandom& random) const;
};

class RaidPresetData {
public:
    // Resources of raid presets live under this path, followed by the preset name.
    static constexpr const char* ResourcePath = "Raid/Presets/";

    std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> Buildings;
    std::vector<::Plan::LocationContainersDatabase::Container> Containers;
    std::vector<RaidCreatureGroup> Creatures;
    std::vector<AlarmableStructure> Alarmable;

    // The creature groups as the location's container rows hold them.
    std::vector<::Plan::LocationContainersDatabase::CreatureGroup> GetGroups() const;
    // The first alarmable structure of that name, or null.
    const AlarmableStructure* FindAlarmable(std::string_view name) const;

    // {"Buildings"?: {"Buildings"?, "Points"?, "Ingredients"?, "Levels"?}, "Containers"?: [...],
    //  "Creatures"?: [{"GroupId", "Team", "List": [{"Id", "Minimum", "Maximum"}]}],
    //  "Alarmable"?: [{"Name", "TriggerHost"?, "SpawnGroup"?, "Groups"?: [{"Id", "Minimum", "Maximum"}]}]};
    // the buildings and containers in the forms of the location presets. A bad field is a data error
    // naming the file.
    static std::shared_ptr<const RaidPresetData> Read(const nlohmann::json& document, const std::string& fileName);
};

// Where the raid preset data comes from: the one loaded for the raid being played, or null.
class IRaidPresetDataProvider {
public:
    virtual ~IRaidPresetDataProvider() = default;
    virtual const RaidPresetData* GetRaidPresetData() const = 0;
};

} // namespace Ecs::Raids
