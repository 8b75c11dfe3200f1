/*
 * Exercises station crafting end to end on a headless base: the checks before a craft, the timing
 * of queued elements, taking results, and the local notifications that announce an end. Tests
 * either call stationCraft or edit a queue vector in place, move the clock by hand, and then run
 * the systems they need with Tick. Timing comes before the notification system, because the
 * notices are computed from the start times it settles. An element ends at its Timestamp plus the
 * blueprint's duration minus its BoostedDuration. Inventory, statistics, toasts, analytics calls
 * and pending notifications are read back from the shared fixture.
 */
#include "world/stations/CraftFixture.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "services/notifications/LocalNotifications.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/notifications/local/NotificationStack.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/queue/StationQueueSystems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace StationCraftTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using ::testing::HasSubstr;
using Zelk::LocalNotification::ENotificationType;

// Goes through the interface, so one helper drives the timing, production, refresh and
// upgrade-notice systems, and the test decides when and in what order they run.
void Tick(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// Builds a one-result recipe whose first level is replaced with the given duration in seconds and
// ingredients. StationLevel is 1, so a station lowered to level 0 is refused.
Blueprints::BlueprintRef Timed(const std::string& id, const std::string& result, double duration,
                               std::vector<Blueprints::Ingredient> ingredients = {}) {
    auto blueprint = Recipe(id, {result});
    blueprint->StationLevel = 1;
    blueprint->Levels[0] = Level(result, duration, std::move(ingredients));
    return blueprint;
}

// Gives the tests a workbench that knows three blueprints: A (60 s, costs 3 Planks), B (30 s,
// free) and the upgrade Up (100 s). Expected starts and ends below are sums of these durations, so
// changing one of them shifts many assertions.
class CraftQueue : public BaseFixture {
protected:
    // Runs after the member initializers, so the systems declared below are already built when
    // Station() creates the workbench. The 30 Planks pay for ten axes, which keeps ingredients
    // from being the reason a craft fails unless a test clears them.
    CraftQueue() {
        axe = Timed("A", "Axe", 60, {Item("Planks", 3)});
        bandage = Timed("B", "Bandage", 30);
        upgrade = Timed("Up", "Planks", 100);
        upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        workbench = &Station(Definition("Station.Workbench", {axe, bandage, upgrade}));
        inventory.held = {{"Planks", 30}};
    }

    // The systems exist before the first queue change, as they do in a scene.
    Stations::StationQueueChangedSystem timing{{clock, stations}, structures};
    // Must stay declared above production, which is constructed from it; members are initialized
    // in declaration order. Tests also call the keeper directly to look at scheduling without
    // running a system.
    Stations::StationLastCraftKeeper keeper{{clock, *notifications.sender}};
    Stations::StationCraftNotificationSystem production{{structures, keeper}};

    Blueprints::BlueprintRef axe, bandage, upgrade;
    StructureEntity* workbench = nullptr;
};

// Player level and held items are taken away as well, so an answer other than FailedDueQueue would
// show that another check had moved ahead of the queue check. All three entry points have to
// agree.
TEST_F(CraftQueue, AFullQueueIsReportedBeforeEverythingElse) {
    workbench->ReplaceBlueprintQueueCapacity(3, 0);
    sheet->Level = 0;
    inventory.held.clear();
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("A")), ECanProduce::FailedDueQueue);
    EXPECT_EQ(stationCraft.Craft(*workbench, BlueprintId("A")), ECanProduce::FailedDueQueue);
    EXPECT_EQ(stationCraft.CraftWithoutConsume(*workbench, BlueprintId("A")), ECanProduce::FailedDueQueue);
}

