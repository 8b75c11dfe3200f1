// The project-wide location state: the fill at start, the expected loot, the refresh after a preset
// change and the cleaners of both Map contexts.

#include "world/map/MapContextExtensions.h"
#include "world/map/MapStateSystems.h"

#include "MapWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/SharedMapLoadProcessor.h"

#include "ecs/Map/MapMatcher.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Maps::EMapPointPathType;
using MapTests::ProjectMap;
using Zelk::Storekeeper::ItemId;

// The expected values come from the default table in MapWorld.h: the Forest row with its first
// preset, Forest.Day. The player is placed before Fill() because the fill itself marks the
// location the player stands in as current; no other system runs in this test.
TEST(MapFill, EveryLocationStartsFromItsFirstPresetInTableOrder) {
    ProjectMap world;
    world.Player("Location.Forest");
    world.Fill();

    std::vector<std::string> names;
    for (MapEntity* entity : world.project.GetGroup(MapMatcher::Location())) names.push_back(entity->name().Value);
    EXPECT_EQ(names, (std::vector<std::string>{"Location.Base", "Location.Forest", "Location.House"}));
    EXPECT_TRUE(world.project.hasBlockedUpdateLocations());
    EXPECT_TRUE(world.project.blockedUpdateLocations().List.empty());

    MapEntity& forest = world.Location("Location.Forest");
    EXPECT_EQ(forest.location().Name, Plan::LocationId("Location.Forest"));
    EXPECT_EQ(forest.levelRequired().Level, 2);
    EXPECT_EQ(forest.travelCost().Value, 3);
    // The row's NoSavePlayerPosition is stored the other way round: true for the Forest gives
    // false here, while the Base leaves the field out and gets true below.
    EXPECT_FALSE(forest.isAvaibleSavePosition());
    EXPECT_FALSE(forest.hasQuestRequired());
    EXPECT_EQ(forest.preset().Name, "Forest.Day");
    EXPECT_EQ(forest.nextPreset().Name, "Forest.Day");
    EXPECT_EQ(forest.buildingVersionPreset().Value, -1);
    // ResetDuration 600 is kept as it stands in the preset, as a length of time and not as a
    // moment on the clock.
    EXPECT_EQ(forest.timestampToUpdate().Timestamp, 600.0);
    EXPECT_EQ(forest.collected().Current, 0.0f);
    EXPECT_EQ(forest.collected().Limit, 40.0f);
    EXPECT_EQ(forest.danger().Level, 2);
    EXPECT_EQ(forest.requirement().Tools, std::vector<ItemId>{ItemId("Axe")});
    EXPECT_TRUE(forest.isUpdatableLocation());
    EXPECT_TRUE(forest.isRecalculateLootTotal());
    EXPECT_TRUE(forest.isAvailable());
    EXPECT_EQ(forest.enemies().Total, 1);
    EXPECT_TRUE(forest.isCurrentLocation());

    MapEntity& base = world.Location("Location.Base");
    EXPECT_TRUE(base.isSafe());
    EXPECT_TRUE(base.isAvaibleSavePosition());
    EXPECT_FALSE(base.isCurrentLocation());
    EXPECT_EQ(world.Location("Location.House").questRequired().Value, Ecs::Quests::QuestId("Quest.House"));
}

TEST(MapFill, WithoutAPlayerNoLocationIsCurrent) {
    ProjectMap world;
    world.Fill();
    // Asked of the context, not of one entity, so a single check covers all three locations.
    EXPECT_FALSE(world.project.isCurrentLocation());
    EXPECT_EQ(world.project.GetGroup(MapMatcher::Location()).count(), 3u);
}

