/*
 * Checks the incident tables from JSON to live entity. Read turns a document into an
 * IncidentsDatabase or throws a DataException. Find and FindIncidentSettings then look rows up by
 * id, and LoadIncidentSystem::Create builds an entity from a row plus the settings found under the
 * same id. The shipped content file goes through the same lookups by way of Load. The tests share
 * no state: they build their own rows, databases and contexts.
 */
#include "progression/incidents/IncidentsDatabase.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/Exception.h"
#include "progression/incidents/LoadIncidentSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace IncidentsDatabaseTest {
namespace {

using namespace Ecs::Incidents;
using Json = nlohmann::json;

// Holds enough fields for the reader to accept the row, so a test that changes or erases one field
// on a copy has a single fault to look for.
Json Row(const std::string& id) {
    return Json{{"Id", id}, {"IncidentType", "Nest"}, {"Locations", Json::array({{{"LocationId", "Location.City"}}})}};
}

TEST(IncidentsDatabaseTest, GetNextIncidentTakesTheFirstOfItsTypeElseTheEmptyEntry) {
    Incident row;
    // Both entries match Success, so position decides: the answer is A with 10, not B with 20.
    row.NextIncidents = {{IncidentId("A"), ENextIncidentType::Success, 10},
                         {IncidentId("B"), ENextIncidentType::Success, 20}};
    EXPECT_EQ(row.GetNextIncident(ENextIncidentType::Success).Id, IncidentId("A"));
    // A miss comes back as an ordinary value, not as an error. Its Type reads Success although
    // Failed was asked for, so a caller has to compare Id with None to learn that nothing was
    // found.
    const NextIncidentCondition failed = row.GetNextIncident(ENextIncidentType::Failed);
    EXPECT_EQ(failed.Id, IncidentId::None());
    EXPECT_EQ(failed.Type, ENextIncidentType::Success);
    EXPECT_EQ(failed.Cooldown, 0);

    // The Failed entry sits last, behind two Success ones, so finding C shows that the search goes
    // by type.
    row.NextIncidents.push_back({IncidentId("C"), ENextIncidentType::Failed, 5});
    EXPECT_EQ(row.GetNextIncident(ENextIncidentType::Failed).Id, IncidentId("C"));
}

TEST(IncidentsDatabaseTest, ReadsTheFourTablesAndFindsSettingsNestsFirst) {
    Json attack = Row("Attack");
    attack["IncidentType"] = "MutantAttack";
    // The id Nest stands in two settings tables on purpose. The same id across tables is accepted,
    // while twice within one table is refused, as the fault cases below show. An empty table is
    // accepted too.
    const Json document = {
        {"Incidents", Json::array({Row("Nest"), attack})},
        {"NestIncidentSettings", Json::array({{{"Id", "Nest"}, {"Npcs", Json::array({{{"Id", "Walker"}}})}}})},
        {"MutantAttackIncidents",
         Json::array({{{"Id", "Attack"},
                       {"MoveToBaseDuration", 30},
                       {"Hostility", 2},
                       {"Enemies", Json::array({{{"Id", "Npc.Mutant"}, {"Count", 4}, {"Group", "Gate"}}})}},
                      {{"Id", "Nest"}, {"MoveToBaseDuration", 1}}})},
        {"ConvoyIncidents", Json::array()}};
    auto database = IncidentsDatabase::Read(document, "incidents.json");
    ASSERT_EQ(database->Incidents.size(), 2u);
    EXPECT_EQ(database->Find(IncidentId("Attack"))->IncidentType, EIncidentType::MutantAttack);
    // An unknown id gives a null pointer instead of an exception, so callers must check before
    // they dereference.
    EXPECT_EQ(database->Find(IncidentId("None")), nullptr);

    // A nest's creature without a count stands for one.
    EXPECT_EQ(database->NestIncidentSettings[0]->Npcs[0].Count, 1);
    // The id is in two tables: the nest's row wins.
    EXPECT_NE(std::dynamic_pointer_cast<const NestIncidentEntry>(database->FindIncidentSettings(IncidentId("Nest"))),
              nullptr);
    // FindIncidentSettings returns a pointer to a common base, and the cast gives null when the
    // row came from another table. The assertion stops the test before the lines below would
    // dereference that null.
    auto row = std::dynamic_pointer_cast<const MutantAttackEntry>(database->FindIncidentSettings(IncidentId("Attack")));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MoveToBaseDuration, 30);
    EXPECT_EQ(row->Enemies[0].Group, MutantAttackSpawnPointId(std::string("Gate")));
    EXPECT_EQ(database->FindIncidentSettings(IncidentId("Other")), nullptr);
}

