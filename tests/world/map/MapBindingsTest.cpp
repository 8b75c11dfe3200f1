// The map's classes resolve from their containers as the project's entity installer, the map scene
// and the gameplay scenes bind them: the project-wide parts in the project container, the rest in a
// scene container beneath it.

#include "world/map/EnergyAnalytics.h"
#include "world/map/LocationAvailability.h"
#include "world/map/LocationTimerSystems.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/MapMarkerSystems.h"
#include "world/map/MapStateSystems.h"
#include "world/map/PathSystems.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/SimpleMapPathCalculator.h"

#include "MapStoreFakes.h"
#include "MapWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/SharedMapLoadProcessor.h"

#include "platform/di/Container.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "services/notifications/LocalNotifications.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>

namespace {

TEST(MapBindings, TheProjectFillsItsMapAndTheMapSceneResolvesEverySystem) {
    // The world, the fakes and the controllers are declared before the container that is given
    // references to them, so they are destroyed after it.
    MapTests::ProjectMap world;
    world.Player("Location.Base");
    MapTests::Catalogue catalogue;
    MapTests::RecordingStore store;
    MapTests::RecordingShopOpener shop;
    MapTests::RecordingWindowOpener windows;
    TradeImplementation::InventoryController inventory{world.data};
    Support::Notifications::NotificationStack notifications{world.shared};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::NullStatistics statistics;

    Platform::Di::Container project("Project");
    // One object is bound under two interfaces, so a class that saves and a class that asks for
    // the load report both work on the same data.
    project.BindInstance<Zelk::DataService::IDataService>(world.data);
    project.BindInstance<Zelk::DataService::ILoadReport>(world.data);
    project.BindInstance(world.database);
    project.BindInstance(world.provider);
    project.BindInstance(world.sharedProvider);
    project.BindInstance<Ecs::IClock>(world.clock);
    project.BindInstance<Trade::IStore>(store);
    project.BindInstance<Ui::IShopOpener>(shop);
    project.BindInstance<TradeImplementation::IProductDatabase>(catalogue.products);
    project.BindInstance<TradeImplementation::IProductAliasController>(catalogue);
    project.BindInstance<Trade::IInventory>(inventory);
    project.BindInstance<Zelk::LocalNotification::ILocalNotifications>(*notifications.sender);
    project.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
    project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
    // What the shared map installer binds, in its order.
    project.Bind<Ecs::Maps::SharedMapLoadProcessor>();
    project.Bind<Ecs::Maps::MapLocationSaveProcessor>();
    project.Bind<Ecs::Maps::MapEntitiesCleanerSystem>();
    // Bound under the interface it implements, so that a class asking for an IAttribution gets the
    // recorder without knowing its type.
    project.Bind<Support::Analytics::RecordingAttribution>().As<Ecs::Analytics::IAttribution>();
    project.Bind<Ecs::Analytics::PurchaseCurrencyAnalytics>();
    project.Bind<Support::Analytics::RecordingCohortAnalytics>();
    project.Build();
    // This test does not call Fill on the world. The locations checked below come from this call,
    // which has to run before the scene's classes work with the map.
    project.Resolve<Ecs::Maps::SharedMapLoadProcessor>().Initialize();
    EXPECT_NE(::GetEntityWithName(world.project, "Location.Forest"), nullptr);
    EXPECT_TRUE(world.Location("Location.Base").isCurrentLocation());

    // The scene container falls back on the project for what it does not bind itself. The energy
    // analytics, for example, need the currency analytics, which are bound only in the project.
    Platform::Di::Container& scene = project.CreateChild("MapWorld");
    scene.BindInstance(world.scene);
    // Bound here and not in the project, so the classes that open windows, such as the location
    // model, have to be bound in the scene as well.
    scene.BindInstance<Tarvesk::Windows::IWindowOpener>(windows);
    scene.Bind<Ecs::Maps::LocationLockCheckAllLocationsSystem>();
    scene.Bind<Ecs::Maps::LocationAvailability>();
    scene.Bind<Ecs::Maps::MapLocationRefreshSystem>();
    scene.Bind<Ecs::Maps::EnergyAnalytics>();
    scene.Bind<Ecs::Maps::MapLocationDataModel>();
    scene.Bind<Ecs::Maps::PlayerPathCreator>();
    scene.Bind<Ecs::Maps::RunPathControllerFacade>();
    scene.Bind<Ecs::Maps::SimpleMapPathCalculator>();
    scene.Bind<Ecs::Maps::CheckLocationTimeoutSystem>();
    scene.Bind<Ecs::Maps::LocationClearSystem>();
    scene.Bind<Ecs::Maps::LocationDepartureSystem>();
    scene.Bind<Ecs::Maps::LocationLockSystem>();
    scene.Bind<Ecs::Maps::MapCurrentLocationChangeSystem>();
    scene.Bind<Ecs::Maps::UpdateLocationTimerSystem>();
    scene.Bind<Ecs::Maps::MapDataActualizeSystem>();
    scene.Bind<Ecs::Maps::PathCompleteSystem>();
    scene.Bind<Ecs::Maps::ActualizeLocationSystem>();
    scene.Bind<Ecs::Maps::ChangeAvailableSystem>();
    scene.Bind<Ecs::Maps::RunController>();
    scene.Bind<Ecs::Maps::PathClearOnCompleteSystem>();
    scene.Bind<Ecs::Maps::MapEntityCleanerSystem>();
    scene.Build();

    // Resolving them all constructs each one, so a missing dependency shows up here. The 14 equals
    // the number of classes bound in the scene whose names end in System; it has to be adjusted
    // whenever one is added or removed.
    EXPECT_EQ(scene.ResolveAll<Platform::Ecs::ISystem>().size(), 14u);
    (void)scene.Resolve<Ecs::Maps::MapLocationDataModel>();
    auto& run = scene.Resolve<Ecs::Maps::RunController>();
    run.Initialize();
    // No trip has been set yet, so the controller reports that it can be freed right after it is
    // initialized.
    EXPECT_TRUE(run.CanFree());
    // The facade holds the scene's player path creator.
    Ecs::Maps::MovementSave save;
    save.Departure = Plan::LocationId("Location.Base");
    save.Destination = Plan::LocationId("Location.Forest");
    // The list starts out empty, so the single point counted at the end must have been added by
    // SetPath.
    world.project.ReplaceMapPathPoints({});
    // Both ends of the trip get a marker before SetPath is called. The Forest's is placed 4 units
    // along x, so the two ends do not coincide.
    world.Marker("Location.Base");
    world.Marker("Location.Forest", Platform::Vector3(4, 0, 0));
    scene.Resolve<Ecs::Maps::RunPathControllerFacade>().SetPath(save);
    EXPECT_EQ(world.project.mapPathPoints().Points.size(), 1u);
}

} // namespace
