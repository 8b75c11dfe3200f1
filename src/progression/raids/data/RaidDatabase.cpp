/*
 * Turns the raid settings document into the raid table, checking it on the way, and then loads the
 * preset data its entries name. Read comes first, since LoadPresets walks the raids it produced,
 * and FindPreset knows only what LoadPresets has stored. Uniqueness is checked at two levels: raid
 * ids across the table, preset names within one raid.
 */
#include "progression/raids/data/RaidDatabase.h"

#include "platform/core/Exception.h"
#include "platform/engine/Resources.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace Ecs::Raids {

namespace {

using Fields = ::Databases::Content::Fields;

// Zero passes, so a raid may cost no fuel. Called after the field is read, because it judges the
// value already in place.
void NotNegative(Fields& fields, std::string_view name, std::int32_t value) {
    if (value < 0) fields.Refuse(name, "expected zero or more, found " + std::to_string(value));
}

void ReadEntry(Fields& fields, RaidEntry& entry) {
    fields.Required("Location", entry.Location);
    if (entry.Location.Value().empty()) fields.Refuse("Location", "expected a location id, found an empty string");
    fields.Required("Preset", entry.Preset);
    if (entry.Preset.empty()) fields.Refuse("Preset", "expected a preset name, found an empty string");
    fields.Read("Icon", entry.Icon);
    fields.Enum("Difficult", entry.Difficult, ERaidDifficultMembers);
    fields.Read("Host", entry.Host);
    fields.Read("Danger", entry.Danger);
    fields.Read("Cost", entry.Cost);
    NotNegative(fields, "Cost", entry.Cost);
    fields.Read("EnemyPower", entry.EnemyPower);
    fields.Read("Monsters", entry.Monsters);
    fields.Read("Tools", entry.Tools);
    // Each reward is appended first and filled in place, so the reference is good only until the
    // next item is appended.
    fields.Objects("Rewards", [&entry](Fields& item) {
        ::Blueprints::Ingredient& reward = entry.Rewards.emplace_back();
        std::string id;
        item.Required("Item", id);
        if (id.empty()) item.Refuse("Item", "expected an item id, found an empty string");
        reward.Item = ::Zelk::Storekeeper::ItemId(id);
        item.Required("Quantity", reward.Quantity);
        if (reward.Quantity <= 0) item.Refuse("Quantity", "expected one or more");
    });
    fields.Read("EnemyLevelMin", entry.EnemyLevelMin);
    fields.Read("EnemyLevelMax", entry.EnemyLevelMax);
    // Needs both bounds, so it comes after both reads. 1 to 1 and 0 to 5 pass, 5 to 3 is refused;
    // a negative minimum is also reported under EnemyLevelMax.
    if (entry.EnemyLevelMin < 0.0f || entry.EnemyLevelMax < entry.EnemyLevelMin)
        fields.Refuse("EnemyLevelMax", "expected 0 <= EnemyLevelMin <= EnemyLevelMax");
}

} // namespace

