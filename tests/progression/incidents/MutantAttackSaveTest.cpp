/*
 * Checks that what a mutant attack's defence has gathered, its groups and its kill counts,
 * survives a round trip through the incidents record. A test builds a run over the fixture's
 * store, may change the attack entity, and saves; it then reads the raw record and builds a second
 * run to see what comes back. The store outlives the runs and is the one path by which state
 * passes from one to the next. The last test skips the first run and writes malformed records
 * itself.
 */
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/IncidentsSave.h"
#include "progression/incidents/LoadIncidentSystem.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MutantAttackSaveTest {
namespace {

using namespace Ecs::Incidents;
using Killed = Platform::InsertionOrderedMap<Ecs::Npc::NpcId, std::int32_t>;

// One start of the game over a store, with the kinds' parts bound in the project's order.
struct AttackRun {
    // Members are built in the order of their declaration, so the four processors exist before the
    // loader and saver receive their addresses. Loading happens right here in Initialize: whatever
    // a test wants loaded has to be in the store before the run is built.
    AttackRun(IncidentsDatabase& database, Support::Persistence::MemoryDataService& store)
        : loader({store, {&attackLoad, &convoyLoad}}), saver({store, {&attackSave, &convoySave}}, facade, provider),
          system({database, loader}, provider) {
        system.Initialize();
    }

    // Throws when the load made no attack entity, so the test ends with a message instead of a
    // null dereference.
    IncidentEntity& Attack() {
        IncidentEntity* entity = GetEntityWithIncidentId(contexts.incident(), IncidentId("Attack"));
        if (entity == nullptr) throw std::runtime_error("no attack");
        return *entity;
    }

    ::Contexts contexts;
    Shared::IncidentContextProvider provider{contexts};
    Support::Persistence::NullSaveFacade facade;
    MutantAttackLoadProcessor attackLoad;
    ConvoyLoadProcessor convoyLoad;
    MutantAttackSaveProcessor attackSave;
    ConvoySaveProcessor convoySave;
    IncidentLoadProcessor loader;
    IncidentSaveProcessor saver;
    LoadIncidentSystem system;
};

class MutantAttackSaveTest : public ::testing::Test {
protected:
    // A run over a still empty store already has an attack entity, made from this start row. The
    // tests need that to have something to change before the first save.
    MutantAttackSaveTest() {
        Incident row;
        row.Id = IncidentId("Attack");
        row.IncidentType = EIncidentType::MutantAttack;
        row.IsStartIncident = true;
        row.Time = 600;
        row.Locations = {{false, "", Plan::LocationId("Location.City")}};
        database.Incidents = {row};
    }

    std::unique_ptr<AttackRun> Start() { return std::make_unique<AttackRun>(database, store); }
    // Reads the record directly, without the loader. With no incident saved yet, at(0) throws, so
    // a save has to come first.
    MutantAttackData Stored() {
        return store.GetObject<IncidentsSave>(IncidentsSave::Key, {}).Saves.at(0).MutantAttackData;
    }

