// The map's records bound as the world-map scene binds them, under a project that holds the
// location entities and the resets: each save process joins the pass when the scene starts, and the
// pass and the map's start reach the processors in binding order.

#include "MapWorldFixture.h"

#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "platform/di/Container.h"
#include "world/map/RunPathController.h"
#include "world/map/saves/LocationMapSaveDataProcessor.h"
#include "world/map/saves/LocationResets.h"
#include "world/map/saves/MapMovementSaveProcessor.h"
#include "world/map/saves/MapPresetSave.h"

#include <gtest/gtest.h>

namespace MapSavesTests {
namespace {

// Wires the map's save processors into a project container and a child scene container, then
// checks what starting the scene leaves behind. The kernel has to be initialized before the
// facade's list is read, since the checks run over the processes registered there. One pass over
// that list writes the records, the map-start listeners are called next, and the reset at the end
// erases a record the pass wrote. The bridge keeps the force flag of each save request, so
// requests can be counted as well as inspected.
class Bridge final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

TEST(MapSavesBindings, TheWorldMapSceneSavesEveryLocationAndStartsInBindingOrder) {
    MapWorld world;
    // The fixture creates locations as available; turning this one off gives the test a value to
    // look for in the saved record.
    world.Location("Location.Forest").isAvailable(false);
    world.Player("Location.Forest");
    Bridge bridge;

    // Declared after the world and the bridge, so the containers are destroyed before the
    // instances bound into them.
    Platform::Di::Container project("Project");
    project.BindInstance<Zelk::DataService::IDataService>(world.data);
    project.BindInstance<Zelk::DataService::ILoadReport>(world.data);
    project.BindInstance(world.map);
    project.BindInstance(world.locations);
    project.BindInstance(world.sharedProvider);
    project.BindInstance<Saves::ISaveFacade>(world.facade);
    project.BindInstance<Saves::ISaveBridge>(bridge);
    project.Bind<Saves::LocationResetProcessor>();
    project.Build();

    Platform::Di::Container& scene = project.CreateChild("MapWorld");
    scene.BindInstance(world.scene);
    scene.Bind<Saves::Location::LocationSaveProcessor>();
    scene.Bind<Saves::MapPresetLoadProcessor>();
    scene.Bind<Saves::MapBuildingLoadVersionProcessor>();
    scene.Bind<Saves::ResetLocationOnChangePreset>();
    scene.Bind<Saves::LocationMapSaveDataProvider>();
    scene.Bind<Saves::LocationSaveDataProvider>();
    scene.Bind<Saves::MapPresetSaveProcessor>();
    scene.Bind<Saves::LocationMapSaveDataProcessor>();
    scene.Bind<Ecs::Maps::RunPathControllerFacade>();
    scene.Bind<Saves::Processors::MapMovementSaveProcessor>();
    scene.Build();
    scene.Kernel().Initialize();

    // Sorted copies of the order numbers, so the check does not depend on the sequence in which
    // the processes registered.
    std::vector<std::int32_t> orders;
    for (Saves::ISaveProcess* process : world.facade.registered) orders.push_back(process->Order());
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<std::int32_t>{500, 1000, 20000}));
    for (Saves::ISaveProcess* process : world.facade.registered) process->Save();
    EXPECT_FALSE(world.data.GetObject<Saves::LocationMapSave>("Location.Forest.Map").IsAvailable)
        << "the pass went through the location's own save processor";
    EXPECT_TRUE(world.data.Has("MapPreset"));

    const auto started = scene.ResolveAll<Ecs::Maps::IOnMapInitializedListener>();
    ASSERT_EQ(started.size(), 2u);
    // Follows the bindings above: swapping those two lines in the scene would swap these entries.
    EXPECT_EQ(started[0], &scene.Resolve<Saves::ResetLocationOnChangePreset>());
    EXPECT_EQ(started[1], &scene.Resolve<Saves::Processors::MapMovementSaveProcessor>());
    for (Ecs::Maps::IOnMapInitializedListener* listener : started) listener->OnMapInitialized();
    // A single false means that starting the map asked for exactly one save, and not a forced one.
    EXPECT_EQ(bridge.requests, (std::vector<bool>{false}));

    scene.Resolve<Saves::ILocationResetProcessor>().ResetGlobal(Plan::LocationId("Location.Forest"));
    EXPECT_FALSE(world.data.Has("Location.Forest.Map"));
}

} // namespace
} // namespace MapSavesTests
