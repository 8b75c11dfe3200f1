/*
 * Places stations in a headless world, runs the bound station systems over them and checks the
 * components, effect objects and log lines that result. A test builds a definition, hands it to
 * Placed and calls Frame, which lets the factory fill the entity and the later systems react to
 * it. After that it changes a component through a Replace call, or moves clock.now, and runs
 * another Frame to see the effect. Lists inside components are edited in place through their
 * pointers, so a Replace with the same list follows each such edit.
 */
#include "world/stations/StationFlowFixture.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EAdvertiseType.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "world/stations/keys/StationEffectElement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace StationFactoryTest {
namespace {

using namespace StationTests;
using Stations::EStationType;
using ::testing::HasSubstr;

// The reference is copied but the station behind it is shared, so the products land in the
// caller's own definition, which is returned for nesting calls. A count of 2 adds Slot.0 and
// Slot.1; a count of 0 changes nothing.
Stations::StationRef WithProducts(Stations::StationRef definition, int count) {
    for (int i = 0; i < count; ++i)
        definition->Products.push_back({Trade::ProductAliasId("Slot." + std::to_string(i))});
    return definition;
}

using StationFactory = FlowFixture;

// Each product of the definition locks one slot. Placed gives 4 slots by default, so with 2
// products the usable count starts at 4 - 2 = 2, while Max stays 4.
TEST_F(StationFactory, SlotProductsLockSlotsAndUnlockingFreesThemWithoutAClamp) {
    StructureEntity& station = Placed(WithProducts(Definition("Station.Forge", {}), 2), true);
    Frame();
    ASSERT_TRUE(station.hasBlueprintQueueCapacity());
    EXPECT_EQ(station.blueprintQueueCapacity().Max, 4);
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 2);
    ASSERT_TRUE(station.hasLockedSlots());
    EXPECT_EQ(station.lockedSlots().Slots->size(), 2u);

    // Read after the first frame, because filling the station may already have updated the panels.
    // The later comparison then counts the unlocking alone: one changed slot count, one update.
    const int redrawn = panels.updates;
    station.ReplaceUnlockedSlots(1);
    Frame();
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 3);
    EXPECT_EQ(panels.updates, redrawn + 1);

    // More unlocked than locked (a save of another content) is not clamped to Max.
    station.ReplaceUnlockedSlots(3);
    // Three unlocked against two locked gives 4 - 2 + 3 = 5, one above Max.
    Frame();
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 5);
}

// One slot unlocked by time and one by runs lift the usable count from 2 to 4. The time slot holds
// its end, 2 past the current clock, so it still counts at +1 and is dropped at +2. The run slot
// holds a number of runs instead, and moving the clock does not touch it.
TEST_F(StationFactory, AnExpiredTemporarySlotLocksAgainOnTheNextTenthOfASecond) {
    StructureEntity& station = Placed(WithProducts(Definition("Station.Forge", {}), 2), true);
    Frame();
    // This refers to the component itself, so the two pushes below change its lists directly. The
    // Replace call then passes the same lists back, which is how the systems learn of the edit.
    const auto& slots = station.temporaryUnlockedSlots();
    slots.TemporaryUnlockedTimeSlots->push_back(static_cast<double>(clock.now + 2));
    slots.TemporaryUnlockedRunsSlots->push_back(3);
    station.ReplaceTemporaryUnlockedSlots(slots.TemporaryUnlockedTimeSlots, slots.TemporaryUnlockedRunsSlots);
    Frame();
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 4);

    clock.now += 1;
    Frame();
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 4);
    clock.now += 1;
    // This frame drops the expired slot. The capacity system stands before the locked slots system
    // in the frame's order, so it has already run by then and still shows the old count.
    Frame();
    // The capacity follows in the next frame.
    Frame();
    // The time slot is gone; the run slot stays.
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 3);
    EXPECT_TRUE(station.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots->empty());
    EXPECT_EQ(station.temporaryUnlockedSlots().TemporaryUnlockedRunsSlots->size(), 1u);
}

// The blueprint list is sorted by Order, without inactive recipes, and equal orders keep the
// definition's sequence. Here Early and Tie share 1, the upgrade has 3 and Late has 5; Hidden has
// the lowest order but is inactive, so it does not appear.
TEST_F(StationFactory, LevelBlueprintsAndStampsFollowTheDefinition) {
    auto late = Recipe("Late", {"Axe"}, 5);
    auto early = Recipe("Early", {"Axe"}, 1);
    auto tie = Recipe("Tie", {"Axe"}, 1);
    auto hidden = Recipe("Hidden", {"Axe"}, 0, false);
    auto upgrade = UpgradeOf("Forge.Up0", 0, 60);
    // UpgradeOf uses the station level as Order, which would be 0 here and put the upgrade first.
    // With 3 it must be sorted in among the ordinary recipes.
    upgrade->Order = 3;
    StructureEntity& unbuilt = Placed(Definition("Station.Forge", {late, early, hidden, upgrade, tie}), false);
    StructureEntity& built = Placed(Definition("Station.Shed", {early}), true);
    Frame();

    // The starting level comes from the built flag: 0 while unbuilt, 1 once built.
    EXPECT_EQ(unbuilt.stationLevel().Value, 0);
    EXPECT_EQ(built.stationLevel().Value, 1);
    std::vector<std::string> order;
    for (const auto& blueprint : *unbuilt.blueprints().List) order.push_back(blueprint->Id.Value());
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "Tie", "Forge.Up0", "Late"}));
    // The upgrade is stamped with the station it belongs to. Early is listed by both definitions
    // and is one shared object, so a stamp on it could name only one of them; it stays unstamped.
    EXPECT_EQ(upgrade->StationId.Value(), "Station.Forge");
    EXPECT_EQ(early->StationId.Value(), "");
    EXPECT_TRUE(unbuilt.blueprintQueue().Queue->empty());
    EXPECT_EQ(unbuilt.blueprintAdsWatched().Count, 0);
    EXPECT_EQ(unbuilt.container().Id, Zelk::Storekeeper::ContainerId::None());
    EXPECT_TRUE(unbuilt.isNeedRefresh());
    EXPECT_EQ(unbuilt.stationType().Type, EStationType::Manufacture);
}

