/*
 * Checks how incidents are stored and brought back over a restart. A run builds its entities from
 * the database rows, lays the stored record over them, and writes them back as one record when its
 * saver is called. The database and the in-memory store belong to the fixture and outlive a run,
 * so starting a second run over the same store plays the part of a restart. A few tests drive the
 * loader or the saver without a run, where they need to step in between two loads or replace a
 * part of the save.
 */
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/IncidentsSave.h"
#include "progression/incidents/LoadIncidentSystem.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace IncidentSavesTest {
namespace {

using namespace Ecs::Incidents;
constexpr const char* Key = IncidentsSave::Key;

// A row whose start flag decides whether the incident begins active, and whose IsDropped makes the
// entity droppable. Its one place is the city, off a point.
Incident Row(const std::string& id, bool isStart) {
    Incident row;
    row.Id = IncidentId(id);
    row.IncidentType = EIncidentType::Escort;
    row.IsStartIncident = isStart;
    row.IsDropped = true;
    row.Time = 60;
    row.Locations = {{false, "", Plan::LocationId("Location.City")}};
    return row;
}

// One start of the game over a store: the incidents made from the rows and their stored state.
struct IncidentRun {
    // Database and store are held by reference and must outlive the run. The loader and the saver
    // receive the addresses of the convoy parts, which are members of this same object.
    explicit IncidentRun(IncidentsDatabase& database, Support::Persistence::MemoryDataService& store)
        : loader({store, {&convoyLoad}}), saver({store, {&convoySave}}, facade, provider),
          system({database, loader}, provider) {
        // The entities are made and loaded here, so stored data has to be in place before the run
        // is constructed; what is written to the store later has no effect on them.
        system.Initialize();
    }

    IncidentEntity& Get(const std::string& id) {
        IncidentEntity* entity = GetEntityWithIncidentId(contexts.incident(), IncidentId(id));
        // Throwing ends the test with the missing id in the message, where a null reference would
        // crash it.
        if (entity == nullptr) throw std::runtime_error("no incident " + id);
        return *entity;
    }

    ::Contexts contexts;
    // The order of declaration is the order of construction: the provider needs the contexts, and
    // the system comes last because it takes the loader.
    Shared::IncidentContextProvider provider{contexts};
    Support::Persistence::NullSaveFacade facade;
    ConvoyLoadProcessor convoyLoad;
    ConvoySaveProcessor convoySave;
    IncidentLoadProcessor loader;
    IncidentSaveProcessor saver;
    LoadIncidentSystem system;
};

class IncidentSavesTest : public ::testing::Test {
protected:
    // A is a start incident and B is not, so the two rows give opposite values of isActive to
    // compare stored data against.
    IncidentSavesTest() { database.Incidents = {Row("A", true), Row("B", false)}; }

    // Each call makes new contexts over the same store. The run stays at one address on the heap,
    // which matters because its processors point to other members of it.
    std::unique_ptr<IncidentRun> Start() { return std::make_unique<IncidentRun>(database, store); }
    // Replaces the whole record by one with this single entry, so nothing of an earlier case
    // remains and B has no entry at all.
    void Store(const IncidentSave& save) {
        IncidentsSave record;
        record.Saves.push_back(save);
        store.SetObject(Key, record);
    }

