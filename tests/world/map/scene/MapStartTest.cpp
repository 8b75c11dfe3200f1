// The map scene's start: the plan's announcement, the two rounds of listeners, the entities the
// plan becomes and the death point.

#include "MapSceneWorld.h"

#include "persistence/saves/SaveEnabler.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapStart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MapSceneTests {
namespace {

using Ecs::Maps::CreateLocationsSystem;
using Ecs::Maps::DeathPointLoader;
using Ecs::Maps::IOnMapInitializedListener;
using Ecs::Maps::IOnMapLoadedListener;
using Ecs::Maps::MapBuilder;
using Ecs::Maps::MapInitializer;
using Ecs::Maps::MapPlanBehaviour;
using Ecs::Maps::OnMapPlanInitializedSignal;
using Ecs::Maps::OnMapPlanLoadedSignal;
using Ecs::Maps::OnMapPlanLoadedSignalHandler;

// One visit of the map: its scene bus, and its handler once the listeners are known.
struct Visit {
    // Handler makes the handler and initializes it at once, so the moment of that call decides
    // when a waiting plan can be heard. The bus is declared before the handler and so outlives it,
    // and the project bus passed in as parent has to outlive both.
    explicit Visit(Platform::Di::SignalBus& project) : bus("Map", &project) {}
    OnMapPlanLoadedSignalHandler& Handler(std::vector<IOnMapLoadedListener*> loaded,
                                          std::vector<IOnMapInitializedListener*> initialized = {}) {
        handler = std::make_unique<OnMapPlanLoadedSignalHandler>(
            Ecs::Maps::OnMapPlanLoadedSignalHandlerNeeds{std::move(loaded), std::move(initialized)}, bus);
        handler->Initialize();
        return *handler;
    }
    Platform::Di::SignalBus bus;
    std::unique_ptr<OnMapPlanLoadedSignalHandler> handler;
};

using MapStart = MapSceneWorld;

TEST_F(MapStart, BothRoundsRunInBindingOrderTheSecondInsideTheInitializer) {
    Player("Location.Forest");
    RecordingListener before("before", calls), after("after", calls), first("first", calls), second("second", calls);
    Visit visit(project);
    CreateLocationsSystem locationsSystem({map, locations}, sharedProvider);
    MapBuilder builder(map);
    MapInitializer initializer(structures, visit.bus, builder, building);
    // The order of this list is the behaviour under test. The locations come before the
    // initializer so that second-round listeners find them made; the initializer fires its signal
    // on the scene's bus within its own turn, so first and second land between before and after.
    visit.Handler({&before, &locationsSystem, &initializer, &after}, {&first, &second});
    MapPlanBehaviour& plan = BuildPlan();

    Frame();
    ASSERT_TRUE(plan.Announced());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"before loaded", "first initialized", "second initialized", "after loaded"}));
    // The signals stay declared on the project bus, not the scene's.
    EXPECT_TRUE(project.IsDeclared<OnMapPlanLoadedSignal>());
    EXPECT_TRUE(project.IsDeclared<OnMapPlanInitializedSignal>());

    StructureEntity* holder = ::GetEntityWithName(structures, MapInitializer::CameraHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->position().Vector, (Platform::Vector3{1, 30, -2}));
    MapEntity* renderer = ::GetEntityWithName(map, Ecs::Maps::MapKeys::PathRenderer);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->behaviour().Component.Get(), plan.PathRenderer.Get());

    // One entity per marker, linked to it, the player's location current.
    MapEntity* forest = ::GetEntityWithName(map, "Location.Forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_TRUE(forest->hasId());
    EXPECT_EQ(forest->scene().Name.Value(), "Forest");
    EXPECT_EQ(forest->position().Vector, (Platform::Vector3{5, 0, 7}));
    EXPECT_EQ(forest->mapPointType().Type, Ecs::Maps::EMapPointType::Location);
    EXPECT_EQ(map.currentLocationEntity(), forest);
    EXPECT_EQ(Marker(plan, 1).Linked, std::vector<MapEntity*>{forest});
    EXPECT_EQ(forest->behaviour().Component.Get(), &Marker(plan, 1));
    EXPECT_FALSE(::GetEntityWithName(map, "Location.Base")->isCurrentLocation());
}

