/*
 * Turns the incidents document into typed rows and finds them by id. Load reads the file and hands
 * it to Read, which checks the tables and then reads the four of them, each through its own row
 * function. Those functions fill everything but the row's Id, which the lookups compare. Incident
 * rows are held by value, while settings rows are shared constant objects, so rows of three types
 * can be returned as one reference type.
 */
#include "progression/incidents/IncidentsDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::Incidents {

namespace {

using Json = nlohmann::json;
using Fields = ::Databases::Content::Fields;

// Reads one row of the main table. Nested arrays go through a callback that adds one element per
// object; the checks that join fields or bound a number sit beside the reads they depend on.
void ReadIncident(Fields& fields, Incident& row) {
    fields.RequiredEnum("IncidentType", row.IncidentType, EIncidentTypeMembers);
    fields.Read("IconId", row.IconId);
    fields.Objects("Quests", [&row](Fields& item) {
        // The reference is used within this one call only: the next emplace_back may move the
        // vector's elements.
        QuestData& quest = row.Quests.emplace_back();
        item.Required("Id", quest.Id);
        item.Enum("Difficulty", quest.Difficulty, EIncidentQuestDifficultyMembers);
    });
    fields.Read("IncidentPreset", row.IncidentPreset);
    fields.Read("DefaultPreset", row.DefaultPreset);
    fields.Read("IsStartIncident", row.IsStartIncident);
    fields.Read("IsDropped", row.IsDropped);
    fields.Objects("Locations", [&row](Fields& item) {
        IncidentLocation& location = row.Locations.emplace_back();
        item.Read("IsPoint", location.IsPoint);
        item.Read("PointId", location.PointId);
        item.Read("LocationId", location.LocationId);
        // Checked after both reads because the rule joins two fields. A location that is no point
        // may leave the name empty.
        if (location.IsPoint && location.PointId.empty()) item.Refuse("PointId", "a point needs its name");
    });
    // The incident's window: one of no time is over before it shows.
    fields.Read("Time", row.Time, ::Databases::Content::AboveZero{});
    fields.Objects("Conditions", [&row](Fields& item) {
        IncidentCondition& condition = row.Conditions.emplace_back();
        item.Required("Key", condition.Key);
        item.Read("Count", condition.Count);
    });
    fields.Objects("NextIncidents", [&row](Fields& item) {
        NextIncidentCondition& next = row.NextIncidents.emplace_back();
        item.Read("Id", next.Id);
        item.Enum("Type", next.Type, ENextIncidentTypeMembers);
        item.Read("Cooldown", next.Cooldown);
        // 0 is accepted as a follow-up without a wait; -1 is refused.
        if (next.Cooldown < 0) item.Refuse("Cooldown", "a negative cooldown");
    });
    fields.Read("Npc", row.Npc);
    fields.Read("DialogueNpc", row.DialogueNpc);
    fields.Read("StartNode", row.StartNode);
    fields.Read("EndNode", row.EndNode);
    fields.Read("MinLevelMultiplier", row.MinLevelMultiplier);
    fields.Read("MaxLevelMultiplier", row.MaxLevelMultiplier);
}

void ReadNest(Fields& fields, NestIncidentEntry& row) {
    fields.Objects("Npcs", [&row](Fields& item) {
        NestEntrySettings& npc = row.Npcs.emplace_back();
        item.Required("Id", npc.Id);
        // 0 passes, so an entry may name a creature and ask for none of it.
        item.Read("Count", npc.Count, ::Databases::Content::NotNegative{});
        item.Read("Group", npc.Group);
    });
}

void ReadMutantAttack(Fields& fields, MutantAttackEntry& row) {
    fields.Read("MoveToBaseDuration", row.MoveToBaseDuration);
    // 0 passes and -1 is refused.
    if (row.MoveToBaseDuration < 0) fields.Refuse("MoveToBaseDuration", "a negative duration");
    fields.Objects("Enemies", [&row](Fields& item) {
        MutantAttackEnemySettings& enemy = row.Enemies.emplace_back();
        item.Required("Id", enemy.Id);
        item.Read("Count", enemy.Count, ::Databases::Content::NotNegative{});
        item.Read("Group", enemy.Group);
    });
    fields.Read("Hostility", row.Hostility);
}

void ReadConvoy(Fields& fields, ConvoyIncidentEntry& row) {
    fields.Objects("SpawnData", [&row](Fields& item) {
        SpawnData& spawn = row.SpawnData.emplace_back();
        item.Required("Id", spawn.Id);
        // The convoy completes once every cage and mutant is dealt with: a count below 0 is never reached.
        item.Read("CagesCount", spawn.CagesCount, ::Databases::Content::NotNegative{});
        item.Read("MutantsCount", spawn.MutantsCount, ::Databases::Content::NotNegative{});
        item.Read("Group", spawn.Group);
    });
}

// Reads one settings table and gives each row its own shared constant object, in the order
// ReadTable returned them. FindIn can then hand a row out without copying it.
template <class TEntry, class F>
std::vector<std::shared_ptr<const TEntry>> ReadSettings(const Json& document, const std::string& fileName,
                                                        std::string_view array, F&& readRow) {
    std::vector<std::shared_ptr<const TEntry>> rows;
    // The rows belong to this call's result, so moving from them saves copying their lists.
    for (TEntry& row : ::Databases::Content::ReadTable<TEntry>(document, fileName, array, readRow))
        rows.push_back(std::make_shared<const TEntry>(std::move(row)));
    return rows;
}

// Walks the rows in order and converts the first match to the common reference type; null tells
// the caller to try the next table.
template <class TEntry>
EventEntryRef FindIn(const std::vector<std::shared_ptr<const TEntry>>& rows, const IncidentId& id) {
    for (const auto& row : rows)
        if (row->Id == id) return row;
    return nullptr;
}

} // namespace

