// The scene list, the locations table, the first location's request, the scene providers and the
// monitor of the current scene.

#include "ecs/ContextsInstaller.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/PlayerSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "startup/scenes/CurrentSceneMonitorSystem.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneNames.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/scenes/ScenesInitializeSystem.h"
#include "support/persistence/MemoryDataService.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Installers::ScenesDatabase;
using Ecs::Installers::ScenesDatabaseAsset;
using Zelk::Scenes::SceneId;

// Runs a reactive system as its runner does.
void RunOnce(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// Builds the asset straight from pairs and does not go through Parse. That lets a test hand the
// database rows Parse would refuse, such as two rows of "City". An empty scene name gives a row
// whose id equals SceneId::None().
ScenesDatabaseAsset List(std::vector<std::pair<std::string, std::string>> rows) {
    ScenesDatabaseAsset asset;
    for (auto& [scene, manager] : rows) asset.List.push_back({SceneId(scene), manager});
    return asset;
}

// The default manager is filled in while the row is parsed or looked up, so a row with only a
// "Scene" field is valid: {"Scene": "City"} reads back with the manager "Main", while a written
// "Map" is kept.
TEST(SceneList, RowsAreKeyedByTheirSceneAndAMissingManagerIsMain) {
    const auto asset = ScenesDatabaseAsset::Parse(R"([{"Scene": "City"}, {"Scene": "MapWorld", "Manager": "Map"}])",
                                                  "scene_list.json");
    const ScenesDatabase database({asset});
    EXPECT_EQ(database.Get("City").Manager, "Main");
    EXPECT_EQ(database.Get("MapWorld").Manager, "Map");
    EXPECT_EQ(database.Get("MapWorld").Scene, SceneId("MapWorld"));
    // The capture starts after the lookups that succeed, so the single line counted below can only
    // come from the miss. A miss does not throw: it logs and returns a row whose Scene is None,
    // which callers have to check for themselves.
    Platform::LogCapture log;
    EXPECT_EQ(database.Get("Forest").Scene, SceneId::None());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("The \"Forest\" was not found in db Ecs.Installers.ScenesDatabase!"),
              std::string::npos);
}

// Duplicates are refused at both ways in: by the constructor for an asset built in code, and by
// Parse for JSON text. The managers differ in the first pair and are both absent in the second, so
// the scene alone is the key.
TEST(SceneList, TwoRowsOfOneSceneFailTheDatabase) {
    EXPECT_THROW(ScenesDatabase({List({{"City", "Main"}, {"City", "Other"}})}), Platform::Exception);
    EXPECT_THROW(ScenesDatabaseAsset::Parse(R"([{"Scene": "City"}, {"Scene": "City"}])", "scene_list.json"),
                 Platform::Exception);
}

TEST(SceneList, NamesAreTheGameAddresses) {
    // The constants are compared with literal strings because the location tables refer to
    // locations by these addresses. The address is not always the constant's own name: Raid stands
    // for "Location.BaseRaid".
    EXPECT_EQ(Ecs::Databases::LocationName::Raid, "Location.BaseRaid");
    const auto resources = Ecs::Databases::LocationName::Resources();
    EXPECT_EQ(resources[0], "Location.Forest");
    EXPECT_EQ(resources[1], "Location.Mountain");
    // An id made from an empty string is the same as None. The fixture below relies on this when
    // its list row "" has to match a location whose scene is SceneId::None().
    EXPECT_EQ(SceneId(std::string()), SceneId::None());
}

TEST(SceneList, TheShippedTablesLoad) {
    const auto content = std::filesystem::path(VARNHOLT_CONTENT_DIR);
    const auto scenes = ScenesDatabaseAsset::Load(content / "scenes" / "scene_list.json");
    // Building the database from the shipped list is a check in itself, since two rows of one
    // scene would make the constructor throw.
    const ScenesDatabase database({scenes});
    EXPECT_TRUE(database.Has("City"));
    const auto locations = Plan::LocationsDatabase::Load(content / "locations" / "locations.json");
    const Plan::LocationData* city = locations.GetLocation(Plan::LocationId("Location.City"));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->Scene, SceneId("City"));
    // An unknown location gives a null pointer here, unlike the scene list, whose Get returns an
    // empty row and logs. Callers of GetLocation have to test the result before using it.
    EXPECT_EQ(locations.GetLocation(Plan::LocationId("Location.Nowhere")), nullptr);
}

