/*
 * Turns the parsed creature document into the five tables of NpcDatabase and stops at the first
 * fault. ReadNpcTables sends each table through ReadTable, which calls that table's row reader and
 * rejects repeated keys. A row reader wraps its JSON object in Fields, takes the fields by name,
 * calls Done after the last one and returns the filled record. The text that says where a row
 * stands is passed down and extended at each level, so a fault deep in a nested list still names
 * its file, table and row.
 */
#include "ai/npc/NpcDatabaseReader.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/MapFailures.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ecs::Npc {

namespace {

using Json = nlohmann::json;
using ::Databases::Content::Fields;
using ::Databases::Content::Quoted;
using ::Ecs::Keys::EnumMember;
using ::Ecs::Umpire::ETeam;

// These lists pair the names the document uses with the numbers of the enum values. The numbers
// have to agree with the enums themselves, since the text is matched here and nowhere else in the
// readers.
constexpr EnumMember CharacterTypes[] = {{0, "Mutant"}, {1, "Human"},     {2, "Animal"},
                                         {3, "Nest"},   {4, "Mechanism"}, {5, "Turret"}};
constexpr EnumMember AiTypes[] = {{0, "Player"}, {1, "Neutral"}, {2, "Defensive"}, {3, "Aggressive"}, {4, "Passive"}};
constexpr EnumMember HealthBarShowTypes[] = {
    {0, "None"}, {1, "Never"}, {2, "IfDamaged"}, {3, "IfEnemy"}, {4, "Always"}};
constexpr EnumMember TargetPointTypes[] = {{0, "None"}, {1, "PlayerTarget"}, {2, "NpcTarget"}};
constexpr EnumMember HearingTypes[] = {{0, "Linear"}, {1, "Log"}, {2, "Exp"}};
constexpr EnumMember NpcStates[] = {{0, "None"},      {1, "Other"}, {2, "QuestAvailable"}, {3, "QuestInProgress"},
                                    {4, "QuestDone"}, {5, "Talk"},  {6, "Injured"},        {7, "Follow"},
                                    {8, "Stay"}};
// The numbers aren't list positions: no name here stands for 3, and Null is 4.
constexpr EnumMember ValueTypes[] = {{0, "Number"}, {1, "String"}, {2, "Bool"}, {4, "Null"}};

std::string TableRow(std::string_view table, std::size_t index) {
    // Rows count from zero, so the third loot row reads as Loot row [2].
    return std::string(table) + " row [" + std::to_string(index) + "]";
}

std::string WithId(std::string where, const NpcId& id) { return where + " (id " + Quoted(id.ToString()) + ")"; }

// A row keyed by an NPC id: the id is read first, so every later fault names it.
Fields KeyedRow(const Json& json, const std::string& fileName, std::string_view table, std::size_t index, NpcId& id) {
    // Until the id is known, a fault can be placed only by table and row index.
    Fields unnamed(json, fileName + ": " + TableRow(table, index));
    unnamed.Required("Id", id);
    // An empty id is refused before it could serve as a key or appear in a message.
    if (id.ToString().empty()) unnamed.Refuse("Id", "empty id");
    Fields row(json, WithId(unnamed.Where(), id));
    // Id is taken again through the second reader, because that is the one the caller goes on with
    // and finishes with Done; the first is dropped here.
    row.Required("Id", id);
    return row;
}

// Reads one level's values of a creature. Level is the only field taken with Required, as
// ReadEntry needs it to check the order of the rows.
std::shared_ptr<NpcParameters> ReadParameters(const Json& json, const std::string& where) {
    Fields row(json, where);
    auto parameters = std::make_shared<NpcParameters>();
    NpcParameters& p = *parameters;
    row.Required("Level", p.Level);
    row.Read("Experience", p.Experience);
    row.Read("Health", p.Health);
    row.Read("DefaultWeapons", p.DefaultWeapons);
    // Pairs each field name with the member it fills, so one loop reads them all. The pointers
    // lead into the object just made, which outlives the loop. A new float parameter needs its
    // pair here.
    const std::pair<std::string_view, float*> floats[] = {{"Speed", &p.Speed},
                                                          {"PatrolSpeed", &p.PatrolSpeed},
                                                          {"Attack", &p.Attack},
                                                          {"AttackCooldown", &p.AttackCooldown},
                                                          {"RangeAttack", &p.RangeAttack},
                                                          {"RangeDamage", &p.RangeDamage},
                                                          {"VisionAngle", &p.VisionAngle},
                                                          {"VisionDistance", &p.VisionDistance},
                                                          {"VisionReactionTime", &p.VisionReactionTime},
                                                          {"VisionCooldown", &p.VisionCooldown},
                                                          {"HearingDistance", &p.HearingDistance},
                                                          {"HearingReactionTime", &p.HearingReactionTime},
                                                          {"HearingCooldown", &p.HearingCooldown},
                                                          {"PsycheDamage", &p.PsycheDamage},
                                                          {"PsycheExecutionDamage", &p.PsycheExecutionDamage},
                                                          {"MinMovementDistance", &p.MinMovementDistance},
                                                          {"IdleDuration", &p.IdleDuration}};
    for (const auto& [name, member] : floats) row.Read(name, *member);
    row.Enum("HearingType", p.HearingType, HearingTypes, "hearing type");
    row.Done();
    return parameters;
}

NpcEntry ReadEntry(const Json& json, const std::string& fileName, std::size_t index) {
    NpcEntry entry;
    // KeyedRow fills entry.Id as well as returning the reader, so the id is ready for the messages
    // below.
    Fields named = KeyedRow(json, fileName, "List", index, entry.Id);
    named.RequiredEnum("Team", entry.Team, ::Ecs::Umpire::TeamMembers, "team");
    named.Enum("Type", entry.Type, CharacterTypes, "character type");
    named.Read("Prefab", entry.Prefab);
    named.Read("PushForce", entry.PushForce);
    named.Read("UseStateMachine", entry.UseStateMachine);
    named.Read("StateMachineName", entry.StateMachineName);
    named.Enum("BehaviourTreeType", entry.BehaviourTreeType, AiTypes, "AI type");
    named.Read("IsExecutable", entry.IsExecutable);
    named.Enum("HealthBarShowType", entry.HealthBarShowType, HealthBarShowTypes, "health bar show type");
    const Json& settings = named.Array("Settings");
    // Every level look-up indexes into the rows, so an entry without any is refused here.
    if (settings.empty())
        named.Refuse("Settings", "the character " + Quoted(entry.Id.ToString()) + " has no settings rows");
    for (std::size_t level = 0; level < settings.size(); ++level) {
        const std::string where = named.Where() + ", " + TableRow("Settings", level);
        auto parameters = ReadParameters(settings[level], where);
        // Levels must rise strictly from row to row: 1, 5, 10 loads, while 1, 5, 5 stops at row
        // [2] because 5 isn't above 5. The first row has nothing before it, and the emptiness test
        // keeps back() from being called on an empty list.
        if (!entry.Settings.empty() && parameters->Level <= entry.Settings.back()->Level)
            throw Platform::DataException(where + ", field \"Level\": levels must ascend, " +
                                          std::to_string(parameters->Level) + " follows " +
                                          std::to_string(entry.Settings.back()->Level));
        // The row is moved in only after its check, and parameters is null from here on.
        entry.Settings.push_back(std::move(parameters));
    }
    named.Read("IsOverlord", entry.IsOverlord);
    named.Read("IsImmune", entry.IsImmune);
    named.Enum("TargetPointType", entry.TargetPointType, TargetPointTypes, "target point type");
    named.Read("AttackSeniorRange", entry.AttackSeniorRange);
    named.Read("ReactOnlyToHostileNoises", entry.ReactOnlyToHostileNoises);
    named.Done();
    return entry;
}

// The three colour channels are required, while alpha is taken with Read and may be left out.
Platform::Color ReadColor(const Json& json, const std::string& where) {
    Fields color(json, where);
    Platform::Color value;
    color.Required("r", value.r);
    color.Required("g", value.g);
    color.Required("b", value.b);
    color.Read("a", value.a);
    color.Done();
    return value;
}

NpcAdditionalEntry::GenericSkinEntry ReadGenericSkin(const Json& json, const std::string& where) {
    Fields object(json, where);
    NpcAdditionalEntry::GenericSkinEntry skin;
    object.Read("Enabled", skin.Enabled);
    // Object gives null for a part that isn't there, and the skin then keeps the values it was
    // made with. Clothes below works the same way, so either part can be given without the other.
    if (const Json* body = object.Object("Skin")) {
        Fields fields(*body, where + ", Skin");
        fields.Read("IsFemale", skin.Skin.IsFemale);
        fields.Read("Hair", skin.Skin.Hair);
        fields.Read("FacialHair", skin.Skin.FacialHair);
        if (const Json* color = fields.Object("SkinColor"))
            skin.Skin.SkinColor = ReadColor(*color, where + ", SkinColor");
        if (const Json* color = fields.Object("HairColor"))
            skin.Skin.HairColor = ReadColor(*color, where + ", HairColor");
        fields.Done();
    }
    if (const Json* clothes = object.Object("Clothes")) {
        Fields fields(*clothes, where + ", Clothes");
        // The mask is taken as a plain number and cast, unlike the enums in this file that are
        // read by name.
        std::int32_t mask = 0;
        fields.Read("BodyMask", mask);
        skin.Clothes.BodyMask = static_cast<::Ecs::Shared::EBodyMask>(mask);
        // Each clothing slot is a number under its own name; a new slot needs a pair here to be
        // read.
        const std::pair<std::string_view, std::int32_t*> slots[] = {
            {"Hat", &skin.Clothes.Hat},       {"Glasses", &skin.Clothes.Glasses},   {"Bag", &skin.Clothes.Bag},
            {"Jacket", &skin.Clothes.Jacket}, {"Trousers", &skin.Clothes.Trousers}, {"Boots", &skin.Clothes.Boots},
            {"Straps", &skin.Clothes.Straps}};
        for (const auto& [name, member] : slots) fields.Read(name, *member);
        fields.Done();
    }
    object.Done();
    return skin;
}

NpcAdditionalEntry ReadAdditional(const Json& json, const std::string& fileName, std::size_t index) {
    NpcAdditionalEntry entry;
    Fields row = KeyedRow(json, fileName, "Additional", index, entry.Id);
    row.Read("IsUnique", entry.IsUnique);
    row.Read("StartLocation", entry.StartLocation);
    row.Read("StartPoint", entry.StartPoint);
    row.Read("DefaultAction", entry.DefaultAction);
    // A row without this object leaves GenericSkin as the new entry has it.
    if (const Json* skin = row.Object("GenericSkin"))
        entry.GenericSkin = ReadGenericSkin(*skin, row.Where() + ", GenericSkin");
    row.Done();
    return entry;
}

FriendshipData ReadFriendship(const Json& json, const std::string& fileName, std::size_t index) {
    // The key is a team and not an NPC id, so KeyedRow doesn't fit, and faults name the row by its
    // index alone.
    Fields row(json, fileName + ": " + TableRow("Friendship", index));
    FriendshipData data;
    row.RequiredEnum("Id", data.Id, ::Ecs::Umpire::TeamMembers, "team");
    // The list belongs to this row's team only. Nothing here adds the reverse, so two teams
    // hostile to each other need each other in both rows.
    row.Enums("Hostile", data.Hostile, ::Ecs::Umpire::TeamMembers, "team");
    row.Done();
    return data;
}

// Reads one possible drop. The ranges are checked after Done, once the four fields have been read.
NpcLootData ReadDrop(const Json& json, const std::string& where) {
    Fields row(json, where);
    NpcLootData data;
    row.Required("ItemId", data.ItemId);
    row.Required("Chance", data.Chance);
    row.Required("Min", data.Min);
    row.Required("Max", data.Max);
    row.Done();
    // Both bounds are allowed, so 0 and 1 pass and 1.5 is refused. Written as a negated range, the
    // test also refuses a value that is not a number, for which both comparisons are false.
    if (!(data.Chance >= 0.0f && data.Chance <= 1.0f))
        row.Refuse("Chance", "expected a chance in [0, 1], found " + json.find("Chance")->dump()); // read above
    // Equal bounds pass: Min 2 with Max 2 is a fixed amount.
    if (data.Min > data.Max)
        row.Refuse("Min", "Min " + std::to_string(data.Min) + " is above Max " + std::to_string(data.Max));
    return data;
}

// Reads the drops of one creature, grouped in bands of levels. A band holds its own list, so the
// rows nest three deep.
NpcLootEntry ReadLoot(const Json& json, const std::string& fileName, std::size_t index) {
    NpcLootEntry entry;
    Fields row = KeyedRow(json, fileName, "Loot", index, entry.Id);
    const Json& levels = row.Array("Levels");
    for (std::size_t band = 0; band < levels.size(); ++band) {
        Fields level(levels[band], row.Where() + ", " + TableRow("Levels", band));
        // Made afresh for each band, so no drops carry over from the one before.
        NpcLootLevel read;
        level.Required("From", read.From);
        level.Required("To", read.To);
        // A band may cover a single level, such as From 5 To 5; From 6 To 5 is refused.
        if (read.From > read.To)
            level.Refuse("From", "From " + std::to_string(read.From) + " is above To " + std::to_string(read.To));
        const Json& drops = level.Array("Loot");
        // The place grows with the nesting: a fault in a second drop reads as the loot row with
        // its id, then Levels row [0], then Loot row [1].
        for (std::size_t drop = 0; drop < drops.size(); ++drop)
            read.Loot.push_back(ReadDrop(drops[drop], level.Where() + ", " + TableRow("Loot", drop)));
        level.Done();
        entry.Levels.push_back(std::move(read));
    }
    row.Done();
    return entry;
}

SerializableValue ReadValue(const Json& json, const std::string& where) {
    Fields object(json, where);
    SerializableValue value;
    // Type is required, but the three value fields below are read whatever it says and aren't
    // compared with it.
    object.RequiredEnum("Type", value.Type, ValueTypes, "value type");
    object.Read("Boolean", value.Boolean);
    object.Read("Number", value.Number);
    object.Read("String", value.String);
    object.Done();
    return value;
}

// Reads the state a creature starts in, together with its named variables.
NpcStartStateData ReadStartState(const Json& json, const std::string& fileName, std::size_t index) {
    NpcStartStateData state;
    Fields row = KeyedRow(json, fileName, "StartStates", index, state.Id);
    row.RequiredEnum("State", state.State, NpcStates, "NPC state");
    const Json& variables = row.Array("Variables");
    for (std::size_t i = 0; i < variables.size(); ++i) {
        Fields variable(variables[i], row.Where() + ", " + TableRow("Variables", i));
        SerializableValueVariable read;
        variable.Required("Name", read.Name);
        const Json* value = variable.Object("Value");
        // Refuse throws, so the dereference below is reached only when the object is there.
        if (!value) variable.Refuse("Value", "missing");
        read.Value = ReadValue(*value, variable.Where() + ", Value");
        variable.Done();
        state.Variables.push_back(std::move(read));
    }
    row.Done();
    return state;
}

// The two overloads let ReadTable turn either kind of row key, an NPC id or a team, into text for
// one duplicate check.
std::string RowKeyText(const NpcId& id) { return id.ToString(); }
std::string RowKeyText(ETeam team) { return ::Ecs::Umpire::ToString(team); }

// Every table is looked up by its rows' Id, which finds the first: a second row of one id would never
// be read, so it stops the load.
template <class TRow, class TRead>
std::vector<TRow> ReadTable(Fields& document, std::string_view name, const std::string& fileName, TRead read) {
    // The row type can't be deduced from the arguments, so callers name it, while the reader's
    // type is deduced. The reader has to accept the row's JSON, the file name and the index.
    const Json& rows = document.Array(name);
    const std::string where = fileName + ", " + std::string(name);
    // The map lives for one table only, so an id may appear once in List and again in Loot, but
    // not twice in either.
    std::unordered_map<std::string, std::size_t> rowOfKey;
    std::vector<TRow> table;
    table.reserve(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The reference is used only within this turn of the loop, before the next row is added.
        TRow& row = table.emplace_back(read(rows[index], fileName, index));
        // The key can be taken only after the reader has run, since the reader is what fills Id.
        const std::string key = RowKeyText(row.Id);
        ::Databases::AddContentRow(rowOfKey, key, index, where, key);
    }
    return table;
}

} // namespace

NpcDatabase::Tables ReadNpcTables(const Json& document, const std::string& fileName) {
    // One reader covers the whole document, so its Done comes after all five tables have been
    // taken. A new table has to be read before that call.
    Fields root(document, fileName);
    NpcDatabase::Tables tables;
    // The tables are read one after another, so a fault in List is reported before one in Loot.
    // They aren't compared here: a Loot row whose id is missing from List still loads.
    tables.List = ReadTable<NpcEntry>(root, "List", fileName, ReadEntry);
    tables.Additional = ReadTable<NpcAdditionalEntry>(root, "Additional", fileName, ReadAdditional);
    tables.Friendship = ReadTable<FriendshipData>(root, "Friendship", fileName, ReadFriendship);
    tables.Loot = ReadTable<NpcLootEntry>(root, "Loot", fileName, ReadLoot);
    tables.StartStates = ReadTable<NpcStartStateData>(root, "StartStates", fileName, ReadStartState);
    root.Done();
    return tables;
}

} // namespace Ecs::Npc