TEST_F(CraftQueue, CanCraftChecksInOrder) {
    // An unknown blueprint id is an exception, not one of the ECanProduce results.
    EXPECT_THROW((void)stationCraft.CanCraft(*workbench, BlueprintId("Nope")), Platform::Exception);

    workbench->ReplaceStationLevel(0);
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("A")), ECanProduce::FailedDueStationLevel);
    // Puts the level back so that it cannot hide the quest result tested next.
    workbench->ReplaceStationLevel(1);

    // The dependency is looked up in the statistics under "Quest.Complete." plus the full quest
    // id, which is why the counter for "Quest.Forge" reads "Quest.Complete.Quest.Forge".
    workbench->AddQuestCompleteDependency(Ecs::Quests::QuestId("Quest.Forge"));
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("A")), ECanProduce::FailedQuestNotComplete);
    statistics.IncrementValue("Quest.Complete.Quest.Forge", 1);
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("A")), ECanProduce::Success);

    // Editing the recipe in place is enough, as the station's definition refers to this same
    // blueprint.
    axe->Levels[0].RequiredPlayerLevel = 4;
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("A")), ECanProduce::FailedDuePlayerLevel);
}

TEST_F(CraftQueue, ACraftWithoutRoomStartsAndItsTakeDoesNothingUntilThereIsRoom) {
    // An entry of 0 means no room for an Axe, while an item with no entry is not limited; clearing
    // the map later therefore makes the take possible. Room is not a condition for starting: the
    // craft succeeds and the Planks drop from 30 to 27.
    inventory.room = {{"Axe", 0}};
    EXPECT_EQ(stationCraft.Craft(*workbench, BlueprintId("A")), ECanProduce::Success);
    EXPECT_EQ(inventory.held["Planks"], 27);
    clock.now += 61;
    // Moving the clock does not touch the queue component. Replacing the queue with itself is the
    // change that makes the timing system look at this station again on its next run.
    workbench->ReplaceBlueprintQueue(workbench->blueprintQueue().Queue);
    Tick(timing);
    ASSERT_TRUE(Queue(*workbench)[0].IsComplete);

    stationCraft.OnTake(*workbench, 0);
    EXPECT_EQ(Queue(*workbench).size(), 1u);
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_TRUE(statistics.increments.size() == 1u); // only the craft's start

    inventory.room.clear();
    stationCraft.OnTake(*workbench, 0);
    EXPECT_TRUE(Queue(*workbench).empty());
    EXPECT_EQ(inventory.held["Axe"], 1);
}

TEST_F(CraftQueue, AnUpgradeWaitsForAnEmptyQueueTakenElementsIncluded) {
    // Queue() gives access to the live vector, so this adds an element without raising a change.
    // The element is already complete and merely waits to be taken, yet it still blocks the
    // upgrade.
    Queue(*workbench).push_back({BlueprintId("B"), 1.0, 0.0, true});
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("Up")), ECanProduce::FailedDueQueueNotEmpty);
    Queue(*workbench).clear();
    EXPECT_EQ(stationCraft.CanCraft(*workbench, BlueprintId("Up")), ECanProduce::Success);
}

// With A lasting 60 s and B 30 s, B runs from start + 60 to start + 90. At +70 A is done and B has
// run for 10 s. Taking A must leave B's start alone: at +90 B is complete, whereas a restart at
// the moment of the take would have moved its end to +100.
TEST_F(CraftQueue, ElementsRunOneAfterAnotherAndATakeKeepsTheRunningStart) {
    const double start = static_cast<double>(clock.now);
    ASSERT_EQ(stationCraft.Craft(*workbench, BlueprintId("A")), ECanProduce::Success);
    ASSERT_EQ(stationCraft.Craft(*workbench, BlueprintId("B")), ECanProduce::Success);
    Tick(timing);
    EXPECT_EQ(Queue(*workbench)[1].Timestamp, start + 60);

    clock.now += 70;
    workbench->ReplaceBlueprintQueue(workbench->blueprintQueue().Queue);
    Tick(timing);
    EXPECT_TRUE(Queue(*workbench)[0].IsComplete);
    EXPECT_FALSE(Queue(*workbench)[1].IsComplete);

    stationCraft.TakeQueueElement(*workbench, 0);
    Tick(timing);
    ASSERT_EQ(Queue(*workbench).size(), 1u);
    EXPECT_EQ(Queue(*workbench)[0].Timestamp, start + 60);
    EXPECT_FALSE(Queue(*workbench)[0].IsComplete);
    clock.now += 20;
    workbench->ReplaceBlueprintQueue(workbench->blueprintQueue().Queue);
    Tick(timing);
    EXPECT_TRUE(Queue(*workbench)[0].IsComplete);
}

