/*
 * Builds a raid preset from one JSON document and answers lookups on the result. Read passes the
 * building and container parts to the readers of the location presets, wrapped in the documents
 * those expect, and fills creature groups and alarms row by row. Both kinds of row share
 * ReadCreature, so the count range that GetEnemies later draws from has been through the same
 * checks as the one GetGroups copies. Callers receive the finished data as const.
 */
#include "progression/raids/data/RaidPresetData.h"

#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Ecs::Raids {

namespace {

using Fields = ::Databases::Content::Fields;
using Json = nlohmann::json;

// The two bounds are checked as a pair, 0 <= Minimum <= Maximum: 2 and 2 pass as a fixed count, 3
// and 2 are refused on "Maximum".
void ReadCreature(Fields& fields, RaidCreatureEntry& entry) {
    fields.Required("Id", entry.Id);
    if (entry.Id.Value().empty()) fields.Refuse("Id", "expected an NPC id, found an empty string");
    fields.Required("Minimum", entry.Minimum);
    fields.Required("Maximum", entry.Maximum);
    if (entry.Minimum < 0) fields.Refuse("Minimum", "below 0");
    if (entry.Maximum < entry.Minimum) fields.Refuse("Maximum", "below \"Minimum\"");
}

} // namespace

std::vector<EnemyGroup> AlarmableStructure::GetEnemies(Platform::IRandom& random) const {
    std::vector<EnemyGroup> enemies;
    enemies.reserve(Groups.size());
    for (const RaidCreatureEntry& entry : Groups) {
        // The draw's upper end is open: one past the maximum, held inside the int range.
        const int high = entry.Maximum == std::numeric_limits<std::int32_t>::max() ? entry.Maximum : entry.Maximum + 1;
        // Minimum 1 and Maximum 3 become Range(1, 4), which gives 1, 2 or 3. An entry with both at
        // 0 still yields a group, with a count of 0.
        enemies.push_back({entry.Id, random.Range(entry.Minimum, high)});
    }
    return enemies;
}

std::vector<::Plan::LocationContainersDatabase::CreatureGroup> RaidPresetData::GetGroups() const {
    std::vector<::Plan::LocationContainersDatabase::CreatureGroup> groups;
    groups.reserve(Creatures.size());
    for (const RaidCreatureGroup& group : Creatures) {
        auto& converted = groups.emplace_back();
        converted.Id = group.GroupId.Value();
        converted.Team = group.Team;
        for (const RaidCreatureEntry& entry : group.List)
            converted.List.push_back({entry.Id, entry.Minimum, entry.Maximum});
    }
    return groups;
}

// The pointer leads into Alarmable, so it is good only while this preset lives. The name must
// match exactly, case included.
const AlarmableStructure* RaidPresetData::FindAlarmable(std::string_view name) const {
    for (const AlarmableStructure& alarm : Alarmable)
        if (alarm.Name == name) return &alarm;
    return nullptr;
}

std::shared_ptr<const RaidPresetData> RaidPresetData::Read(const Json& document, const std::string& fileName) {
    Fields fields(document, fileName);
    auto data = std::make_shared<RaidPresetData>();
    if (const Json* buildings = fields.Object("Buildings")) {
        // The base is one version of a location's building preset, read as such.
        Json version = *buildings;
        // Version 0 only fills a gap: an object with its own "Version" keeps it, and a value that
        // is not an object goes on unchanged to the asset's reader.
        if (version.is_object() && !version.contains("Version")) version["Version"] = 0;
        const Json asset = {
            {"Presets", Json::array({{{"Preset", "Raid"}, {"VersionBuildings", Json::array({version})}}})}};
        // The lookup name must equal the "Preset" written into the wrapper above. The suffix on
        // the file name makes an error inside the wrapper point back to the field of the real
        // document.
        data->Buildings = ::Ecs::Structures::PlanBuildingPresetAsset::Read(asset, fileName + ", field \"Buildings\"")
                              ->FindPreset("Raid");
    }
    const Json& containers = fields.Array("Containers");
    if (!containers.empty()) {
        const Json database = {{"Id", "Raid"},
                               {"Presets", Json::array({{{"Id", "Raid"}, {"Containers", containers}}})}};
        // The wrapper holds exactly one preset, so front() is the one just built. Its containers
        // are taken within this statement, before the temporary database is released.
        data->Containers = ::Plan::LocationContainersDatabase::Read(database, fileName + ", field \"Containers\"")
                               ->Presets.front()
                               .Containers;
    }
    fields.Objects("Creatures", [&data](Fields& row) {
        RaidCreatureGroup& group = data->Creatures.emplace_back();
        row.Required("GroupId", group.GroupId);
        row.RequiredEnum("Team", group.Team, ::Ecs::Umpire::TeamMembers, "team");
        row.Objects("List", [&group](Fields& entry) { ReadCreature(entry, group.List.emplace_back()); });
    });
    fields.Objects("Alarmable", [&data](Fields& row) {
        AlarmableStructure& alarm = data->Alarmable.emplace_back();
        row.Required("Name", alarm.Name);
        if (alarm.Name.empty()) row.Refuse("Name", "expected a structure name, found an empty string");
        row.Read("TriggerHost", alarm.TriggerHost);
        row.Read("SpawnGroup", alarm.SpawnGroup);
        row.Objects("Groups", [&alarm](Fields& entry) { ReadCreature(entry, alarm.Groups.emplace_back()); });
    });
    fields.Done();
    return data;
}

} // namespace Ecs::Raids
