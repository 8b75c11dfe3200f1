// The scout: a search queued behind a running one or now, refused on a full queue, counted per
// possible find; a claim gives and counts the stored quantity and refuses an index past the list;
// the Locked and Used flags follow the last search; the notice follows the search that ends last.

#include "world/stations/scout/ScoutStation.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/notifications/local/NotificationStack.h"
#include "world/stations/CraftFixture.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StationTests {
namespace {

using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using Ecs::Structures::EStructureOperate;

// Keeps each give asked of it.
class RecordingGive final : public Storekeeper::PickingUp::IGiveStrategy {
public:
    bool CanGive(InstanceId, const ItemId&, std::int32_t) override { return true; }
    // Writes a give as "receiver item quantity", for example the player's id followed by "Bone 5",
    // so one string comparison checks all three.
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        gives.push_back(receiver.ToString() + " " + item.Value() + " " + std::to_string(quantity));
        return true;
    }
    // Forwards to the overload above, so a give is recorded in the same form whichever overload
    // the craft calls.
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        agent = receiver;
        return TryGive(receiver, item, quantity);
    }
    std::vector<std::string> gives;
};

// A scout station at level 1 whose search can find three items, while its stored items hold two.
// The different sizes keep what may be found apart from what can be claimed.
class ScoutStation : public BaseFixture {
protected:
    ScoutStation() {
        search = Recipe("Search.Bones", {"Bone"});
        // Replaces the whole first level with one of 600 seconds whose first result is Bone; the
        // two lines after it add Stick and Rope. The start and notice tests count on the 600.
        search->Levels[0] = Level("Bone", 600);
        search->Levels[0].Result.push_back(Result("Stick", 1));
        search->Levels[0].Result.push_back(Result("Rope", 1));
        scout = &Station(Definition("Station.Scout.Dog", {search}, Stations::EStationType::Scout), 1);
        // Two entries, so indexes 0 and 1 can be claimed and 2 is the first one past the end.
        scout->ReplaceStoredItems(std::make_shared<std::vector<Blueprints::Ingredient>>(
            std::vector<Blueprints::Ingredient>{Item("Bone", 5), Item("Rope", 1)}));
        PlayerEntity();
    }

    // Counts the recorded analytics calls whose text holds both "Scout" and the given parameter
    // name, so other events in the same recorder do not add to the result.
    int Sent(const std::string& parameter) {
        int count = 0;
        for (const std::string& call : sent.calls)
            if (call.find("Scout") != std::string::npos && call.find(parameter) != std::string::npos) ++count;
        return count;
    }

    RecordingGive claimed;
    // Receives the recording give declared above it, so claims can be read back from that list.
    Stations::ScoutCraft craft{Stations::ScoutCraftNeeds{clock, claimed, umpire, analytics, statistics}};
    Blueprints::BlueprintRef search;
    StructureEntity* scout = nullptr;
};

// With an empty queue the search starts now. One search sends three item_list events and adds 1 to
// three statistics, one for each item it may bring, not one for the search as a whole.
TEST_F(ScoutStation, ASearchIsQueuedAndCountsEachPossibleFind) {
    EXPECT_EQ(craft.Craft(*scout, BlueprintId("Search.Bones")), ECanProduce::Success);
    ASSERT_EQ(Queue(*scout).size(), 1u);
    EXPECT_EQ(Queue(*scout)[0].Timestamp, static_cast<double>(clock.now));
    for (const char* item : {"Bone", "Stick", "Rope"})
        EXPECT_EQ(statistics.entries["ScoutLooking." + std::string(item)].Total, 1.0) << item;
    EXPECT_EQ(Sent("item_list"), 3);
}

// One unfinished search already fills this station's queue. The refusal has to come before the
// reporting, since a search that was not queued must not be counted.
TEST_F(ScoutStation, AFullQueueRefusesASearch) {
    Queue(*scout).push_back({BlueprintId("Search.Bones"), static_cast<double>(clock.now), 0.0, false});
    EXPECT_EQ(craft.Craft(*scout, BlueprintId("Search.Bones")), ECanProduce::FailedDueQueue);
    EXPECT_EQ(Queue(*scout).size(), 1u);
    EXPECT_EQ(Sent("item_list"), 0);
}

// Times are in seconds: how long ago the last search began, and how far from now the next one is
// expected to start.
struct StartCase {
    const char* name;
    double lastStartAgo;
    bool complete;
    double expectedFromNow;
};

class SearchStart : public ScoutStation, public ::testing::WithParamInterface<StartCase> {};