// The speed share is turned into BoostedDuration when the craft is started: 0.25 of 100 s is 25 s,
// so the element is complete after 75 s. Since 0.25f is exact in binary, comparing for equality is
// sound here.
TEST_F(CraftQueue, CraftSpeedTakesItsShareOfTheDuration) {
    auto slow = Timed("Slow", "Bandage", 100);
    StructureEntity& table = Station(Definition("Station.Table", {slow}));
    PlayerEntity().AddAdditionalStationCraftSpeed(0.25f);
    ASSERT_EQ(stationCraft.Craft(table, BlueprintId("Slow")), ECanProduce::Success);
    EXPECT_EQ(Queue(table)[0].BoostedDuration, 25.0);
    clock.now += 75;
    table.ReplaceBlueprintQueue(table.blueprintQueue().Queue);
    Tick(timing);
    EXPECT_TRUE(Queue(table)[0].IsComplete);
}

// A runs from now with 20 s boosted away, so it really ends at start + 40. StartCraft first places
// B at start + 60, ignoring that boost, and the timing pass then pulls it back to start + 40. Code
// that reads a start before that pass sees the later value.
TEST_F(CraftQueue, ACraftBehindARunningElementStartsAtItsFullEndUntilTimed) {
    Queue(*workbench).push_back({BlueprintId("A"), static_cast<double>(clock.now), 20.0, false});
    const double start = static_cast<double>(clock.now);
    stationCraft.StartCraft(*workbench, BlueprintId("B"));
    // StartCraft's own replace has not been timed yet: the full duration.
    ASSERT_EQ(Queue(*workbench).size(), 2u);
    EXPECT_EQ(Queue(*workbench)[1].Timestamp, start + 60);
    Tick(timing);
    EXPECT_EQ(Queue(*workbench)[1].Timestamp, start + 40);
}

TEST_F(CraftQueue, TheFirstTakeEverSendsFirstCraftOnce) {
    // The first take sends three events, FirstCraft followed by the two regular ones, and the
    // second take sends only the regular two, giving five in total.
    for (int i = 0; i < 2; ++i) {
        Queue(*workbench).push_back({BlueprintId("B"), 1.0, 0.0, true});
        stationCraft.TakeQueueElement(*workbench, 0);
    }
    std::vector<std::string> events;
    // The recorder holds other analytics calls too, so only those mentioning StationCraft are
    // kept, in the order they were sent.
    for (const std::string& call : sent.calls)
        if (call.find("StationCraft") != std::string::npos) events.push_back(call);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_THAT(events[0], HasSubstr("FirstCraft"));
    EXPECT_THAT(events[1], HasSubstr("CraftDoneList"));
    EXPECT_THAT(events[2], HasSubstr("Amount"));
    EXPECT_THAT(events[3], HasSubstr("CraftDoneList"));
    EXPECT_THAT(events[4], HasSubstr("Amount"));
}

// The queue holds one element, so index 1 is the first one past its end and index 5 lies well
// beyond. Such taps are ignored without a log line, because the log is asserted to stay empty.
TEST_F(CraftQueue, TapsOutsideTheQueueOrOnAFutureElementDoNothing) {
    Queue(*workbench).push_back({BlueprintId("B"), static_cast<double>(clock.now + 100), 0.0, false});
    Platform::LogCapture log;
    stationCraft.OnTake(*workbench, 0); // starts later: no boost offer
    stationCraft.OnTake(*workbench, 5);
    stationCraft.BoostQueueElement(*workbench, 1);
    stationCraft.TakeQueueElement(*workbench, 1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Queue(*workbench).size(), 1u);
    EXPECT_TRUE(boost.opened.empty());

    // The clock now equals the element's Timestamp, and that already counts as started.
    clock.now += 100; // running now: the boost offer is opened for it
    stationCraft.OnTake(*workbench, 0);
    EXPECT_EQ(boost.opened, std::vector<std::string>{"B"});
}