    IncidentsDatabase database;
    Support::Persistence::MemoryDataService store;
};

TEST_F(MutantAttackSaveTest, BeforeTheDefenceNothingIsSavedAndNothingComesBack) {
    // The temporary run lives until the end of this statement and is gone before the record is
    // read.
    Start()->saver.Save();
    EXPECT_FALSE(Stored().IsPresent());
    auto again = Start();
    EXPECT_FALSE(again->Attack().hasMutantAttackGroups());
    EXPECT_FALSE(again->Attack().hasMutantAttackEnemiesKilled());
}

TEST_F(MutantAttackSaveTest, ADefenceWithoutKillsComesBackWithAnEmptyCount) {
    {
        auto run = Start();
        run->Attack().AddMutantAttackGroups(std::vector<std::string>{"Gate", "Wall"});
        // An empty count is not the same as no count: the component is present with zero entries,
        // and the second run has to bring back that presence.
        run->Attack().AddMutantAttackEnemiesKilled(Killed{});
        run->saver.Save();
    }
    const MutantAttackData stored = Stored();
    EXPECT_EQ(stored.Id, "Attack");
    EXPECT_EQ(stored.Groups, (std::vector<std::string>{"Gate", "Wall"}));
    EXPECT_TRUE(stored.EnemiesKilled.NpcIds.empty());
    EXPECT_TRUE(stored.EnemiesKilled.Counts.empty());
    auto again = Start();
    EXPECT_EQ(again->Attack().mutantAttackGroups().Groups, (std::vector<std::string>{"Gate", "Wall"}));
    ASSERT_TRUE(again->Attack().hasMutantAttackEnemiesKilled());
    EXPECT_EQ(again->Attack().mutantAttackEnemiesKilled().Value.Count(), 0u);
}

TEST_F(MutantAttackSaveTest, EveryCreatureKeepsItsCountInTheOrderItWasFirstCounted) {
    {
        auto run = Start();
        Killed killed;
        killed.Set(Ecs::Npc::NpcId("Npc.Walker"), 3);
        killed.Set(Ecs::Npc::NpcId("Npc.Brute"), 1);
        // The second Set for the walker overwrites its 3 with 4 but keeps its place, so the record
        // reads walker 4, brute 1.
        killed.Set(Ecs::Npc::NpcId("Npc.Walker"), 4);
        run->Attack().AddMutantAttackEnemiesKilled(killed);
        run->saver.Save();
    }
    const MutantAttackData stored = Stored();
    EXPECT_EQ(stored.EnemiesKilled.NpcIds, (std::vector<std::string>{"Npc.Walker", "Npc.Brute"}));
    EXPECT_EQ(stored.EnemiesKilled.Counts, (std::vector<std::int32_t>{4, 1}));
    // The record cannot tell missing groups from none: they come back empty.
    EXPECT_TRUE(stored.Groups.empty());
    auto again = Start();
    // Refers into an entity owned by the second run, which has to stay alive while the map is
    // read.
    const Killed& back = again->Attack().mutantAttackEnemiesKilled().Value;
    ASSERT_EQ(back.Count(), 2u);
    EXPECT_THAT(back.Find(Ecs::Npc::NpcId("Npc.Walker")), ::testing::Pointee(4));
    EXPECT_THAT(back.Find(Ecs::Npc::NpcId("Npc.Brute")), ::testing::Pointee(1));
}

TEST_F(MutantAttackSaveTest, MalformedCountsPairUpToTheShorterListAndKeepTheFirstOfARepeat) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::vector<std::int32_t> counts;
        std::vector<std::pair<std::string, std::int32_t>> restored;
    };
    // Ids and counts are paired by index. For A, B, A with 1, 2, 9 the pairs are A 1, B 2 and A 9,
    // and the last is dropped because A already has its count.
    const Case cases[] = {
        {"more creatures than counts", {"A", "B", "C"}, {1, 2}, {{"A", 1}, {"B", 2}}},
        {"more counts than creatures", {"A"}, {1, 2, 3}, {{"A", 1}}},
        {"a repeated creature", {"A", "B", "A"}, {1, 2, 9}, {{"A", 1}, {"B", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncidentSave save;
        save.Id = "Attack";
        save.MutantAttackData.Id = "Attack";
        save.MutantAttackData.EnemiesKilled.NpcIds = c.ids;
        save.MutantAttackData.EnemiesKilled.Counts = c.counts;
        IncidentsSave record;
        record.Saves.push_back(save);
        store.SetObject(IncidentsSave::Key, record);
        // Capturing has to begin before the run is built, since loading is what logs. A record
        // gives one error however much is surplus: one id against three counts still logs once.
        Platform::LogCapture log;
        auto run = Start();
        std::vector<std::pair<std::string, std::int32_t>> restored;
        for (const auto& [npc, count] : run->Attack().mutantAttackEnemiesKilled().Value.Entries())
            restored.emplace_back(npc.Value(), count);
        EXPECT_EQ(restored, c.restored);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Attack"), std::string::npos);
    }
}

} // namespace

} // namespace MutantAttackSaveTest