TEST_F(MapStart, AFailingListenerStopsTheRestAndTheFailureReachesTheFiringCode) {
    RecordingListener failing("failing", calls, true), next("next", calls), init("init", calls, true),
        initNext("initNext", calls);
    Visit visit(project);
    visit.Handler({&failing, &next}, {&init, &initNext});
    projectBus = nullptr; // the plan stays quiet; the test fires for it
    MapPlanBehaviour& plan = BuildPlan();
    EXPECT_THROW(project.Fire(OnMapPlanLoadedSignal{&plan}), Platform::Exception);
    // Fired by hand, because no MapInitializer is among the listeners and the first round has
    // already broken off. Each round breaks at its failing member, so next and initNext leave no
    // trace in calls.
    EXPECT_THROW(visit.bus.Fire(OnMapPlanInitializedSignal{}), Platform::Exception);
    EXPECT_EQ(calls, (std::vector<std::string>{"failing loaded", "init initialized"}));
}

// The second visit finds the signals declared by the first, whose subscriptions went with it: the
// new plan waits for the new handler, and each listener runs once per visit.
TEST_F(MapStart, TwoVisitsDeclareOnceAndRunEachListenerOncePerVisit) {
    RecordingListener listener("listener", calls);
    {
        Visit first(project);
        first.Handler({&listener});
        MapPlanBehaviour& plan = BuildPlan();
        Frame();
        EXPECT_TRUE(plan.Announced());
        // Dispose takes the subscription off the project bus, which outlives the visit, and
        // destroying the owner ends the old plan's routine; either one left over could disturb the
        // count of calls in the second visit.
        first.handler->Dispose();
        plan.Owner().Destroy();
    }
    EXPECT_EQ(project.SubscriberCount<OnMapPlanLoadedSignal>(), 0u);
    Visit second(project);
    MapPlanBehaviour& plan = BuildPlan();
    // The signal is declared by now but has no subscriber. Two frames pass without an
    // announcement, so the plan waits for a listener and not merely for the declaration.
    Frame();
    Frame();
    EXPECT_FALSE(plan.Announced());
    // Initializing a second handler meets signals already declared on the project bus and must not
    // treat that as an error.
    EXPECT_NO_THROW(second.Handler({&listener}));
    Frame();
    EXPECT_TRUE(plan.Announced());
    // One frame more, to show that the plan does not announce itself twice.
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener loaded", "listener loaded"}));
}

TEST_F(MapStart, TheRoutineEndsWithItsObject) {
    RecordingListener listener("listener", calls);
    MapPlanBehaviour& plan = BuildPlan();
    // Destroyed before its first frame, while no handler is there to hear it. The handler that
    // comes later would be reached within the three frames if the routine were still waiting. The
    // plan reference must not be used from here on.
    plan.Owner().Destroy();
    Frame();
    Visit visit(project);
    visit.Handler({&listener});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapStart, TheCameraBoundsAreTheLimitObjectsFootprints) {
    Visit visit(project);
    MapBuilder builder(map);
    MapInitializer initializer(structures, visit.bus, builder, building);
    projectBus = nullptr;
    // Called directly, without a signal or a round of listeners. A limit's footprint is its
    // position plus and minus half its scale, with world x and z becoming the two coordinates: 10
    // plus or minus 2 and 20 plus or minus 3 give (8, 17) to (12, 23), and a scale of 80 by 60
    // around the origin gives a maximum of (40, 30).
    BuildingEntity& bounds = initializer.CreateCameraBounds(BuildPlan());
    const Ecs::Building::CameraLimit min = bounds.cameraLimits().Min;
    EXPECT_EQ(min.Minimum, (Platform::Vector2{8, 17}));
    EXPECT_EQ(min.Maximum, (Platform::Vector2{12, 23}));
    EXPECT_EQ(bounds.cameraLimits().Max.Maximum, (Platform::Vector2{40, 30}));
    // The same entity has to carry building settings that are switched off and zeroed, and it is
    // the context's single settings entity.
    EXPECT_FALSE(bounds.buildingSettings().Enabled);
    EXPECT_EQ(bounds.buildingSettings().Area, (Platform::Vector2Int{0, 0}));
    EXPECT_EQ(bounds.buildingSettings().Value, Ecs::Building::CameraLimit{});
    EXPECT_EQ(building.buildingSettingsEntity(), &bounds);
}