// Both elements are complete, so the index alone decides which one goes: taking index 1 hands out
// the Bandage and leaves A in front.
TEST_F(CraftQueue, ATakeAfterTheResultMovedUsesTheElementsOwnPlace) {
    Queue(*workbench).push_back({BlueprintId("A"), 1.0, 0.0, true});
    Queue(*workbench).push_back({BlueprintId("B"), 1.0, 0.0, true});
    stationCraft.TakeQueueElement(*workbench, 1);
    ASSERT_EQ(Queue(*workbench).size(), 1u);
    EXPECT_EQ(Queue(*workbench)[0].Blueprint.Value(), "A");
    EXPECT_EQ(inventory.held["Bandage"], 1);
}

TEST_F(CraftQueue, AStationWithoutADefinitionOrAnUnknownElementIsLoggedOnceAndLeftAsItIs) {
    auto lost = std::make_shared<Stations::Station>();
    lost->Id = Stations::StationId("Station.Lost");
    // Assembled by hand because Station() works from a definition, and this entity must carry a
    // station id that has none.
    StructureEntity* orphan = structures.CreateEntity();
    orphan->AddStation(lost->Id);
    orphan->AddBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>(
        std::vector<Stations::BlueprintQueueElement>{{BlueprintId("A"), 5.0, 0.0, false}}));

    Queue(*workbench).push_back({BlueprintId("Old"), 5.0, 0.0, false});
    Queue(*workbench).push_back({BlueprintId("B"), 5.0, 0.0, false});
    Platform::LogCapture log;
    // Three rounds over two broken queues would give six lines if each pass logged; two lines show
    // that a problem is reported once.
    for (int refresh = 0; refresh < 3; ++refresh) {
        orphan->ReplaceBlueprintQueue(orphan->blueprintQueue().Queue);
        workbench->ReplaceBlueprintQueue(workbench->blueprintQueue().Queue);
        Tick(timing);
    }
    ASSERT_EQ(log.Lines().size(), 2u);
    // The two lines are joined because the order in which the stations are processed is not part
    // of what is checked.
    const std::string both = log.Lines()[0].text + log.Lines()[1].text;
    EXPECT_THAT(both, HasSubstr("\"Station.Lost\" has no definition"));
    EXPECT_THAT(both, HasSubstr("\"Station.Workbench\" has no blueprint \"Old\""));
    EXPECT_EQ((*orphan->blueprintQueue().Queue)[0].Timestamp, 5.0);
    EXPECT_EQ(Queue(*workbench)[0].Timestamp, 5.0);
    EXPECT_FALSE(Queue(*workbench)[0].IsComplete);
    // The rest are timed as usual: B ran from 5 and is long done.
    EXPECT_TRUE(Queue(*workbench)[1].IsComplete);
}

