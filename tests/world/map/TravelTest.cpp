// Travel between locations: buying a trip for energy, the player's path point with its duration and
// notifications, the replay of saved trips, the arrival, and the free-run flag.

#include "world/map/LocationAvailability.h"
#include "world/map/LocationTimerSystems.h"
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
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"

#include "platform/core/LogSink.h"
#include "services/notifications/LocalNotifications.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace TravelTest {

namespace {

using Ecs::Maps::EMapPointPathType;
using Plan::LocationId;
using Trade::EPurchaseResult;
using Zelk::LocalNotification::ENotificationType;
namespace Keys = Trade::ProductAliasIdKeys;

// The members refer to one another, so their order matters: the run controller takes the path
// creator, and both take the world and the inventory. The constructor's body runs after all of
// them are built, so the player, the markers and the product are there when a method is called,
// but not while the controllers are being constructed.
class Travel : public ::testing::Test {
protected:
    Travel() {
        world.Player("Location.Base");
        world.Fill();
        // Gives the context an empty queue, so that Queue() has a component to read before the
        // first trip.
        world.project.ReplaceMapPathPoints({});
        world.Marker("Location.Base", Platform::Vector3(0, 0, 0));
        // With the Base at the origin, the Forest lies 50 away in a straight line, the root of 30
        // x 30 + 40 x 40, and the House 10.
        world.Marker("Location.Forest", Platform::Vector3(30, 0, 40));
        world.Marker("Location.House", Platform::Vector3(-6, 0, 8));
        // One unit of the product costs 1 energy, so the quantity bought equals the energy a trip
        // costs.
        catalogue.Add(Keys::MapMovement, "Map.Movement", MapTests::Catalogue::Energy(1), "Map.Movement.Step", 1);
    }

    // The reference points into the context's component, so take what is needed from it before the
    // queue is replaced.
    const std::vector<Ecs::Maps::MapPointPath>& Queue() { return world.project.mapPathPoints().Points; }
    auto Pending() const { return notifications.PendingNotifications(); }
    Plan::LocationId PlayerLocation() { return world.shared.playerEntity()->location().Name; }

    // What the map scene makes of a queued path point until its path systems are built: the path
    // entity, already under way.
    MapEntity& PathEntity(const Ecs::Maps::MapPointPath& point) {
        MapEntity* path = world.scene.CreateEntity();
        path->AddName(point.Name);
        path->AddMapPathType(point.Type);
        path->AddDeparture(point.Departure);
        path->AddDestination(point.Destination);
        path->AddDepartureTimestamp(point.DepartureTimestamp);
        path->AddMapPathDuration(point.Duration);
        path->isBoosted(point.IsBoosted);
        path->AddMapPath(point.Reference);
        return *path;
    }

    MapTests::ProjectMap world;
    MapTests::Catalogue catalogue;
    MapTests::RecordingStore store;
    TradeImplementation::InventoryController inventory{world.data};
    Support::Notifications::NotificationStack notifications{world.shared};
    Ecs::Maps::SimpleMapPathCalculator calculator;
    Ecs::Maps::PlayerPathCreator creator{
        {inventory, calculator, world.scene, world.provider, world.clock, *notifications.sender}, world.sharedProvider};
    Ecs::Maps::RunController run{
        {inventory, world.data, calculator, world.scene, world.provider, store, catalogue, catalogue.products, creator},
        world.sharedProvider};
    // The player's creator is the sole listener, so a saved path of another kind finds nobody to
    // take it.
    Ecs::Maps::RunPathControllerFacade facade{{{&creator}}};
};

TEST_F(Travel, ABoughtTripIsQueuedBoostedForItsTravelCost) {
    // The store charges nothing, so the energy is still 12 when the reminder is worked out. That
    // is 1 short of 13, and one missing unit takes 120 seconds.
    inventory.Set(Trade::TradeItemIdKeys::Energy, 12);
    inventory.Set(Trade::TradeItemId("Map.Movement.Step"), 5);
    run.RunToIfCan(LocationId("Location.Forest"));

    ASSERT_EQ(store.purchases.size(), 1u);
    EXPECT_EQ(store.purchases[0].Product.Value(), "Map.Movement");
    // The Forest's travel cost of 3 times the player's multiplier of 1.
    EXPECT_EQ(store.purchases[0].Quantity, 3);
    ASSERT_EQ(Queue().size(), 1u);
    const Ecs::Maps::MapPointPath& point = Queue()[0];
    EXPECT_EQ(point.Name, "PlayerPoint");
    EXPECT_EQ(point.Type, EMapPointPathType::Player);
    EXPECT_EQ(point.Duration, 4) << "a bought trip lasts 4 seconds whatever its length";
    EXPECT_TRUE(point.IsBoosted);
    EXPECT_FALSE(point.IsCreated);
    EXPECT_EQ(point.DepartureTimestamp, world.clock.RealtimeTimestamp());
    EXPECT_EQ(point.Departure, LocationId("Location.Base"));
    EXPECT_EQ(point.Destination, LocationId("Location.Forest"));
    // Fatal, because the next lines read through the pointer.
    ASSERT_NE(point.Reference, nullptr);
    EXPECT_EQ(point.Reference->Points().size(), 7u);
    EXPECT_EQ(point.Reference->Points().back(), Platform::Vector3(30, 0, 40));
    EXPECT_TRUE(world.shared.playerEntity()->isSaveRequested());
    // The outcome's first item, as many as the outcome has entries.
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Map.Movement.Step")), 4);
    // A boosted trip leaves the energy reminder and no arrival reminder; a walk does the opposite.
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].Type, ENotificationType::EnergyFill);
    EXPECT_EQ(Pending()[0].DeliveryTimeOffset, 120);
}