TEST(IncidentsDatabaseTest, EachFaultIsRefusedNamingFileRowAndField) {
    // Expected is only a fragment of the message, so the wording around it may change without
    // breaking a case.
    struct Case {
        const char* name;
        Json document;
        const char* expected;
    };
    Json unknownField = Row("A");
    unknownField["Colour"] = "red";
    Json point = Row("A");
    // The row keeps its LocationId and lacks only the PointId that IsPoint calls for. The expected
    // path, Locations[0].PointId, counts array elements from zero.
    point["Locations"] = Json::array({{{"IsPoint", true}, {"LocationId", "Location.City"}}});
    Json negative = Row("A");
    // The expected message asks for more than 0, so the stated bound leaves out zero as well as
    // negative times.
    negative["Time"] = -1;
    Json noType = Row("A");
    noType.erase("IncidentType");
    Json badType = Row("A");
    badType["IncidentType"] = "Flood";
    Json cooldown = Row("A");
    cooldown["NextIncidents"] = Json::array({{{"Id", "A"}, {"Cooldown", -5}}});
    const Case cases[] = {
        {"duplicate id", {{"Incidents", Json::array({Row("A"), Row("A")})}}, "duplicate id"},
        {"unknown table", {{"Floods", Json::array()}}, "unknown table \"Floods\""},
        {"unknown field", {{"Incidents", Json::array({unknownField})}}, "\"Colour\": unknown field"},
        {"point without name", {{"Incidents", Json::array({point})}}, "Locations[0].PointId"},
        {"negative time", {{"Incidents", Json::array({negative})}}, "\"Time\": expected more than 0, found -1"},
        {"no type", {{"Incidents", Json::array({noType})}}, "\"IncidentType\": missing"},
        {"unknown type", {{"Incidents", Json::array({badType})}}, "IncidentType"},
        {"negative cooldown", {{"Incidents", Json::array({cooldown})}}, "NextIncidents[0].Cooldown"},
        {"duplicate settings",
         {{"NestIncidentSettings", Json::array({{{"Id", "A"}}, {{"Id", "A"}}})}},
         "NestIncidentSettings"},
    };
    // ADD_FAILURE does not leave the loop, so an accepted document is reported and the remaining
    // cases still run. An exception of another type is not caught here and would end the whole
    // test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            IncidentsDatabase::Read(c.document, "incidents.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            const std::string what = error.what();
            // The second argument of Read serves as the file name in messages, which is why it is
            // looked for beside the field.
            EXPECT_NE(what.find("incidents.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

TEST(IncidentsDatabaseTest, TheShippedTableLoads) {
    // This reads the real content, so an edit to that file can fail the test without a code
    // change. The test relies on the city nest having a settings row and naming itself as its own
    // successor on success.
    auto database = IncidentsDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/incidents/incidents.json");
    const Incident* nest = database->Find(IncidentId("Incident.Nest.City"));
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->GetNextIncident(ENextIncidentType::Success).Id, nest->Id);
    EXPECT_NE(database->FindIncidentSettings(nest->Id), nullptr);
}

// A row as the creation makes it: the copies of the row and the optional parts.
TEST(IncidentsDatabaseTest, CreationCopiesTheRowAndAddsOnlyTheGivenParts) {
    struct Case {
        const char* name;
        float min, max;
        std::string dialogue, npc;
        bool multiplier;
    };
    // The level multiplier is added only when both bounds lie above 0.01: 0.02 with 0.02 gets it,
    // while 0.01 with 2.0 does not, however large the second is. The last case has an npc but no
    // dialogue, so the two parts must be decided separately.
    const Case cases[] = {
        {"both multipliers at 0.02", 0.02f, 0.02f, "Dider", "Dider", true},
        {"one multiplier at 0.01", 0.01f, 2.0f, "", "", false},
        {"both at 0.01", 0.01f, 0.01f, "", "Dider", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        IncidentsDatabase database;
        Incident row;
        row.Id = IncidentId("Nest");
        row.IncidentType = EIncidentType::Nest;
        row.Time = 90;
        row.IsStartIncident = true;
        row.IsDropped = true;
        row.MinLevelMultiplier = c.min;
        row.MaxLevelMultiplier = c.max;
        row.DialogueNpc = c.dialogue;
        row.StartNode = "Start";
        row.EndNode = "End";
        row.Npc = Ecs::Npc::NpcId(c.npc);
        row.NextIncidents = {{IncidentId("Next"), ENextIncidentType::Success, 60}};
        auto nest = std::make_shared<NestIncidentEntry>();
        nest->Id = row.Id;
        // Create finds the settings through the database by the row's id, so this entry has to be
        // stored under that id before the call.
        database.NestIncidentSettings.push_back(nest);
        database.Incidents.push_back(row);

        IncidentEntity& entity = LoadIncidentSystem::Create(contexts.incident(), database, row);
        EXPECT_EQ(entity.name().Value, "Nest");
        EXPECT_EQ(entity.incidentId().Id, row.Id);
        EXPECT_FLOAT_EQ(entity.duration().Value, 90.0f);
        EXPECT_EQ(entity.location().Name, Plan::LocationId::None());
        EXPECT_EQ(entity.incidentState().Current, EIncidentState::None);
        EXPECT_EQ(entity.incidentState().Previous, EIncidentState::None);
        // The row names a successor for Success only. The entity still gets both components, and
        // the failed one holds the None entry.
        EXPECT_EQ(entity.onSuccessIncident().Value.Id, IncidentId("Next"));
        EXPECT_EQ(entity.onFailedIncident().Value.Id, IncidentId::None());
        // This flag is separate from incidentState().IsActive(): here it is set while the state is
        // None, for which the state helper answers false.
        EXPECT_TRUE(entity.isActive());
        EXPECT_TRUE(entity.isDroppable());
        EXPECT_DOUBLE_EQ(entity.timestamp().Value, 0.0);
        // Start time and cooldown are absent, not zero, so code must ask has... before reading
        // them. The timestamp, by contrast, exists from the start with 0.
        EXPECT_FALSE(entity.hasStartTime());
        EXPECT_FALSE(entity.hasCooldown());
        EXPECT_EQ(entity.hasEnemyLevelMultiplier(), c.multiplier);
        EXPECT_EQ(entity.hasIncidentDialogue(), !c.dialogue.empty());
        EXPECT_EQ(entity.hasNpc(), !c.npc.empty());
        ASSERT_TRUE(entity.hasIncidentSettings());
        // The pointers are equal, so the entity shares the database's settings row and does not
        // copy it. The accessors for the other kinds return null.
        EXPECT_EQ(entity.incidentSettings().Nest(), nest);
        EXPECT_EQ(entity.incidentSettings().MutantAttack(), nullptr);
        EXPECT_EQ(entity.incidentSettings().ConvoyIncident(), nullptr);
    }
}

TEST(IncidentsDatabaseTest, TheStateHelpersCountStartedInProgressAndDroppedActive) {
    ::Contexts contexts;
    IncidentEntity& entity = *contexts.incident().CreateEntity();
    for (EIncidentState state :
         {EIncidentState::None, EIncidentState::Started, EIncidentState::InProgress, EIncidentState::Success,
          EIncidentState::Failed, EIncidentState::Cooldown, EIncidentState::Dropped, EIncidentState::Skipped}) {
        // The previous state comes first and the current one second. The checks after the loop
        // rely on what its last pass leaves: previous Cooldown, current Skipped.
        entity.ReplaceIncidentState(EIncidentState::Cooldown, state);
        // Dropped counts as active although it is neither waiting nor running, whereas Cooldown
        // does not.
        const bool active =
            state == EIncidentState::Started || state == EIncidentState::InProgress || state == EIncidentState::Dropped;
        EXPECT_EQ(entity.incidentState().IsActive(), active) << ToString(state);
    }
    EXPECT_TRUE(entity.incidentState().CurrentAnyOf({EIncidentState::Failed, EIncidentState::Skipped}));
    EXPECT_TRUE(entity.incidentState().PreviousAnyOf({EIncidentState::Cooldown}));
    // An empty list matches no state.
    EXPECT_FALSE(entity.incidentState().PreviousAnyOf({}));
}

} // namespace

} // namespace IncidentsDatabaseTest
