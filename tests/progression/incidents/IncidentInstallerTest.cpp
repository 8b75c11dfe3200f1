/*
 * Checks the incident installer from two sides: its manifest must list a fixed set of class names
 * in a fixed order, each of them bound, and the container it fills must carry a whole round of
 * load, change and save. The second test shares one in-memory store between a first run driven by
 * the container and a second one built by hand, so the state and start time seen in the second run
 * must have come through the saved record.
 */
#include "composition/IncidentInstaller.h"
#include "composition/InstallerManifest.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/LoadIncidentSystem.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IncidentInstallerTest {
namespace {

using namespace Ecs::Incidents;

// The incident installer's rows in binding order.
const std::vector<std::string> ListedBindings = {
    "IncidentContextProvider", "LoadIncidentSystem",        "IncidentLoadProcessor",
    "IncidentSaveProcessor",   "MutantAttackSaveProcessor", "MutantAttackLoadProcessor",
    "ConvoyLoadProcessor",     "ConvoySaveProcessor",       "IncidentOnLocationChangedListener",
};
// Names of rows allowed to have no binding. It is empty, so a single row whose bound is null fails
// the test; such a row would have to be listed here, in manifest order.
const std::vector<std::string> Waiting = {};

TEST(IncidentInstallerTest, ListsTheNineRowsInOrderAndBindsAllButTheWaitingOnes) {
    const Composition::InstallerManifest& manifest = Ecs::IncidentInstallerManifest();
    EXPECT_EQ(manifest.installer, "IncidentInstaller");
    std::vector<std::string> listed;
    std::vector<std::string> unbound;
    for (const auto& row : manifest.rows) {
        listed.emplace_back(row.className);
        // An unbound row lands in both lists: it still counts towards the order, and is then
        // compared with the waiting names.
        if (row.bound == nullptr) unbound.emplace_back(row.className);
    }
    EXPECT_EQ(listed, ListedBindings);
    EXPECT_EQ(unbound, Waiting);
}

TEST(IncidentInstallerTest, EveryRowIsAnIncidentEntityAtStartAndTheRecordSurvivesARestart) {
    Incident row;
    row.Id = IncidentId("Incident.Nest.City");
    row.IncidentType = EIncidentType::Nest;
    row.IsStartIncident = true;
    row.Locations = {{false, "", Plan::LocationId("Location.City")}};
    IncidentsDatabase database;
    database.Incidents = {row};
    Support::Persistence::MemoryDataService store;
    Support::Persistence::NullSaveFacade facade;

    // Runs one session over the given contexts and returns whether the incident entity was found.
    // Because it returns a bool it can use only EXPECT checks inside, as gtest's ASSERT macros
    // need a void function; the caller asserts on the result.
    const auto start = [&](::Contexts& contexts) {
        auto container = std::make_unique<Platform::Di::Container>("Project");
        container->BindInstance<::Contexts>(contexts);
        container->BindInstance<IncidentsDatabase>(database);
        container->BindInstance<Zelk::DataService::IDataService>(store);
        container->BindInstance<Zelk::DataService::ILoadReport>(store);
        container->BindInstance<::Saves::ISaveFacade>(facade);
        Ecs::IncidentInstaller::Install(*container);
        container->Build();
        // Initialize has to run before the lookup below, since the contexts start empty and this
        // is what makes the entity for the database row.
        container->Resolve<LoadIncidentSystem>().Initialize();
        IncidentEntity* incident = GetEntityWithIncidentId(contexts.incident(), row.Id);
        EXPECT_NE(incident, nullptr);
        EXPECT_EQ(&container->Resolve<Shared::IncidentContextProvider>().Context(), &contexts.incident());
        if (incident != nullptr) {
            incident->ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
            incident->AddStartTime(77);
            Platform::InsertionOrderedMap<Ecs::Npc::NpcId, std::int32_t> killed;
            killed.Set(Ecs::Npc::NpcId("Npc.Walker"), 2);
            incident->AddMutantAttackEnemiesKilled(killed);
        }
        container->Resolve<IncidentSaveProcessor>().Save();
        return incident != nullptr;
    };
    ::Contexts first;
    ASSERT_TRUE(start(first));
    ASSERT_TRUE(store.Has(IncidentsSave::Key));
    // The bound parts ran: the attack's killed counts are in the record.
    const IncidentsSave record = store.GetObject<IncidentsSave>(IncidentsSave::Key, {});
    ASSERT_EQ(record.Saves.size(), 1u);
    EXPECT_EQ(record.Saves[0].MutantAttackData.EnemiesKilled.NpcIds, std::vector<std::string>{"Npc.Walker"});
    // A fresh start reads what the first one wrote.
    ::Contexts contexts;
    // Built by hand with an empty second part and given an entity made straight from the row, so
    // the InProgress state and the 77 checked below come from the stored record.
    IncidentLoadProcessor loader({store, {}});
    IncidentEntity& entity = LoadIncidentSystem::Create(contexts.incident(), database, row);
    loader.Load(entity);
    EXPECT_EQ(entity.incidentState().Current, EIncidentState::InProgress);
    EXPECT_EQ(entity.startTime().Timestamp, 77);
}

} // namespace

} // namespace IncidentInstallerTest