TEST_F(CraftQueue, TheKeeperSchedulesOnlyANewFutureEnd) {
    // Only the body is given a text, so the title is expected to come back as its own key.
    notifications.localization.Set("Push.Production.Completed.Body", "{0} is ready");
    Queue(*workbench).push_back({BlueprintId("A"), static_cast<double>(clock.now), 0.5, false});
    keeper.SendNotify(workbench);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    const auto first = notifications.PendingNotifications()[0];
    EXPECT_EQ(first.Title, "Push.Production.Completed.Title");
    EXPECT_EQ(first.Body, "Axe is ready");
    EXPECT_EQ(first.DeliveryTimeOffset, 59); // 59.5 s, the fraction dropped
    EXPECT_EQ(first.Type, ENotificationType::CraftSuccess);
    EXPECT_EQ(first.IntentData, "Push.Production.Completed.Title");
    // Remembers the entry's address. An entry removed and scheduled again with equal contents
    // would look the same by value, so identity is what shows it was left untouched.
    const auto* scheduled = notifications.Pending()[0].get();

    keeper.SendNotify(workbench); // the same end: nothing, the first entry stays
    ASSERT_EQ(notifications.Pending().Size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].get(), scheduled);

    // The end moves to 60 - 10 = 50 s from now, and the pending count stays at 1 because the old
    // entry is replaced.
    Queue(*workbench)[0].BoostedDuration = 10; // a new end: removed, then scheduled
    keeper.SendNotify(workbench);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0].DeliveryTimeOffset, 50);
    scheduled = notifications.Pending()[0].get();

    clock.now += 100; // a past end: nothing
    // The end becomes start + 40 while the clock stands at start + 100. It is a new end but a past
    // one, so the earlier entry is neither removed nor replaced.
    Queue(*workbench)[0].BoostedDuration = 20;
    keeper.SendNotify(workbench);
    ASSERT_EQ(notifications.Pending().Size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].get(), scheduled);
    // A null station is accepted and ignored.
    keeper.SendNotify(nullptr);
}

// A scout's notice names the station, where the workbench's names the crafted result. A Bed has no
// key of its own: its notice is still scheduled, with an empty title and type None. The count
// rising to 2 shows that notices of different stations do not displace one another.
TEST_F(CraftQueue, ScoutAndOtherStationsUseTheirKeys) {
    notifications.localization.Set("Push.Scout.Search.Complete.Body", "{0} is back");
    StructureEntity& scout = Station(Definition("Station.Scout.Dog", {bandage}, Stations::EStationType::Scout));
    Queue(scout).push_back({BlueprintId("B"), static_cast<double>(clock.now), 0.0, false});
    keeper.SendNotify(&scout);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0].Title, "Push.Scout.Search.Complete.Title");
    EXPECT_EQ(notifications.PendingNotifications()[0].Body, "Station.Scout.Dog is back");
    EXPECT_EQ(notifications.PendingNotifications()[0].Type, ENotificationType::ScoutSearchComplete);

    StructureEntity& bed = Station(Definition("Station.Bed", {bandage}, Stations::EStationType::Bed));
    Queue(bed).push_back({BlueprintId("B"), static_cast<double>(clock.now), 0.0, false});
    keeper.SendNotify(&bed);
    ASSERT_EQ(notifications.PendingNotifications().size(), 2u);
    EXPECT_EQ(notifications.PendingNotifications()[1].Title, "");
    EXPECT_EQ(notifications.PendingNotifications()[1].Type, ENotificationType::None);
}

TEST_F(CraftQueue, UpgradeNoticesNameVehicleRepairsApart) {
    // With a bare placeholder as text, the body is exactly the station's name, which is how the
    // check below finds out whose notice survived.
    notifications.localization.Set("Push.Station.Upgrade.Complete.Body", "{0}");
    notifications.localization.Set("Push.Repair.Complete.Body", "{0}");
    Stations::StationUpdateNotificationSystem updates{{clock, *notifications.sender}, structures};
    StructureEntity& car = Station(Definition("Station.Car", {upgrade}, Stations::EStationType::Vehicle));
    Queue(car).push_back({BlueprintId("Up"), static_cast<double>(clock.now), 30.0, false});
    Queue(*workbench).push_back({BlueprintId("Up"), static_cast<double>(clock.now), 30.0, false});
    car.isPushNotification(true);
    workbench->isPushNotification(true);
    Tick(updates);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u); // each run removes the last one first
    const auto notice = notifications.PendingNotifications()[0];
    EXPECT_EQ(notice.Type, ENotificationType::StationUpgradeComplete);
    EXPECT_EQ(notice.DeliveryTimeOffset, 100); // its boost is not taken off
    // Both stations are handled in one run and only the last notice remains. Which one comes last
    // is not fixed, so the expected title follows from the body.
    const bool carLast = notice.Body == "Station.Car";
    EXPECT_EQ(notice.Title, carLast ? "Push.Repair.Complete.Title" : "Push.Station.Upgrade.Complete.Title");
}