// The project's Shared and Scene contexts with the two tables.
struct SceneTables : ::testing::Test {
    // All bindings are made before Build, and the tests resolve from the container only
    // afterwards. The two tables are members declared ahead of the container, so they are
    // constructed before it and destroyed after it.
    SceneTables() {
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(project, "Project");
        project.Bind<Shared::SharedContextProvider>();
        project.Bind<Shared::SceneContextProvider>();
        project.BindInstance(scenes);
        project.Bind<ScenesDatabase>();
        project.BindInstance(locations);
        project.Build();
    }
    SceneContext& Scene() { return project.Resolve<SceneContext>(); }
    SharedContext& Shared() { return project.Resolve<SharedContext>(); }
    // Looks the entity up by its location and returns null when none has it. If several had it,
    // only the first would be returned, so the number of entities has to be checked through
    // Scene().count().
    SceneEntity* SceneOf(const std::string& location) {
        const auto& found = GetEntitiesWithLocation(Scene(), Plan::LocationId(location));
        return found.Empty() ? nullptr : *found.begin();
    }

    // The list and the locations overlap only in part. City, Base and the empty id are in both,
    // while "Mountain" appears only among the locations and so has no scene entity. That leaves 3
    // entities from 4 locations.
    ScenesDatabaseAsset scenes = List({{"City", "Main"}, {"Base", "Main"}, {"", "Main"}});
    Plan::LocationsDatabase locations{{{Plan::LocationId("Location.City"), SceneId("City")},
                                       {Plan::LocationId("Location.Mountain"), SceneId("Mountain")},
                                       {Plan::LocationId("Location.Base"), SceneId("Base")},
                                       {Plan::LocationId("Location.Empty"), SceneId::None()}}};
    Platform::Di::Container project{"Project"};
};

TEST_F(SceneTables, EveryLocationOfTheSceneListGetsOneSceneEntityInTableOrder) {
    auto system = project.Instantiate<Ecs::Scenes::ScenesInitializeSystem>();
    system->Initialize();
    // Four locations less the Mountain make 3. The empty location counts, because matching is by
    // id and the list does hold a row of the empty id.
    ASSERT_EQ(Scene().count(), 3);
    SceneEntity* city = SceneOf("Location.City");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->sceneEntry().Scene, SceneId("City"));
    EXPECT_EQ(city->sceneEntry().Manager, "Main");
    // Initialize only describes the scenes. Each starts in the state None, and nothing is loaded
    // until an entity is marked.
    EXPECT_EQ(city->sceneState().Value, Zelk::Scenes::ESceneState::None);
    EXPECT_EQ(SceneOf("Location.Mountain"), nullptr); // its scene is not in the list
    EXPECT_NE(SceneOf("Location.Empty"), nullptr);    // the list has a row of the empty id
}

// The system reacts to a CurrentLocation component in the Shared context by marking the matching
// scene entity, and it does so for one successful request only. Later changes of the component
// leave the marks alone.
TEST_F(SceneTables, OnlyTheFirstCurrentLocationIsRequested) {
    auto system = project.Instantiate<Ecs::Scenes::ScenesInitializeSystem>();
    system->Initialize();
    SharedEntity* player = Shared().CreateEntity();
    player->AddCurrentLocation(Plan::LocationId("Location.Base"));
    RunOnce(*system);
    EXPECT_TRUE(SceneOf("Location.Base")->isMarkToLoad());
    // The mark is cleared by hand because no loader runs here. Without this, the last check could
    // not tell an old mark on the Base from a new one.
    SceneOf("Location.Base")->isMarkToLoad(false);
    player->ReplaceCurrentLocation(Plan::LocationId("Location.City"));
    RunOnce(*system);
    EXPECT_FALSE(SceneOf("Location.City")->isMarkToLoad());
    EXPECT_FALSE(SceneOf("Location.Base")->isMarkToLoad());
}

// A run that throws does not use up the one request. The Mountain has no scene entity, so the
// first run fails, yet the change to the City is still treated as the first and marks it.
TEST_F(SceneTables, ALocationWithoutASceneEntityFailsAndTheNextChangeIsTriedAgain) {
    auto system = project.Instantiate<Ecs::Scenes::ScenesInitializeSystem>();
    system->Initialize();
    SharedEntity* player = Shared().CreateEntity();
    player->AddCurrentLocation(Plan::LocationId("Location.Mountain"));
    try {
        RunOnce(*system);
        // FAIL leaves the test at once, so the second half runs only after the expected exception
        // has been caught.
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "IEnumerable is Empty!");
    }
    player->ReplaceCurrentLocation(Plan::LocationId("Location.City"));
    RunOnce(*system);
    EXPECT_TRUE(SceneOf("Location.City")->isMarkToLoad());
}