TEST_F(Travel, TheEnergyFullNotificationCountsTheUnitsMissing) {
    struct Case {
        std::int32_t energy;
        std::int32_t delay; // -1: none
    };
    // The delay is 120 seconds for each unit missing up to 13: energy 12 gives 1 x 120, energy 0
    // gives 13 x 120 = 1560, and 13 or more gives no reminder. For the smallest int the product
    // lies far beyond the range of an int, and the delay stops at the largest value instead of
    // wrapping round.
    const Case cases[] = {{12, 120},
                          {0, 1560},
                          {13, -1},
                          {40, -1},
                          {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
    const MapEntity& forest = *::GetEntityWithName(world.scene, "Location.Forest");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.energy);
        // A fresh stack for each case keeps the reminders of one case out of the count of the
        // next.
        Support::Notifications::NotificationStack fresh{world.shared};
        Ecs::Maps::PlayerPathCreator quiet{
            {inventory, calculator, world.scene, world.provider, world.clock, *fresh.sender}, world.sharedProvider};
        // An earlier reminder: replaced by a new one, left alone when none is due.
        (void)fresh.sender->Send("Old", "Old", 7, ENotificationType::EnergyFill, "Old");
        inventory.Set(Trade::TradeItemIdKeys::Energy, each.energy);
        // The 4 seconds of the trip do not enter the delay; with the boost set, just the energy
        // decides.
        quiet.SendNotification(4, true, forest);
        const auto pending = fresh.PendingNotifications();
        ASSERT_EQ(pending.size(), 1u);
        if (each.delay < 0) {
            EXPECT_EQ(pending[0].Title, "Old");
            continue;
        }
        EXPECT_EQ(pending[0].DeliveryTimeOffset, each.delay);
        // No text was set for these keys, so the keys themselves come through as title and body.
        EXPECT_EQ(pending[0].Title, "Push.Energy.Full.Title");
        EXPECT_EQ(pending[0].Body, "Push.Energy.Full.Body");
        EXPECT_EQ(pending[0].IntentData, "Push.Energy.Full.Title");
    }
}

TEST_F(Travel, AWalkSchedulesItsArrivalTenSecondsAfterItsDuration) {
    (void)notifications.sender->SendFormattedBody("Old", "Old", {}, 5, ENotificationType::Walking, "Old");
    // Just the body gets a text, whose {0} is filled with the name of the destination; the title
    // still comes through as its key.
    notifications.localization.Set("Push.Moving.Finished.Body", "Arrived at {0}");
    creator.SendNotification(37, false, *::GetEntityWithName(world.scene, "Location.Forest"));
    ASSERT_EQ(Pending().size(), 1u) << "the earlier arrival is taken back";
    EXPECT_EQ(Pending()[0].DeliveryTimeOffset, 47);
    EXPECT_EQ(Pending()[0].Title, "Push.Moving.Finished.Title");
    EXPECT_EQ(Pending()[0].Body, "Arrived at Location.Forest");
    EXPECT_EQ(Pending()[0].Type, ENotificationType::Walking);
}