TEST(MapFill, EveryShippedLocationIsOnTheMap) {
    const auto shipped =
        Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" / "locations.json");
    MapContext map;
    // The lookup by name further down needs the context's indices. ProjectMap sets them up in its
    // constructor; this context is made by hand, so the test has to do it before the first entity
    // exists.
    map.InitializeEntityIndices();
    SharedContext shared;
    ::Shared::MapContextProvider provider{Platform::Di::byHand, map};
    ::Shared::SharedContextProvider sharedProvider{shared};
    // Nothing is stored here, so the presets found below can come from the table alone.
    Support::Persistence::MemoryDataService data;
    Ecs::Maps::MapLocationSaveProcessor saves{{data}};
    Ecs::Maps::SharedMapLoadProcessor load{shipped, provider, saves, sharedProvider};
    load.Initialize();
    // An empty table would let the loop pass without checking a single location.
    ASSERT_FALSE(shipped.Locations.empty());
    for (const Plan::LocationData& location : shipped.Locations) {
        SCOPED_TRACE(location.Id.Value());
        const MapEntity* entity = ::GetEntityWithName(map, location.Id.Value());
        // This has to be fatal because the next line dereferences the entity. It also fires for a
        // location with no preset, which the fill refuses, so front() is not reached with an empty
        // list.
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->preset().Name, location.Presets.front().Id);
    }
}

TEST(MapFill, ALocationWithoutAPresetIsRefusedByName) {
    ProjectMap world(R"([{"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "A"}]},
                         {"Id": "Location.Empty", "Scene": "Empty"},
                         {"Id": "Location.House", "Scene": "House", "Presets": [{"Id": "B"}]}])");
    // The capture has to exist before Fill(), which is when the error is logged.
    Platform::LogCapture capture;
    world.Fill();
    EXPECT_EQ(::GetEntityWithName(world.project, "Location.Empty"), nullptr);
    EXPECT_EQ(world.Location("Location.House").preset().Name, "B") << "the locations after it are filled";
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("Location.Empty"), std::string::npos);
}

// The sums take in just the containers of the preset the location is in. The Forest starts in
// Forest.Day, so the Gold of the preset Other must not show up in the result.
TEST(MapRewards, ExpectedLootAddsUpAcrossContainersLargestFirst) {
    ProjectMap world;
    world.AddContainers(R"({"Id": "Location.Forest", "Presets": [
        {"Id": "Other", "Containers": [{"Id": "Box", "Items": [{"Id": "Gold", "Min": 9, "Max": 9, "Probability": 1}]}]},
        {"Id": "Forest.Day", "Containers": [
            {"Id": "Box", "Items": [{"Id": "Wood", "Min": 1, "Max": 3, "Probability": 0.5},
                                    {"Id": "Stone", "Min": 0, "Max": 0, "Probability": 1},
                                    {"Id": "Nails", "Min": 4, "Max": 6, "Probability": 0}]},
            {"Id": "Crate", "Items": [{"Id": "Wood", "Min": 2, "Max": 2, "Probability": 1},
                                      {"Id": "Rope", "Min": 3, "Max": 5, "Probability": 0.5},
                                      {"Id": "Apple", "Min": 1, "Max": 3, "Probability": 1}]}]}]})");
    // The containers have to be added before this call, since the fill works out the sums and
    // nothing recalculates them before the checks.
    world.Fill();

    EXPECT_FALSE(world.Location("Location.Base").hasRewardsExtended());
    std::vector<std::pair<std::string, float>> rewards;
    // Copying the entries into a vector makes the comparison cover their order too. Stone reaches
    // 0 through its quantity and Nails through its probability, and both still keep an entry.
    for (const auto& [item, sum] : world.Location("Location.Forest").rewardsExtended().Dictionary.Entries())
        rewards.emplace_back(item.Value(), sum);
    // Wood 0.5 x (1 + 3) x 0.5 + 1 x (2 + 2) x 0.5 = 3; Rope and Apple, both 2, keep the order they were
    // first seen in, and the item that can never drop is listed with 0.
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, float>>{
                           {"Wood", 3.0f}, {"Rope", 2.0f}, {"Apple", 2.0f}, {"Stone", 0.0f}, {"Nails", 0.0f}}));
}