std::shared_ptr<RaidDatabase> RaidDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    Fields fields(document, fileName);
    auto database = std::make_shared<RaidDatabase>();
    std::unordered_set<std::string> ids;
    bool anyEntry = false;
    fields.Objects("Raids", [&](Fields& item) {
        // The reference holds only while this raid is being read, since appending the next one may
        // move the vector's elements.
        Raid& raid = database->Raids.emplace_back();
        item.Required("Id", raid.Id);
        if (raid.Id.Value().empty()) item.Refuse("Id", "expected a raid id, found an empty string");
        // insert reports false in second when the id was already there, so the check and the
        // recording are one step.
        if (!ids.insert(raid.Id.Value()).second) item.Refuse("Id", "duplicate raid id \"" + raid.Id.Value() + "\"");
        // The save keeps the completion of the day's entries by preset name: one entry per preset.
        std::unordered_set<std::string> presets;
        // The preset set is new for each raid: the same preset may stand in two raids, but not
        // twice in one, where the second completion flag would overwrite the first in the record.
        item.Objects("Entries", [&raid, &presets](Fields& entry) {
            ReadEntry(entry, raid.Entries.emplace_back());
            if (!presets.insert(raid.Entries.back().Preset).second)
                entry.Refuse("Preset", "a second entry of preset \"" + raid.Entries.back().Preset + "\" in the raid");
        });
        // One entry anywhere is enough: a raid with no entries is accepted as long as another raid
        // has one.
        anyEntry = anyEntry || !raid.Entries.empty();
    });
    const nlohmann::json* config = fields.Object("Config");
    if (config == nullptr) fields.Refuse("Config", "missing");
    if (!anyEntry) fields.Refuse("Raids", "expected at least one raid with an entry");
    fields.Done();

    // Dereferences config, so a document without "Config" must have ended the read before this
    // point.
    Fields settings(*config, fileName, "Config");
    RaidSettings& values = database->Config;
    settings.Required("ResetHour", values.ResetHour);
    if (values.ResetHour < 0 || values.ResetHour > 23) settings.Refuse("ResetHour", "expected an hour from 0 to 23");
    std::string station;
    settings.Required("RaidStation", station);
    if (station.empty()) settings.Refuse("RaidStation", "expected a station id, found an empty string");
    values.RaidStation = ::Stations::StationId(station);
    settings.Required("MaxFuel", values.MaxFuel);
    NotNegative(settings, "MaxFuel", values.MaxFuel);
    settings.Read("AlarmableTypes", values.AlarmableTypes);
    settings.Read("ChestTypes", values.ChestTypes);
    settings.Read("RaidSpawnGroups", values.RaidSpawnGroups);
    settings.Done();
    return database;
}

// A linear search in table order. The pointer leads into Raids, so it must not be kept across a
// change to that vector.
const Raid* RaidDatabase::Find(const RaidId& id) const {
    for (const Raid& raid : Raids)
        if (raid.Id == id) return &raid;
    return nullptr;
}

void RaidDatabase::LoadPresets(const Platform::Engine::IResources& resources, std::string_view folder) {
    for (const Raid& raid : Raids) {
        for (const RaidEntry& entry : raid.Entries) {
            // Several raids can name one preset; it is loaded for the first and shared by the
            // rest, and a second call skips what is already stored.
            if (_presets.contains(entry.Preset)) continue;
            const std::string path = std::string(RaidPresetData::ResourcePath) + entry.Preset + ".json";
            // Named as the content folder holds it, so the author finds the file.
            const std::string file = folder.empty() ? path : std::string(folder) + "/" + path;
            std::shared_ptr<const std::vector<std::uint8_t>> bytes;
            // Only the load is wrapped, to add the preset and raid names to the error. Errors from
            // parsing leave this method as they are, with the file name handed to the parser.
            try {
                bytes = resources.Load(path);
            } catch (const Platform::Exception& error) {
                throw Platform::DataException(file + ": the preset \"" + entry.Preset + "\" of the raid \"" +
                                              raid.Id.Value() + "\" has no data: " + error.what());
            }
            // A view of the loaded bytes without a copy. The length is given explicitly because
            // the buffer need not end in a zero, and bytes has to stay alive until the parse is
            // over.
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            // Stored only after the parse has succeeded, so a bad preset leaves no entry of its
            // own, while those loaded before it remain.
            _presets.emplace(entry.Preset, RaidPresetData::Read(::Databases::Content::ParseText(text, file), file));
        }
    }
}

// The result shares ownership, so a caller such as RaidPresetSubProvider can keep the data
// independently of this map.
std::shared_ptr<const RaidPresetData> RaidDatabase::FindPreset(const std::string& preset) const {
    auto found = _presets.find(preset);
    return found == _presets.end() ? nullptr : found->second;
}

} // namespace Ecs::Raids