TEST_F(Travel, AReplayedWalkLastsHalfItsLengthFromItsSavedStart) {
    Ecs::Maps::MovementSave save;
    save.Type = EMapPointPathType::Player;
    save.Departure = LocationId("Location.Base");
    save.Destination = LocationId("Location.Forest");
    save.StartedAt = 1'699'999'900.25;
    // Far from the real value, so the test would show it if the saved duration were used instead
    // of a new calculation.
    save.Duration = 999;
    save.Boosted = false;
    facade.SetPath(save);
    // Differs from the first save in its type alone, so the single queued point below shows that
    // the type decides who takes it.
    Ecs::Maps::MovementSave attack = save;
    attack.Type = EMapPointPathType::MutantAttack;
    facade.SetPath(attack); // no listener of its kind

    ASSERT_EQ(Queue().size(), 1u);
    const auto& point = Queue()[0];
    const float length = calculator.GetPath({0, 0, 0}, {30, 0, 40})->Length();
    // The cast drops the fraction: a length of 51.9 would give 25.95 and so 25 seconds.
    EXPECT_EQ(point.Duration, static_cast<std::int32_t>(length * 0.5f));
    // No path can be shorter than the straight line of 50, so the walk lasts at least 25 seconds.
    EXPECT_GE(length, 50.0f);
    EXPECT_EQ(point.DepartureTimestamp, 1'699'999'900.25);
    EXPECT_FALSE(point.IsBoosted);
    ASSERT_EQ(Pending().size(), 1u);
    // Counted from the full duration, with no time taken off for the earlier start.
    EXPECT_EQ(Pending()[0].DeliveryTimeOffset, point.Duration + 10);
}

TEST_F(Travel, ADestinationWithoutTravelCostIsBoughtInQuantityZero) {
    // The cost is removed from the project-wide entity, not from the marker, as that is where the
    // price of a trip is read. The table's cost of 1 would otherwise give a quantity of 1.
    world.Location("Location.House").RemoveTravelCost();
    run.RunToIfCan(LocationId("Location.House"));
    // The purchase still goes through the store, so a free destination takes the same path as a
    // paid one.
    ASSERT_EQ(store.purchases.size(), 1u);
    EXPECT_EQ(store.purchases[0].Quantity, 0);
}

TEST_F(Travel, ARefusedOrFailedPurchaseLeavesNoTrace) {
    // Reminders already pending stay as they are.
    (void)notifications.sender->Send("Energy", "Old", 60, ENotificationType::EnergyFill, "");
    (void)notifications.sender->Send("Walk", "Old", 60, ENotificationType::Walking, "");
    // Both reminder kinds are pending, so a refused trip that sent or took back either one would
    // show. The steps are set to 5 anew in each round.
    for (const EPurchaseResult result : {EPurchaseResult::NotEnoughCurrency, EPurchaseResult::Failure}) {
        store.result = result;
        inventory.Set(Trade::TradeItemId("Map.Movement.Step"), 5);
        run.RunToIfCan(LocationId("Location.Forest"));
        EXPECT_TRUE(Queue().empty());
        ASSERT_EQ(Pending().size(), 2u);
        EXPECT_EQ(Pending()[0].Title, "Energy");
        EXPECT_EQ(Pending()[1].Title, "Walk");
        EXPECT_EQ(inventory.Count(Trade::TradeItemId("Map.Movement.Step")), 5);
        EXPECT_FALSE(world.shared.playerEntity()->isSaveRequested());
    }
    // An advert's answer comes later; the trip waits for it.
    store.result = EPurchaseResult::Success;
    // From here Buy keeps the callback, and the trip is queued only once the test calls it with a
    // result.
    store.hold = true;
    run.RunToIfCan(LocationId("Location.Forest"));
    EXPECT_TRUE(Queue().empty());
    store.held(Trade::ProductId("Map.Movement"), EPurchaseResult::Success);
    EXPECT_EQ(Queue().size(), 1u);
}

TEST_F(Travel, ALocationWithoutAMarkerIsRefused) {
    // The throw comes before the store is asked, so nothing is bought for a trip that cannot
    // start.
    EXPECT_THROW(run.RunToIfCan(LocationId("Location.Nowhere")), Platform::Exception);
    EXPECT_TRUE(store.purchases.empty());
}

TEST_F(Travel, ArrivalMovesThePlayerAndTheCountdownOfTheDepartureResetsIt) {
    // The fill marked the Base as current, and this moves the player afterwards. The lock system
    // run once before the first frame brings the mark in line with the House.
    world.Player("Location.House");
    world.Location("Location.House").isStartReset(true);
    Ecs::Maps::LocationAvailability availability{world.clock, world.provider, world.saves};
    Ecs::Maps::LocationDepartureSystem departure{{world.scene, availability}};
    Ecs::Maps::LocationLockSystem lock{{world.provider, availability}, world.sharedProvider};
    Ecs::Maps::CheckLocationTimeoutSystem timeout{{world.provider, world.scene, world.clock}};
    Ecs::Maps::LocationClearSystem clear{{world.saves}, world.provider};
    Ecs::Maps::PathCompleteSystem complete{{world.scene}, world.sharedProvider};
    Ecs::Maps::PathClearOnCompleteSystem clean{world.scene};
    Ecs::Maps::MapEntityCleanerSystem cleaner{world.scene};
    lock.Execute();
    // The order matters. The lock runs before the completion, so an arrival moves the player in
    // one frame and the current mark follows in the next. The completion has to read the finished
    // path before it is flagged for destruction, and the cleaner comes last so that the path is
    // gone within the same frame.
    const auto frame = [&] {
        timeout.Execute();
        clear.Execute();
        departure.Execute();
        lock.Execute();
        complete.Execute();
        clean.Execute();
        cleaner.Execute();
    };

    inventory.Set(Trade::TradeItemIdKeys::Energy, 20);
    run.RunToIfCan(LocationId("Location.Forest"));
    ASSERT_EQ(Queue().size(), 1u);
    // The path entity is made before the queue is emptied, because the argument refers to an
    // element of that queue.
    MapEntity& path = PathEntity(Queue()[0]);
    world.project.ReplaceMapPathPoints({});
    frame();
    MapEntity& house = world.Location("Location.House");
    // House.Day resets after 300 seconds, counted from the moment of departure and not from the
    // arrival.
    EXPECT_EQ(house.timerTimestamp().Timestamp, static_cast<double>(world.clock.now) + 300.0);

    // No movement system runs here, so the test marks the path as finished itself. The reference
    // must not be used after the next frame, which destroys the entity.
    path.isComplete(true);
    const std::size_t before = world.scene.count();
    frame();
    EXPECT_EQ(PlayerLocation(), LocationId("Location.Forest"));
    EXPECT_TRUE(world.shared.playerEntity()->isSaveRequested());
    EXPECT_EQ(world.scene.count(), before - 1) << "the path goes in the frame it completes";
    EXPECT_EQ(::GetEntityWithName(world.scene, "PlayerPoint"), nullptr);
    frame(); // the new location becomes current in the next frame
    EXPECT_TRUE(world.Location("Location.Forest").isCurrentLocation());

    // Set by hand so that the end of the countdown has something to restore.
    house.isAvailable(false);
    // Lands exactly on the stored end, which shows that reaching it is enough and it need not be
    // passed.
    world.clock.now += 300;
    frame();
    EXPECT_FALSE(house.hasTimerTimestamp());
    EXPECT_TRUE(house.isAvailable());
}

TEST_F(Travel, AMutantAttackPathCompletingMovesNobody) {
    MapEntity* path = world.scene.CreateEntity();
    // Completion moves the player for paths of the player's kind, while the clean-up applies to
    // this kind as well.
    path->AddMapPathType(EMapPointPathType::MutantAttack);
    path->AddDestination(LocationId("Location.Forest"));
    Ecs::Maps::PathCompleteSystem complete{{world.scene}, world.sharedProvider};
    Ecs::Maps::PathClearOnCompleteSystem clean{world.scene};
    path->isComplete(true);
    complete.Execute();
    clean.Execute();
    EXPECT_EQ(PlayerLocation(), LocationId("Location.Base"));
    // No cleaner has run, so the entity still exists and its flag can be read.
    EXPECT_TRUE(path->isDestroyed());
}

TEST_F(Travel, TheFreeRunFlagTurnsTrueAbove24EnergyAndIsSaved) {
    run.Initialize();
    EXPECT_TRUE(run.CanFree()) << "no record reads as free";

    world.data.SetString("FreeRunData", R"({"CanFree":false})");
    // Initialize reads the record anew each time, so a test can change the stored text and call it
    // again.
    run.Initialize();
    EXPECT_FALSE(run.CanFree());
    // The limit is strict: 24 changes neither the flag nor the record, while 25 turns the flag and
    // saves it in the same Tick.
    inventory.Set(Trade::TradeItemIdKeys::Energy, 24);
    run.Tick();
    EXPECT_FALSE(run.CanFree());
    EXPECT_EQ(world.data.GetString("FreeRunData"), R"({"CanFree":false})");
    inventory.Set(Trade::TradeItemIdKeys::Energy, 25);
    run.Tick();
    EXPECT_TRUE(run.CanFree());
    EXPECT_EQ(world.data.GetString("FreeRunData"), R"({"CanFree":true})");
    inventory.Set(Trade::TradeItemIdKeys::Energy, 0);
    run.Tick();
    EXPECT_TRUE(run.CanFree()) << "nothing sets it back";
}

TEST_F(Travel, ADamagedFreeRunRecordIsKeptAsideAndReadAsNone) {
    // Broken syntax, a value of the wrong type, a root that is no object and a missing field are
    // all handled alike: the flag reads as true, as with no record, and the original text is kept
    // in the backup.
    for (const char* damaged : {"{not json", R"({"CanFree":"yes"})", "[]", "{}"}) {
        SCOPED_TRACE(damaged);
        world.data.SetString("FreeRunData", damaged);
        // Removed so that the backup checked below is the one written in this round.
        world.data.Delete("FreeRunData.bak");
        // One capture for each round, so the single error counted belongs to this text.
        Platform::LogCapture capture;
        run.Initialize();
        EXPECT_TRUE(run.CanFree());
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_EQ(world.data.GetString("FreeRunData.bak"), damaged);
    }
}

} // namespace

} // namespace TravelTest