TEST(MapActualize, APresetChangeRewritesEveryLocationFromItsOwnPreset) {
    ProjectMap world;
    world.Fill();
    Ecs::Maps::MapDataActualizeSystem system({world.database}, world.provider);
    // This run gets the fill's own presets out of the way, so the values set by hand below can be
    // overwritten only by the second run.
    system.Execute(); // the fill's presets
    MapEntity& forest = world.Location("Location.Forest");
    MapEntity& house = world.Location("Location.House");
    forest.ReplaceCollected(30.0f, 40.0f);
    forest.isRecalculateLootTotal(false);
    // House.Day names no danger, which reads as 0, so a 9 left after the second run would show
    // that the house was skipped.
    house.ReplaceDanger(9);
    house.isRecalculateLootTotal(false);

    // Forest.Night lists neither tools nor IsUpdatable, so the axe and the flag of Forest.Day have
    // to disappear rather than linger.
    forest.ReplacePreset("Forest.Night");
    system.Execute();

    EXPECT_EQ(forest.timestampToUpdate().Timestamp, 900.0);
    EXPECT_EQ(forest.collected().Current, 30.0f) << "the loot collected stays over a lower new limit";
    // The collected amount is not clamped: 30 of 40 turns into 30 of 5, so code that reads the
    // pair cannot assume Current stays within Limit.
    EXPECT_EQ(forest.collected().Limit, 5.0f);
    EXPECT_EQ(forest.danger().Level, 4);
    EXPECT_TRUE(forest.requirement().Tools.empty());
    EXPECT_FALSE(forest.isUpdatableLocation());
    EXPECT_TRUE(forest.isRecalculateLootTotal());
    // The house did not change preset but is rewritten from its own.
    EXPECT_EQ(house.danger().Level, 0);
    EXPECT_TRUE(house.isRecalculateLootTotal());
    EXPECT_EQ(house.preset().Name, "House.Day");
}

TEST(MapActualize, AnUnknownPresetThrowsTheTablesError) {
    ProjectMap world;
    world.Fill();
    Ecs::Maps::MapDataActualizeSystem system({world.database}, world.provider);
    world.Location("Location.House").ReplacePreset("House.Nowhere");
    EXPECT_THROW(system.Execute(), Platform::Exception);
}

TEST(MapCleaners, EachContextDestroysItsFlaggedEntities) {
    ProjectMap world;
    // The two class names are easy to mix up: the first cleaner reaches the project-wide context
    // through its provider, the second works on the context it is given.
    Ecs::Maps::MapEntitiesCleanerSystem project(world.provider);
    Ecs::Maps::MapEntityCleanerSystem scene(world.scene);
    MapEntity* gone = world.project.CreateEntity();
    MapEntity* kept = world.project.CreateEntity();
    MapEntity* path = world.scene.CreateEntity();
    // The flag just marks the entity, which still counts until a cleaner runs; after that its
    // pointer must not be used.
    gone->isDestroyed(true);
    path->isDestroyed(true);
    (void)kept;

    project.Execute();
    EXPECT_EQ(world.project.count(), 1u);
    EXPECT_EQ(world.scene.count(), 1u) << "the project's cleaner leaves the scene alone";
    scene.Execute();
    EXPECT_EQ(world.scene.count(), 0u);
}

TEST(MapPathKinds, EachPathKindHasItsPointAndOthersThrow) {
    MapContext scene;
    MapEntity* path = scene.CreateEntity();
    path->AddMapPathType(EMapPointPathType::Player);
    EXPECT_EQ(Ecs::Maps::MapContextExtensions::ConvertMapPathTypeToWorldCanvas(*path),
              Ecs::WorldCanvas::EWorldCanvasUiType::PlayerPoint);
    path->ReplaceMapPathType(EMapPointPathType::MutantAttack);
    EXPECT_EQ(Ecs::Maps::MapContextExtensions::ConvertMapPathTypeToWorldCanvas(*path),
              Ecs::WorldCanvas::EWorldCanvasUiType::MutantAttackPoint);
    path->ReplaceMapPathType(static_cast<EMapPointPathType>(7));
    try {
        (void)Ecs::Maps::MapContextExtensions::ConvertMapPathTypeToWorldCanvas(*path);
        // Reached only when nothing was thrown. FAIL() returns from the test instead of throwing,
        // so the handler below does not swallow it.
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Type '7' not found!");
    }
}

} // namespace