    IncidentsDatabase database;
    Support::Persistence::MemoryDataService store;
};

TEST_F(IncidentSavesTest, AFirstStartLeavesEveryIncidentAsTheRowMakesIt) {
    auto run = Start();
    EXPECT_TRUE(run->Get("A").isActive());
    EXPECT_FALSE(run->Get("B").isActive());
    EXPECT_EQ(run->Get("A").incidentState().Current, EIncidentState::None);
    // Starting only reads. The record first appears when Save is called.
    EXPECT_FALSE(store.Has(Key));
}

// The edge cases of the stored fields, each on a fresh start over one stored entry of "A".
TEST_F(IncidentSavesTest, EachStoredFieldIsRestoredOnlyWhenItHoldsSomething) {
    // Each case changes a prepared entry through stored, and check then looks at the entity that a
    // fresh start made from it.
    struct Case {
        const char* name;
        std::function<void(IncidentSave&)> stored;
        std::function<void(IncidentEntity&)> check;
    };
    const Case cases[] = {
        {"the stored IsActive wins over the row, Droppable stays the row's",
         [](IncidentSave& s) { s.IsActive = false; },
         [](IncidentEntity& e) {
             // The row of A says active and the entry says false, so the stored value has won.
             // Droppable is not taken from the entry and still comes from the row.
             EXPECT_FALSE(e.isActive());
             EXPECT_TRUE(e.isDroppable());
         }},
        {"state, result and deadline",
         [](IncidentSave& s) {
             s.PreviousState = EIncidentState::Started;
             s.State = EIncidentState::InProgress;
             s.Result = EIncidentResult::Failed;
             s.ResultType = EIncidentResultType::Exit;
             s.Timestamp = 1234.5;
             s.IsStartIncidentActivated = true;
         },
         [](IncidentEntity& e) {
             EXPECT_EQ(e.incidentState().Previous, EIncidentState::Started);
             EXPECT_EQ(e.incidentState().Current, EIncidentState::InProgress);
             EXPECT_EQ(e.incidentResult().Value, EIncidentResult::Failed);
             EXPECT_EQ(e.incidentResultType().Value, EIncidentResultType::Exit);
             EXPECT_DOUBLE_EQ(e.timestamp().Value, 1234.5);
             EXPECT_TRUE(e.isStartIncidentActivated());
         }},
        {"QuestSelectedIndex 0 is a real choice", [](IncidentSave& s) { s.QuestSelectedIndex = 0; },
         [](IncidentEntity& e) {
             // Zero is a valid index and -1 is the mark for none, so a test for a non-zero value
             // would lose the first quest.
             ASSERT_TRUE(e.hasQuestSelectedIndex());
             EXPECT_EQ(e.questSelectedIndex().Value, 0);
         }},
        {"index -1, empty quest and StartTime 0 add nothing", [](IncidentSave&) {},
         [](IncidentEntity& e) {
             // An untouched entry holds the defaults. Each must leave its component absent,
             // because other code asks with has whether there is a value at all.
             EXPECT_FALSE(e.hasQuestSelectedIndex());
             EXPECT_FALSE(e.hasQuest());
             EXPECT_FALSE(e.hasStartTime());
             EXPECT_FALSE(e.hasCooldown());
             EXPECT_FALSE(e.hasNextIncident());
             EXPECT_FALSE(e.isPoint());
             EXPECT_FALSE(e.hasConvoyAliveEnemies());
         }},
        {"quest and start time",
         [](IncidentSave& s) {
             s.QuestId = "Q.Cage";
             s.StartTime = 5;
         },
         [](IncidentEntity& e) {
             EXPECT_EQ(e.quest().Id, Ecs::Quests::QuestId(std::string("Q.Cage")));
             EXPECT_EQ(e.startTime().Timestamp, 5);
         }},
        {"a cooling incident comes back with Cooldown and NextIncident",
         [](IncidentSave& s) {
             s.IsCooldown = true;
             // The value is larger than a 32-bit integer can hold, so it comes back intact only if
             // it stays 64 bits wide all the way.
             s.Cooldown = 9000000000;
             s.NextIncident = "B";
         },
         [](IncidentEntity& e) {
             EXPECT_EQ(e.cooldown().Value, 9000000000);
             EXPECT_EQ(e.nextIncident().Value, IncidentId("B"));
         }},
        {"a cooldown value without the flag is not restored",
         [](IncidentSave& s) {
             // The flag decides, not the value: 70 and a next incident are present in the entry,
             // yet neither reaches the entity.
             s.Cooldown = 70;
             s.NextIncident = "B";
         },
         [](IncidentEntity& e) {
             EXPECT_FALSE(e.hasCooldown());
             EXPECT_FALSE(e.hasNextIncident());
         }},
        {"a point and its location",
         [](IncidentSave& s) {
             s.IsPoint = true;
             s.PointId = "Point.North";
             s.LocationId = "Location.Forest";
         },
         [](IncidentEntity& e) {
             EXPECT_TRUE(e.isPoint());
             EXPECT_EQ(e.pointId().Value, "Point.North");
             EXPECT_EQ(e.location().Name, Plan::LocationId("Location.Forest"));
         }},
        {"the convoy part with an empty id is absent",
         [](IncidentSave& s) {
             // An empty id marks the convoy part as not there, so the 3 enemies and the visited
             // flag beside it are ignored.
             s.ConvoyData.AliveEnemies = 3;
             s.ConvoyData.IsConvoyLocationVisited = true;
         },
         [](IncidentEntity& e) {
             EXPECT_FALSE(e.hasConvoyAliveEnemies());
             EXPECT_FALSE(e.isConvoyLocationVisited());
         }},
        {"the convoy part",
         [](IncidentSave& s) {
             s.ConvoyData = {"A", 3, true};
         },
         [](IncidentEntity& e) {
             EXPECT_EQ(e.convoyAliveEnemies().Count, 3);
             EXPECT_TRUE(e.isConvoyLocationVisited());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins with an active entry for A, the same as its row, so that only what the
        // case itself changes can make a difference.
        IncidentSave save;
        save.Id = "A";
        save.IsActive = true;
        c.stored(save);
        Store(save);
        auto run = Start();
        c.check(run->Get("A"));
        // The other incident has no entry and keeps its row's values.
        EXPECT_FALSE(run->Get("B").isActive());
        // Reading A's entry must not spill over to B, which would show here as a state other than
        // None.
        EXPECT_EQ(run->Get("B").incidentState().Current, EIncidentState::None);
    }
}

// The text is compared whole, so the names, their order, the nesting and the number format are all
// fixed. A renamed field would still pass a round trip through new code but would no longer match
// records that players already have.
TEST_F(IncidentSavesTest, TheRecordIsWrittenInItsStoredLayout) {
    auto run = Start();
    IncidentEntity& a = run->Get("A");
    // Previous comes first, current second: Success and Cooldown are written as 3 and 5. States
    // are stored as numbers, so the order of the enum's values must not change.
    a.ReplaceIncidentState(EIncidentState::Success, EIncidentState::Cooldown);
    a.ReplaceIncidentResult(EIncidentResult::Success);
    a.ReplaceTimestamp(100.25);
    a.AddCooldown(4102444800);
    a.AddNextIncident(IncidentId("B"));
    a.isPoint(true);
    a.AddPointId("Point.North");
    a.ReplaceLocation(Plan::LocationId("Location.City"));
    a.AddQuest(Ecs::Quests::QuestId(std::string("Q.Cage")));
    a.AddStartTime(40);
    a.AddQuestSelectedIndex(0);
    a.AddConvoyAliveEnemies(2);
    // A visited flag without a running task writes no convoy part.
    run->Get("B").isConvoyLocationVisited(true);
    run->saver.Save();
    EXPECT_EQ(
        store.GetString(Key),
        R"({"Saves":[{"Id":{"_value":"A"},"PreviousState":3,"State":5,"Result":1,"ResultType":0,"Timestamp":100.25,)"
        R"("IsActive":true,"IsStartIncidentActivated":false,"isCooldown":true,"Cooldown":4102444800,)"
        R"("NextIncident":{"_value":"B"},"IsPoint":true,"PointId":"Point.North","LocationId":{"_value":"Location.City"},)"
        R"("QuestId":"Q.Cage","StartTime":40,"MutantAttackData":{"Id":{"_value":""},"Groups":[],)"
        R"("EnemiesKilled":{"NpcIds":[],"Counts":[]}},"ConvoyData":{"Id":{"_value":"A"},"AliveEnemies":2,)"
        R"("IsConvoyLocationVisited":false},"QuestSelectedIndex":0},)"
        R"({"Id":{"_value":"B"},"PreviousState":0,"State":0,"Result":0,"ResultType":0,"Timestamp":0.0,)"
        R"("IsActive":false,"IsStartIncidentActivated":false,"isCooldown":false,"Cooldown":0,)"
        R"("NextIncident":{"_value":""},"IsPoint":false,"PointId":"","LocationId":{"_value":""},"QuestId":"",)"
        R"("StartTime":0,"MutantAttackData":{"Id":{"_value":""},"Groups":[],"EnemiesKilled":{"NpcIds":[],)"
        R"("Counts":[]}},"ConvoyData":{"Id":{"_value":""},"AliveEnemies":0,"IsConvoyLocationVisited":false},)"
        R"("QuestSelectedIndex":-1}]})");

    // And it survives a restart.
    auto again = Start();
    // The new run has its own contexts, so these values can only have come through the stored
    // text.
    IncidentEntity& back = again->Get("A");
    EXPECT_EQ(back.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_EQ(back.cooldown().Value, 4102444800);
    EXPECT_EQ(back.convoyAliveEnemies().Count, 2);
    EXPECT_EQ(back.questSelectedIndex().Value, 0);
    EXPECT_FALSE(again->Get("B").hasConvoyAliveEnemies());
}

// The record is parsed once per run: what the store holds later does not reach the next incident.
TEST_F(IncidentSavesTest, TheRecordIsReadOncePerRun) {
    IncidentSave a;
    a.Id = "A";
    a.State = EIncidentState::Started;
    // B's entry is a copy of A's with another id, so both incidents should end up Started.
    IncidentSave b = a;
    b.Id = "B";
    IncidentsSave record;
    record.Saves = {a, b};
    store.SetObject(Key, record);
    ::Contexts contexts;
    // The loader is used without a run because Initialize would load both incidents at once and
    // leave no gap in which to delete the record.
    IncidentLoadProcessor loader({store, {}});
    IncidentEntity& first = LoadIncidentSystem::Create(contexts.incident(), database, database.Incidents[0]);
    loader.Load(first);
    // With the record gone, the second load can succeed only from what the loader kept after the
    // first.
    store.Delete(Key);
    IncidentEntity& second = LoadIncidentSystem::Create(contexts.incident(), database, database.Incidents[1]);
    loader.Load(second);
    EXPECT_EQ(first.incidentState().Current, EIncidentState::Started);
    EXPECT_EQ(second.incidentState().Current, EIncidentState::Started);
}

// A part that throws stops the write: the stored record stays as it was and the failure goes on.
TEST_F(IncidentSavesTest, ASubProcessorsFailureStopsTheWrite) {
    // Stands in for the convoy part and fails on the first incident it is given.
    struct Throwing final : IIncidentSaveProcessor {
        void Process(IncidentSave&, IncidentEntity&) override { throw std::runtime_error("part failed"); }
    } throwing;
    store.SetString(Key, "kept");
    ::Contexts contexts;
    Shared::IncidentContextProvider provider{contexts};
    Support::Persistence::NullSaveFacade facade;
    IncidentSaveProcessor saver({store, {&throwing}}, facade, provider);
    // One incident has to exist, since the parts are called per incident and an empty context
    // would give the failing part no call.
    LoadIncidentSystem::Create(contexts.incident(), database, database.Incidents[0]);
    EXPECT_THROW(saver.Save(), std::runtime_error);
    // The old text is still there, so the store is written only after every part has run; a
    // half-built record never replaces a whole one.
    EXPECT_EQ(store.GetString(Key), "kept");
}

// An unreadable record does not stop the start: its text is kept once as ".bak", the failure is
// logged, and every incident starts from its row.
TEST_F(IncidentSavesTest, AnUnreadableRecordIsKeptAsBakAndTheRowsStand) {
    // Four ways to be unreadable: text cut off in the middle, a list where an object is expected,
    // a state given as a word, and a state number outside the enum. The last two are valid JSON
    // and fail only when turned into fields.
    const char* records[] = {
        R"({"Saves":[{"Id":{"_value":"A"})",
        R"([{"Id":"A"}])",
        R"({"Saves":[{"Id":{"_value":"A"},"State":"Started"}]})",
        R"({"Saves":[{"Id":{"_value":"A"},"State":42}]})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        // The store lasts over the whole loop, so the copy from the round before is removed;
        // otherwise the check below could meet the earlier text.
        store.Delete(std::string(Key) + ".bak");
        store.SetString(Key, text);
        Platform::LogCapture log;
        auto run = Start();
        EXPECT_TRUE(run->Get("A").isActive());
        EXPECT_EQ(run->Get("A").incidentState().Current, EIncidentState::None);
        EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), text);
        // One error although two incidents are loaded: the failed read is remembered and not tried
        // again for B.
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        bool named = false;
        for (const auto& line : log.Lines()) named |= line.text.find(Key) != std::string::npos;
        EXPECT_TRUE(named);

        // The next save writes a sound record and leaves the kept text alone.
        run->saver.Save();
        // Reading the record back without an exception shows that the bad text under the main key
        // has been replaced.
        EXPECT_NO_THROW(store.GetObject<IncidentsSave>(Key));
        EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), text);
    }
}

TEST_F(IncidentSavesTest, AnOlderRecordMissingFieldsAndAnEntryOfAGoneIncidentAreTolerated) {
    // The first entry has no row, and the second lacks most fields, has one that is unknown and a
    // null quest. None of this counts as unreadable: absent or null fields take their defaults,
    // and the unknown one is skipped.
    store.SetString(Key, R"({"Saves":[{"Id":{"_value":"Gone"},"State":1},)"
                         R"({"Id":{"_value":"B"},"State":2,"Extra":true,"QuestId":null}]})");
    auto run = Start();
    EXPECT_EQ(run->Get("B").incidentState().Current, EIncidentState::InProgress);
    EXPECT_FALSE(run->Get("B").isActive());
    EXPECT_FALSE(run->Get("B").hasQuest());
    // The entry names no location and the row's place is not filled in for it, so an incident can
    // have None here after loading.
    EXPECT_EQ(run->Get("B").location().Name, Plan::LocationId::None());
    run->saver.Save();
    // The record is rebuilt from the incidents that exist, so an entry without a row is lost at
    // the first save.
    EXPECT_EQ(store.GetString(Key).find("Gone"), std::string::npos);
}

} // namespace

} // namespace IncidentSavesTest