TEST_F(MapStart, AMarkerOfAnUnknownLocationIsLeftOutWithAnErrorNamingIt) {
    Platform::LogCapture log;
    CreateLocationsSystem system({map, locations}, sharedProvider);
    projectBus = nullptr;
    // The unknown id stands first, so the base after it shows that the system goes on past a bad
    // marker. The limits give no Scale, which the plan format accepts.
    MapPlanBehaviour& plan = BuildPlan(R"({"CameraPoint": {"Position": [0, 0, 0]},
      "CameraPositionLimitMin": {"Position": [0, 0, 0]}, "CameraPositionLimitMax": {"Position": [0, 0, 0]},
      "PathRenderer": {"Position": [0, 0, 0]},
      "Locations": [{"Id": "Location.Nowhere", "Position": [0, 0, 0]}, {"Id": "Location.Base", "Position": [0, 0, 0]}]})");
    system.OnMapLoaded(plan);
    EXPECT_EQ(::GetEntityWithName(map, "Location.Nowhere"), nullptr);
    EXPECT_NE(::GetEntityWithName(map, "Location.Base"), nullptr);
    EXPECT_TRUE(Marker(plan, 0).Linked.empty());
    EXPECT_EQ(map.currentLocationEntity(), nullptr); // no player
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Location.Nowhere"), std::string::npos);
}

TEST_F(MapStart, TheDeathPointIsTheCorpsesMapOrNone) {
    struct Case {
        const char* record; // nullptr: no record
        const char* location;
        std::size_t errors;
    };
    const Case cases[] = {
        {nullptr, "None", 0},
        {R"({"Map": "Forest", "Position": {"x": 1, "y": 2, "z": 3}, "Parent": "Outdoor", "Items": [], "Timestamp": 5})",
         "Forest", 0},
        {"{not json", "None", 1},
        {"", "None", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "no record");
        Platform::LogCapture log;
        // A new store and a new map context per row, so no record or death location carries over.
        // A null record leaves the key unset; a malformed one also ends in None but costs one
        // logged error instead of an exception.
        Support::Persistence::MemoryDataService store;
        if (c.record != nullptr) store.SetString(DeathPointLoader::Key, c.record);
        MapContext scene;
        DeathPointLoader(store, scene).Initialize();
        EXPECT_EQ(scene.deathLocation().Location, c.location);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), c.errors);
    }
}

TEST_F(MapStart, SavingIsEnabledWhenThePlanArrives) {
    Saves::SaveEnabler enabler(sharedProvider);
    projectBus = nullptr;
    IOnMapLoadedListener& listener = enabler;
    listener.OnMapLoaded(BuildPlan());
    EXPECT_TRUE(shared.isSaveEnable());
}

TEST(MapPlanContent, TheShippedPlanNamesOnlyLocationsOfTheTable) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    const auto table = Plan::LocationsDatabase::Load(content / "locations" / "locations.json");
    const auto plan = Ecs::Maps::MapPlanContent::Load(Ecs::Maps::MapPlanContent::Path(content, "MapWorld"));
    // Without this an empty plan would pass the next check, as it has no ids that could be
    // unknown.
    EXPECT_FALSE(plan.Locations.empty());
    EXPECT_EQ(plan.Unknown(table), std::vector<Plan::LocationId>{});
}

TEST(MapPlanContent, BadPlansAreRefusedNamingTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The shared beginning of the rows that must get past the camera and path parts; it ends in a
    // comma, so each such row adds its own last field. The joined strings stay in named locals
    // because the table holds just their c_str pointers.
    const char* head = R"({"CameraPoint": {"Position": [0, 0, 0]}, "CameraPositionLimitMin": {"Position": [0, 0, 0]},
      "CameraPositionLimitMax": {"Position": [0, 0, 0]}, "PathRenderer": {"Position": [0, 0, 0]}, )";
    const std::string twice =
        std::string(head) + R"("Locations": [{"Id": "A", "Position": [0, 0, 0]}, {"Id": "A", "Position": [1, 0, 0]}]})";
    const std::string shortVector = std::string(head) + R"("Locations": [{"Id": "A", "Position": [0, 0]}]})";
    const std::string noLocations = std::string(head) + R"("EventPoints": []})";
    const Case cases[] = {
        {twice.c_str(), "has a marker already"},
        {shortVector.c_str(), "not three numbers"},
        {noLocations.c_str(), "no \"Locations\""},
        {R"({"Locations": []})", "no \"CameraPoint\""},
        {"[", "not JSON"},
        {R"({"Locations": [], "Locations": []})", "field \"Locations\": given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            (void)Ecs::Maps::MapPlanContent::Parse(c.text, "Bad.map.json");
            // Reached when Parse returns without throwing. It is not fatal, so the remaining rows
            // still run; an exception of an unrelated type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Bad.map.json"), std::string::npos);
        }
    }
}

} // namespace
} // namespace MapSceneTests