NextIncidentCondition Incident::GetNextIncident(ENextIncidentType type) const {
    for (const NextIncidentCondition& next : NextIncidents)
        if (next.Type == type) return next;
    // The type is Success whatever was asked for, so a caller has to test the id, not the type, to
    // learn that there is no follow-up.
    return NextIncidentCondition{IncidentId::None(), ENextIncidentType::Success, 0};
}

// The pointer leads into the Incidents vector, so it holds only while that vector is neither
// changed nor destroyed. The search is linear.
const Incident* IncidentsDatabase::Find(const IncidentId& id) const {
    for (const Incident& row : Incidents)
        if (row.Id == id) return &row;
    return nullptr;
}

EventEntryRef IncidentsDatabase::FindIncidentSettings(const IncidentId& id) const {
    // An id present in two settings tables gives the nest row before the mutant attack's, and that
    // one before the convoy's.
    if (EventEntryRef found = FindIn(NestIncidentSettings, id)) return found;
    if (EventEntryRef found = FindIn(MutantAttackIncidents, id)) return found;
    return FindIn(ConvoyIncidents, id);
}

std::unique_ptr<IncidentsDatabase> IncidentsDatabase::Load(const std::filesystem::path& file) {
    // The generic form writes the path with forward slashes, so fault messages look the same on
    // every platform.
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

// Takes a parsed document, so it works without a file; the name is passed to each step for its
// messages.
std::unique_ptr<IncidentsDatabase> IncidentsDatabase::Read(const Json& document, const std::string& fileName) {
    ::Databases::Content::CheckTables(
        document, fileName, "incident",
        {"Incidents", "NestIncidentSettings", "MutantAttackIncidents", "ConvoyIncidents"});
    // Owned locally until the end: if a later table throws, the half-filled database is freed and
    // the caller gets none.
    auto database = std::make_unique<IncidentsDatabase>();
    database->Incidents = ::Databases::Content::ReadTable<Incident>(document, fileName, "Incidents", ReadIncident);
    database->NestIncidentSettings =
        ReadSettings<NestIncidentEntry>(document, fileName, "NestIncidentSettings", ReadNest);
    database->MutantAttackIncidents =
        ReadSettings<MutantAttackEntry>(document, fileName, "MutantAttackIncidents", ReadMutantAttack);
    database->ConvoyIncidents = ReadSettings<ConvoyIncidentEntry>(document, fileName, "ConvoyIncidents", ReadConvoy);
    return database;
}

} // namespace Ecs::Incidents