// The running search's full duration counts, not its boosted one.
TEST_P(SearchStart, FollowsTheRunningSearchOrStartsNow) {
    const StartCase& c = GetParam();
    const double now = static_cast<double>(clock.now);
    // The third value is a boosted duration of 300 against the blueprint's 600. In the Running
    // case the start is now - 100 + 600 = now + 500; taking the boosted time would give now + 200.
    // In the Past case the sum is now - 100, so the start is now. A complete search is not waited
    // for, although its 600 seconds are not over.
    Queue(*scout).push_back({BlueprintId("Search.Bones"), now - c.lastStartAgo, 300.0, c.complete});
    EXPECT_EQ(craft.GetTimestamp(*scout), now + c.expectedFromNow);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchStart,
                         ::testing::Values(StartCase{"Running", 100, false, 500}, StartCase{"Past", 700, false, 0},
                                           StartCase{"Complete", 100, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// The start behind a running search depends on that search's duration, which comes from its
// blueprint. With the blueprint missing there is no time to return, and the message names the id.
TEST_F(ScoutStation, AStartBehindASearchOfAnUnknownBlueprintThrows) {
    Queue(*scout).push_back({BlueprintId("Gone"), static_cast<double>(clock.now), 0.0, false});
    try {
        (void)craft.GetTimestamp(*scout);
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Blueprint with ID \"Gone\" was not found!");
    }
}

TEST_F(ScoutStation, AClaimGivesAndCountsTheStoredQuantityAndKeepsTheList) {
    craft.OnClaim(*scout, 0);
    ASSERT_EQ(claimed.gives.size(), 1u);
    EXPECT_EQ(claimed.gives[0], Player.ToString() + " Bone 5");
    // The total grows by the quantity claimed, 5, not by 1 for the claim.
    EXPECT_EQ(statistics.entries["ScoutClaim.Bone"].Total, 5.0);
    EXPECT_EQ(Sent("item_get"), 1);
    EXPECT_EQ(scout->storedItems().Items->size(), 2u);
}

// Index 2 equals the size of the list. The check has to come first: a throw after the give or the
// statistics would leave a claim half done.
TEST_F(ScoutStation, AClaimPastTheListThrowsBeforeAnythingHappens) {
    EXPECT_THROW(craft.OnClaim(*scout, 2), Platform::ArgumentOutOfRangeException);
    EXPECT_TRUE(claimed.gives.empty());
    EXPECT_TRUE(statistics.entries.empty());
    EXPECT_EQ(Sent("item_get"), 0);
}

TEST_F(ScoutStation, TheFlagsFollowTheLastSearch) {
    Stations::ScoutActionUpdateSystem flags{{structures}};
    const auto has = [this](EStructureOperate flag) {
        // The operate type is a set of bits, so one flag is tested with a mask. A station without
        // the component counts as having no flags.
        return scout->hasOperate() &&
               (static_cast<std::int32_t>(scout->operate().Type) & static_cast<std::int32_t>(flag));
    };
    flags.Execute();
    EXPECT_FALSE(has(EStructureOperate::Locked));
    EXPECT_FALSE(has(EStructureOperate::Used));

    Queue(*scout).push_back({BlueprintId("Search.Bones"), static_cast<double>(clock.now), 0.0, false});
    flags.Execute();
    EXPECT_TRUE(has(EStructureOperate::Locked));
    EXPECT_FALSE(has(EStructureOperate::Used));

    // Changed in place, with no component replaced, so the system has to read the queue's state
    // when it executes.
    Queue(*scout).back().IsComplete = true;
    flags.Execute();
    EXPECT_FALSE(has(EStructureOperate::Locked));
    EXPECT_TRUE(has(EStructureOperate::Used));
}

TEST_F(ScoutStation, TheNoticeFollowsTheSearchThatEndsLast) {
    Stations::StationLastCraftKeeper keeper{{clock, *notifications.sender}};
    Stations::ScoutNotificationSystem system{{structures, keeper}};
    notifications.localization.Set("Push.Scout.Search.Complete.Body", "{0} is back");
    StructureEntity& other = Station(Definition("Station.Scout.Cat", {search}, Stations::EStationType::Scout), 1);
    const double now = static_cast<double>(clock.now);
    Queue(*scout).push_back({BlueprintId("Search.Bones"), now, 0.0, false});
    Queue(other).push_back({BlueprintId("Search.Bones"), now, 0.0, false});
    // Hands the component its own queue back. The contents stay the same, but the replacement
    // announces a change, which editing the vector in place does not.
    scout->ReplaceBlueprintQueue(scout->blueprintQueue().Queue);
    other.ReplaceBlueprintQueue(other.blueprintQueue().Queue);
    system.Execute();
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0].Body, "Station.Scout.Cat is back") << "a tie goes to the later";
    EXPECT_EQ(notifications.PendingNotifications()[0].DeliveryTimeOffset, 600);

    // The dog's search now ends at now + 100 + 600 = now + 700, later than the cat's now + 600.
    // The notice is swapped for the dog's, not added beside the cat's.
    Queue(*scout)[0].Timestamp = now + 100;
    scout->ReplaceBlueprintQueue(scout->blueprintQueue().Queue);
    system.Execute();
    ASSERT_EQ(notifications.PendingNotifications().size(), 1u);
    EXPECT_EQ(notifications.PendingNotifications()[0].Body, "Station.Scout.Dog is back");
    EXPECT_EQ(notifications.PendingNotifications()[0].DeliveryTimeOffset, 700);

    // Both searches have ended by now, the dog's 300 seconds ago. The 700 still seen below is the
    // offset of the earlier notice, left as it was.
    clock.now += 1000;
    scout->ReplaceBlueprintQueue(scout->blueprintQueue().Queue);
    system.Execute();
    EXPECT_EQ(notifications.PendingNotifications()[0].DeliveryTimeOffset, 700) << "a past end sends nothing";
}

} // namespace
} // namespace StationTests
