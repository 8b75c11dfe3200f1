// Structures that change the walkable space: each marks its collider's bounds, and the graphs are
// updated inside them once the location has loaded and on every later mark; the plan's graph
// keeper gets the preset of the player's location.

#include "world/structures/creatures/NavMeshColliders.h"
#include "ecs/Contexts.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NavMeshCollidersTest {
namespace {

using namespace Ecs::Structures;

// Runs the real structures, colliders and navigation service without stepping the service, so the
// updates the system asks for stay in its queue, where the tests read them.
struct NavColliders : ::testing::Test {
    // The system is given the navigation holder and not the service, so the service has to be set
    // on the holder before the system runs.
    NavColliders() {
        structures.InitializeEntityIndices();
        navigation.Service(&service);
    }
    // Takes the service off the holder first, then ends the entities, then the scene objects. The
    // colliders were given the physics world, which is declared after the engine and therefore
    // destroyed before it, so they have to go here while the world still exists.
    ~NavColliders() override {
        navigation.Service(nullptr);
        structures.DestroyAllEntities();
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // A structure whose collider child marks the box of a collider at x.
    StructureEntity& Linked(float x) {
        Platform::Engine::SceneObject& object = scene.CreateObject("Fence");
        object.LocalPosition({x, 0.0f, 0.0f});
        // The box is 2 wide along x and centred on its object, so a structure at x = 3 marks the
        // range 2 to 4.
        auto& collider = object.AddBehaviour<Platform::Physics::BoxCollider>(world, Platform::Vector3{},
                                                                             Platform::Vector3{2.0f, 1.0f, 0.5f});
        auto& child = object.AddBehaviour<NavMeshColliderStructureBehaviour>();
        // The collider has to be set before Link, because linking is what puts its bounds on the
        // entity as the mark.
        child._collider = object.GetBehaviourRefTo<Platform::Physics::ACollider>(collider);
        StructureEntity& entity = *structures.CreateEntity();
        child.Link(entity, structures);
        return entity;
    }

    // Copies out the updates still waiting in the service. Reading does not empty the queue, so
    // counts add up over a test: two after loading, then three after one more mark.
    std::vector<Platform::Bounds> Updates() {
        std::vector<Platform::Bounds> updates;
        service.PendingUpdates(updates);
        return updates;
    }

    // Declaration order matters down to the system: the scene and the service need the engine, the
    // service needs the layers, and the system needs the structures and the navigation holder.
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Base");
    Platform::Physics::PhysicsWorld world;
    Platform::Physics::LayerTable layers;
    Platform::Nav::NavigationService service{engine.host, layers};
    Platform::Nav::ActiveNavigation navigation;
    StructureContext structures;
    UpdateNavMeshCollidersSystem system{{structures, navigation}};
};

TEST_F(NavColliders, LinkedBeforeTheEndOfLoadingUpdatesOnceAtTheEnd) {
    StructureEntity& fence = Linked(3.0f);
    ASSERT_TRUE(fence.hasUpdateNavmesh());
    EXPECT_NEAR(fence.updateNavmesh().Bounds.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(fence.updateNavmesh().Bounds.Size().x, 2.0f, 1e-5f);
    // The mark is already there, but the location has not finished loading, so this run must ask
    // for nothing.
    system.Execute();
    EXPECT_TRUE(Updates().empty());
    system.OnLocationLoaded();
    // The mark held back earlier is not lost: the first run after loading hands it over, once and
    // with the same bounds.
    system.Execute();
    const std::vector<Platform::Bounds> updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], fence.updateNavmesh().Bounds);
}

TEST_F(NavColliders, AMarkReplacedAfterLoadingUpdatesOnceMore) {
    StructureEntity& fence = Linked(3.0f);
    Linked(-3.0f);
    system.OnLocationLoaded();
    system.Execute();
    ASSERT_EQ(Updates().size(), 2u);
    const Platform::Bounds moved{{5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    // Replacing the component is the signal. The next run adds only this structure's new bounds,
    // giving 2 + 1 = 3; the one at x = -3 has not changed and is not sent again.
    fence.ReplaceUpdateNavmesh(moved);
    system.Execute();
    const std::vector<Platform::Bounds> updates = Updates();
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates.back(), moved);
}

// It has to be a behaviour as well as an updater, since the plan keeps its updater as a reference
// to a plain ABehaviour.
struct RecordingUpdater final : Platform::Engine::ABehaviour, INavmeshGraphUpdater {
    void UpdateGraph(const std::string& preset) override { presets.push_back(preset); }
    std::vector<std::string> presets;
};

// Stands a plan with a recording updater next to shared and map contexts, so a test can see which
// preset, if any, the initializer passes on.
struct GraphInitializer : ::testing::Test {
    ~GraphInitializer() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // Puts the plan and its updater on one object. The updater pointer is null until this has run
    // and is not owned by the fixture: the behaviour lives as long as its scene object.
    PlanBehaviour& Plan() {
        Platform::Engine::SceneObject& object = scene.CreateObject("Plan");
        PlanBehaviour& plan = object.AddBehaviour<PlanBehaviour>(scheduler, [] { return nullptr; });
        RecordingUpdater& recording = object.AddBehaviour<RecordingUpdater>();
        plan.NavmeshUpdater = object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(recording);
        updater = &recording;
        return plan;
    }

    // The player's place is read from a shared entity flagged as the player, whose current
    // location holds an id and not a map entity.
    void PlayerIn(const char* location) {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(location));
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    ::Contexts contexts;
    // The providers only wrap the contexts, so they stand below them and above the initializer
    // that takes both.
    Shared::MapContextProvider maps{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    NavmeshGrapInitializer initializer{{shared, maps}};
    RecordingUpdater* updater = nullptr;
};

TEST_F(GraphInitializer, TheKeeperGetsThePresetOfThePlayersLocation) {
    PlayerIn("Location.City");
    MapEntity& city = *contexts.map().CreateEntity();
    // The map entity is matched by its name, which has to equal the player's location id; its
    // preset is what gets passed on.
    city.AddName("Location.City");
    city.AddPreset("City.Night");
    initializer.OnPlanLoaded(Plan());
    // Comparing the whole list also shows that the updater was called exactly once.
    EXPECT_EQ(updater->presets, std::vector<std::string>{"City.Night"});
}

TEST_F(GraphInitializer, WithoutAMapEntityItLogsAndAsksForNoGraph) {
    PlayerIn("Location.Nowhere");
    // The capture has to begin before the plan is loaded, or the error would be missed.
    Platform::LogCapture log;
    initializer.OnPlanLoaded(Plan());
    EXPECT_TRUE(updater->presets.empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The message has to name the location that has no map entity, so the log tells which one is
    // lacking.
    EXPECT_NE(log.Lines().front().text.find("Location.Nowhere"), std::string::npos);
}

} // namespace

} // namespace NavMeshCollidersTest