// One provider is asked three times while the shared scene changes under it, so it has to read the
// context on each call and not when it is made. A missing scene and a scene of None both give the
// City.
TEST_F(SceneTables, TheSavedSceneProviderFallsBackToTheCity) {
    Zelk::Scenes::SavedSceneProvider provider(project.Resolve<Shared::SharedContextProvider>());
    EXPECT_EQ(provider.Scene(), SceneId("City"));
    Shared().ReplaceScene(SceneId::None());
    EXPECT_EQ(provider.Scene(), SceneId("City"));
    Shared().ReplaceScene(SceneId("Base"));
    EXPECT_EQ(provider.Scene(), SceneId("Base"));
}

// The order of precedence is the shared scene, then the "Editor.FirstScene" preference, then the
// City. The preference still says "Forest" at the last step, where the shared "Base" wins over it.
TEST_F(SceneTables, TheFirstSceneProviderAsksThePreferencesWithoutACurrentScene) {
    Support::Startup::StartupEngine engine;
    Zelk::Scenes::FirstSceneProvider provider({engine.preferences}, project.Resolve<Shared::SharedContextProvider>());
    EXPECT_EQ(provider.Scene(), SceneId("City"));
    engine.preferences.SetString("Editor.FirstScene", "Forest");
    EXPECT_EQ(provider.Scene(), SceneId("Forest"));
    Shared().ReplaceScene(SceneId("Base"));
    EXPECT_EQ(provider.Scene(), SceneId("Base"));
}

struct SceneMonitor : SceneTables {
    // Makes a new monitor on each call over the same store and contexts, so no answer can come
    // from something an earlier monitor remembered.
    std::unique_ptr<Zelk::Scenes::CurrentSceneMonitorSystem> Monitor() {
        return std::make_unique<Zelk::Scenes::CurrentSceneMonitorSystem>(
            Zelk::Scenes::CurrentSceneMonitorSystemNeeds{store, locations},
            project.Resolve<Shared::SharedContextProvider>(), project.Resolve<Shared::SceneContextProvider>());
    }
    // Writes the record under the key the monitor reads. If the two keys drifted apart, the saved
    // City case would come back as None.
    void SavePlayerIn(const std::string& location) {
        Saves::PlayerSave save;
        save.Location = Plan::LocationId(location);
        store.SetBinaryObject("Player.SaveData", save);
    }
    Support::Persistence::MemoryDataService store;
};

TEST_F(SceneMonitor, ThePreviousSceneIsTheSavedLocationsScene) {
    struct Case {
        const char* saved; // null: no record
        SceneId expected;
    };
    for (const Case& c : {Case{nullptr, SceneId::None()}, Case{"Location.City", SceneId("City")},
                          Case{"Location.Nowhere", SceneId::None()}}) {
        // Each case starts from an empty store, so the case without a record holds wherever it
        // stands in the list.
        store.Clear();
        if (c.saved != nullptr) SavePlayerIn(c.saved);
        EXPECT_EQ(Monitor()->GetPreviousScene(), c.expected) << (c.saved ? c.saved : "no record");
    }
}

// Initialize puts both shared components in place with None, so they can be read before any
// location has loaded. After that they change only once the scene entity of the player's location
// reaches Loaded.
TEST_F(SceneMonitor, StartsTheSharedSceneAndFollowsEveryLoadedLocation) {
    auto monitor = Monitor();
    monitor->Initialize();
    EXPECT_EQ(Shared().scene().Current, SceneId::None());
    EXPECT_EQ(Shared().locationScene().Current, Plan::LocationId::None());

    SharedEntity* player = Shared().CreateEntity();
    player->isPlayer(true);
    player->AddLocation(Plan::LocationId("Location.Base"));
    // The scene entity is made by hand, since ScenesInitializeSystem does not run in this test. It
    // shares "Location.Base" with the player, and that shared location is what connects the two.
    SceneEntity* base = Scene().CreateEntity();
    base->AddLocation(Plan::LocationId("Location.Base"));
    base->AddSceneEntry(SceneId("Base"), "Main");
    base->AddSceneState(Zelk::Scenes::ESceneState::PrepareToLoad);
    RunOnce(*monitor);
    EXPECT_EQ(Shared().scene().Current, SceneId::None()); // not loaded yet
    base->ReplaceSceneState(Zelk::Scenes::ESceneState::Loaded);
    RunOnce(*monitor);
    EXPECT_EQ(Shared().scene().Current, SceneId("Base"));
    EXPECT_EQ(Shared().locationScene().Current, Plan::LocationId("Location.Base"));
}

} // namespace