// The station type decides the extras. A container and a vehicle both get a container to create,
// with size 0 and 10, but only the container is advertised as a chest. A scout gets a wish list
// and its own stored items instead, and a bed gets none of these.
TEST_F(StationFactory, EachKindGetsItsExtras) {
    StructureEntity& chest = Placed(Definition("Station.Chest", {}, EStationType::Container), true);
    StructureEntity& car = Placed(Definition("Station.Car", {}, EStationType::Vehicle), true);
    StructureEntity& dog = Placed(Definition("Station.Dog", {}, EStationType::Scout), true);
    StructureEntity& bed = Placed(Definition("Station.Bed", {}, EStationType::Bed), true);
    Frame();

    ASSERT_TRUE(chest.hasCreateContainer());
    EXPECT_EQ(chest.createContainer().Type, Ecs::Storekeeper::EContainerType::Station);
    EXPECT_EQ(chest.createContainer().Size, 0);
    ASSERT_TRUE(chest.hasAdvertiseType());
    EXPECT_EQ(chest.advertiseType().Value, Ecs::Storekeeper::EAdvertiseType::Chest);
    ASSERT_TRUE(car.hasCreateContainer());
    EXPECT_EQ(car.createContainer().Size, 10);
    EXPECT_FALSE(car.hasAdvertiseType());
    ASSERT_TRUE(dog.hasWishList());
    EXPECT_TRUE(dog.wishList().List->empty());
    ASSERT_TRUE(dog.hasStoredItems());
    EXPECT_TRUE(dog.isSelfStoreStation());
    EXPECT_FALSE(dog.hasCreateContainer());
    for (StructureEntity* plain : {&bed, &car, &chest}) {
        EXPECT_FALSE(plain->hasWishList());
        EXPECT_FALSE(plain->isSelfStoreStation());
    }
    EXPECT_FALSE(bed.hasCreateContainer());
}

TEST_F(StationFactory, AStationWithoutADefinitionIsLoggedAndStaysIncomplete) {
    // Made by hand, because Placed would add the definition to the database and the lookup would
    // succeed.
    StructureEntity* lost = structures.CreateEntity();
    lost->AddSlots(4);
    // Opened before the station is added, so the count covers both the adding and the frame.
    // Exactly one error is expected for the two.
    Platform::LogCapture log;
    lost->AddStation(Stations::StationId("Station.Lost"));
    Frame();
    EXPECT_FALSE(lost->hasBlueprints());
    EXPECT_FALSE(lost->hasBlueprintQueue());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("Station.Lost"));
}

// Effect elements shown by queue and level: craft effects while anything is queued, finished
// results included; idle ones while it is empty; each within its level range only.
TEST_F(StationFactory, EffectsFollowTheQueueAndTheLevelRange) {
    auto& craftOne = scene.CreateObject("Sparks");
    auto& idleAny = scene.CreateObject("Broom");
    auto& craftAny = scene.CreateObject("Smoke");
    StructureEntity& station = Placed(Definition("Station.Forge", {Recipe("B", {"Bandage"})}), true);
    station.AddStationEffectElements(
        std::make_shared<std::vector<Stations::StationEffectElement>>(std::vector<Stations::StationEffectElement>{
            {true, 1, 1, craftOne.GetRef()}, {false, 0, 9, idleAny.GetRef()}, {true, 0, 9, craftAny.GetRef()}}));
    Frame();

    // Both ends of a level range belong to it: Sparks has 1 to 1, so it shows at level 1 and not
    // at 0 or 2, while Smoke with 0 to 9 shows at each level tried. In the last case the only
    // queued result is complete and the craft effects still show.
    const struct {
        std::int32_t level;
        bool queued;
        bool complete;
        bool sparks, broom, smoke;
    } cases[] = {
        {0, true, false, false, false, true}, {1, true, false, true, false, true},
        {2, true, false, false, false, true}, {1, false, false, false, true, false},
        {1, true, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.queued ? " queued" : " empty") + (c.complete ? " done" : ""));
        station.ReplaceStationLevel(c.level);
        // All cases share one station, so the list must be emptied first or an entry from the case
        // before would still count as queued.
        auto& queue = *station.blueprintQueue().Queue;
        queue.clear();
        if (c.queued) queue.push_back({Blueprints::BlueprintId("B"), static_cast<double>(clock.now), 0.0, c.complete});
        // The list was changed in place; replacing the component with the same list announces the
        // change, also when the list is now empty.
        station.ReplaceBlueprintQueue(station.blueprintQueue().Queue);
        Frame();
        EXPECT_EQ(craftOne.ActiveSelf(), c.sparks);
        EXPECT_EQ(idleAny.ActiveSelf(), c.broom);
        EXPECT_EQ(craftAny.ActiveSelf(), c.smoke);
    }
}

} // namespace

} // namespace StationFactoryTest
