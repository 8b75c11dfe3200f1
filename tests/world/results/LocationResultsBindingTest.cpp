// The result lines, their provider and the spotting system as a scene container builds them under
// the project's: the screen finds a line for every kind it is given, a spotting reaches the run's
// set, and the scene's end empties it.

#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Container.h"
#include "support/persistence/MemoryDataService.h"
#include "world/results/EnemyResults.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultBlockers.h"
#include "world/results/LocationResultProvider.h"
#include "world/results/LocationResults.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace LocationResultsBindingTest {
namespace {

using namespace Saves;

// The one test here wires the lines into two nested containers: the project holds the set of
// spotters and the incident and raid readers, the scene adds the visit's providers, lines, button
// blockers and system. It compares the bound lines with the provider's lists, sends one spotting
// through the system and reads it back from the project's set. The contexts and save providers
// live on the test's stack and are bound as instances, so they are declared before the containers
// that use them. The set must outlive the scene, because the last check reads it after the scene
// is destroyed.
class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    // The domain is dropped, so both overloads answer from the key alone.
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }
};

TEST(LocationResultsBinding, TheSceneBuildsEveryLineAndEndsTheVisitsSpottings) {
    constexpr const char* Location = "Location.Farm";
    GameContext game;
    StructureContext structures;
    StorekeeperContext storekeeper;
    QuestContext quest;
    MapContext map;
    SharedContext shared;
    IncidentContext incidents;
    RaidContext raids;
    // The indices are set up before any entity is made in these contexts; the shared context is
    // used without such a call.
    incidents.InitializeEntityIndices();
    raids.InitializeEntityIndices();
    game.InitializeEntityIndices();
    structures.InitializeEntityIndices();
    storekeeper.InitializeEntityIndices();
    quest.InitializeEntityIndices();
    map.InitializeEntityIndices();
    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    player.AddLocation(Plan::LocationId(std::string(Location)));
    // Both locations are the farm, so a line finds the same place whichever of the two it reads.
    player.AddCurrentLocation(Plan::LocationId(std::string(Location)));
    MapEntity& point = *map.CreateEntity();
    point.AddLocation(Plan::LocationId(std::string(Location)));
    // With no incident under way this type decides the list, hence the regular lines expected from
    // the scene's provider below.
    point.AddMapPointType(Ecs::Maps::EMapPointType::Location);

    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::byHand, incidents};
    ::Shared::RaidContextProvider raidProvider{Platform::Di::byHand, raids};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quest};
    Support::Persistence::MemoryDataService data;
    LocationMapSaveDataProvider mapSaves{data, sharedProvider};
    LocationSaveDataProvider locationSaves{{data, sharedProvider, mapSaves}, mapProvider};
    // Empty tables are enough, because the test builds the kills line but never reads its share.
    Ecs::Npc::NpcDatabase database{Ecs::Npc::NpcDatabase::Tables{}};
    Texts texts;

    Platform::Di::Container project{"Project"};
    // Bound in the project and not in the scene, so every visit's scene shares this one set and it
    // survives the scene's end.
    project.Bind<StealthEnemies>();
    project.Bind<LocationIncidents>();
    project.Bind<RaidHost>();
    project.BindInstance(incidentProvider);
    project.BindInstance(raidProvider);
    project.BindInstance(sharedProvider);
    project.BindInstance(mapProvider);
    project.BindInstance(questProvider);
    // Bound under the interface, which is what the lines ask for; they know nothing of this stub's
    // class.
    project.BindInstance(texts).As<Zelk::Localization::ILocalization>();
    project.BindInstance(database);
    project.Build();

    // The child finds in its parent what it does not bind itself, such as the set of spotters, the
    // host reader and the texts.
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
    scene.BindInstance(game);
    scene.BindInstance(structures);
    scene.BindInstance(storekeeper);
    scene.BindInstance(locationSaves);
    scene.Bind<LocationResultProvider>();
    scene.Bind<Location::LocationRankCalculator>();
    scene.Bind<GoToMapButtonBlocker>();
    scene.Bind<StayButtonBlocker>();
    scene.Bind<EnemyKilledCountResult>();
    scene.Bind<StealthResult>();
    scene.Bind<RaidEnemyKillsResult>();
    scene.Bind<NestDestroyedResult>();
    scene.Bind<LootFoundResult>();
    scene.Bind<LocationExplorerResult>();
    scene.Bind<IncidentQuestProgressResult>();
    scene.Bind<HostKilledResult>();
    scene.Bind<ForceValueResult>();
    scene.Bind<EnemyKillsResult>();
    scene.Bind<DoorsOpenedResult>();
    scene.Bind<RaidButtonBlocker>();
    scene.Bind<ChestsOpenedResult>();
    scene.Bind<EnemyFoundPlayerSystem>();
    scene.Build();

    // The set merges equal kinds, so a size of 12 also shows that no two of the twelve bound
    // result classes report the same kind.
    std::set<ELocationResultParameterType> kinds;
    for (ILocationResult* result : scene.ResolveAll<ILocationResult>()) kinds.insert(result->Type());
    EXPECT_EQ(kinds.size(), 12u) << "one line of each kind that has one";
    EXPECT_FALSE(kinds.contains(ELocationResultParameterType::EnemyTriggered));
    // A kind listed here without a bound line would leave the screen with an entry it cannot fill.
    for (ELocationResultType type : {ELocationResultType::Regular, ELocationResultType::Raid, ELocationResultType::Nest,
                                     ELocationResultType::Convoy})
        for (ELocationResultParameterType kind : LocationResultProvider::GetResultList(type))
            EXPECT_TRUE(kinds.contains(kind)) << ToString(kind);
    EXPECT_EQ(scene.Resolve<LocationResultProvider>().GetResultList(),
              LocationResultProvider::GetResultList(ELocationResultType::Regular));
    // No raid entity exists, so the host's name is empty and the line answers No.
    EXPECT_EQ(scene.Resolve<HostKilledResult>().GetKey(), "Ui.Buttons.No");
    // The blockers for the map, stay and raid buttons are found through their common interface,
    // although they are bound by class.
    EXPECT_EQ(scene.ResolveAll<ILocationResultButtonBlocker>().size(), 3u);

    GameEntity& spotter = *game.CreateEntity();
    spotter.AddId(InstanceId(7));
    // The system is resolved before the flag is set, so the spotting happens while the system
    // already exists.
    std::vector<Platform::Ecs::ISystem*> systems = scene.ResolveAll<Platform::Ecs::ISystem>();
    // Guards front() below against an empty vector and shows that the scene adds exactly one
    // system.
    ASSERT_EQ(systems.size(), 1u);
    spotter.isFoundPlayer(true);
    dynamic_cast<Platform::Ecs::IExecuteSystem&>(*systems.front()).Execute();
    // Taken from the project, so the reference stays valid after the scene is destroyed.
    StealthEnemies& enemies = project.Resolve<StealthEnemies>();
    EXPECT_TRUE(enemies.Contains(InstanceId(7)));

    project.DestroyChild(scene);
    EXPECT_EQ(enemies.Count(), 0u) << "the scene's end forgets the visit's spotters";
}

} // namespace

} // namespace LocationResultsBindingTest