TEST_F(CraftQueue, UpgradingStationsAreRefreshedEveryTenthOfASecond) {
    Stations::ReplaceBlueprintQueueSystem refresh{{structures, clock}};
    // Collects entities whose queue component changes, so its count tells how many stations a pass
    // refreshed. If the idle station, which is not flagged as upgrading, were refreshed as well,
    // the count would be 2.
    auto upgrading = structures.CreateCollector(StructureMatcher::BlueprintQueue());
    workbench->isUpgradeCraft(true);
    StructureEntity& idle = Station(Definition("Station.Idle", {}));
    // Drops whatever the setup above collected, so that the first frame starts from zero.
    upgrading->ClearCollectedEntities();

    const struct {
        float time;
        // The first pass refreshes at once, 0.05 comes too early, and 0.1 is due again. The jump
        // from 0.15 to 0.3 still yields a single refreshed station.
        int replaced;
    } frames[] = {{0.0f, 1}, {0.05f, 0}, {0.1f, 1}, {0.15f, 0}, {0.3f, 1}};
    for (const auto& frame : frames) {
        clock.time = frame.time;
        Tick(refresh);
        EXPECT_EQ(upgrading->count(), frame.replaced) << frame.time;
        upgrading->ClearCollectedEntities();
    }
    (void)idle;
}

// A station of a headless base crafts a recipe, which completes on the clock and is taken into the
// player's inventory with the toast, counters, events and notifications.
TEST_F(CraftQueue, ABaseStationCraftsAndHandsOutARecipe) {
    ASSERT_EQ(stationCraft.Craft(*workbench, BlueprintId("A")), ECanProduce::Success);
    Tick(timing);
    Tick(production);
    EXPECT_EQ(inventory.held["Planks"], 27);
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0].DeliveryTimeOffset, 60);

    clock.now += 60;
    // Plays the part of the self-replacement used elsewhere: it raises the queue change that lets
    // the timing pass notice the element has ended. Exactly 60 s have gone by, so an end equal to
    // the current time counts as reached.
    stationCraft.RaiseEvents(*workbench);
    Tick(timing);
    Tick(production);
    ASSERT_TRUE(Queue(*workbench)[0].IsComplete);

    stationCraft.OnTake(*workbench, 0);
    Tick(timing);
    Tick(production);
    EXPECT_TRUE(Queue(*workbench).empty());
    EXPECT_EQ(inventory.held["Axe"], 1);
    ASSERT_EQ(messages.Entries().size(), 1u);
    const auto& toast = messages.Entries()[0];
    EXPECT_EQ(toast.Key, "Axe.Name");
    EXPECT_EQ(toast.Domain, "");
    EXPECT_EQ(toast.Additional, "+1");
    EXPECT_EQ(toast.IconId, "Axe");
    EXPECT_EQ(toast.Style, Ui::Styles::ETextType::Orange);
    // Compared as a whole and in order, so an extra or reordered counter fails. The first entry
    // comes from starting the craft, the other four from the take.
    EXPECT_EQ(statistics.increments,
              (std::vector<std::string>{"Station.Workbench.Craft.Start.A", "Station.Workbench.Crafted",
                                        "Station.Crafted", "Station.Crafted.Axe", "Crafted.A"}));
    std::vector<std::string> events;
    for (const std::string& call : sent.calls)
        if (call.find("StationCraft") != std::string::npos) events.push_back(call);
    // This is the first take in the fixture, so FirstCraft precedes the two regular events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], HasSubstr("FirstCraft"));
    EXPECT_THAT(events[1], HasSubstr("CraftDoneList"));
    EXPECT_THAT(events[2], HasSubstr("Amount"));
    // The player's carrying containers were told to redraw.
    for (StorekeeperEntity* container : storekeeper.GetEntities()) EXPECT_TRUE(container->isChanged());
}

} // namespace

} // namespace StationCraftTest
