// The start-up step at the base: stations whose upgrade order is done are flagged together, one
// still upgrading is not, and no other place offers the step.

#include "ui/stations/StationUpgradeStartupWindow.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/stations/model/Blueprint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StationUpgradeStartupWindowTest {

using Ui::StationUpgrade::StationUpgradeStartupWindow;

// One queued craft in short form; Station turns it into a blueprint and a queue element that share
// an id.
struct Order {
    std::string blueprint;
    Blueprints::EBlueprintType type;
    bool done;
};

struct StationUpgradeStep : ::testing::Test {
    // Every test starts at the base, so a test about another place has to replace the location.
    StationUpgradeStep() { shared.SetLocationScene(Plan::LocationId(std::string("Location.Base"))); }

    // A station waiting on its upgrade notice, with its queue of orders.
    StructureEntity& Station(const std::string& id, const std::vector<Order>& orders) {
        StructureEntity& station = *structures.CreateEntity();
        station.AddStation(Stations::StationId(id));
        // Both flags are set on every station made here, so what differs between the tests'
        // stations is only their orders.
        station.isPushNotification(true);
        station.isUpgradeCraft(true);
        auto blueprints = std::make_shared<std::vector<Blueprints::BlueprintRef>>();
        auto queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
        for (const Order& order : orders) {
            auto blueprint = std::make_shared<Blueprints::Blueprint>();
            blueprint->Id = Blueprints::BlueprintId(order.blueprint);
            blueprint->BlueprintType = order.type;
            blueprints->push_back(blueprint);
            Stations::BlueprintQueueElement element;
            // The queue element carries just the blueprint's id and whether it is done. The type,
            // which tells an upgrade from an item, is on the blueprint, so the station needs both
            // lists to match.
            element.Blueprint = blueprint->Id;
            element.IsComplete = order.done;
            queue->push_back(element);
        }
        station.AddBlueprints(blueprints);
        station.AddBlueprintQueue(queue);
        return station;
    }

    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    StructureContext structures;
    // Holds on to the contexts above, so it is declared after them.
    StationUpgradeStartupWindow step{{provider}, structures};
};

TEST_F(StationUpgradeStep, FlagsEveryStationWhoseUpgradeIsDoneInOneShow) {
    StructureEntity& bench =
        Station("Station.Workbench", {{"Bench.Upgrade", Blueprints::EBlueprintType::Upgrade, true}});
    // The finished upgrade stands second, behind an item still being made, so looking at the head
    // of the queue alone would miss this station.
    StructureEntity& stove = Station("Station.Stove", {{"Stew", Blueprints::EBlueprintType::Item, false},
                                                       {"Stove.Upgrade", Blueprints::EBlueprintType::Upgrade, true}});
    EXPECT_EQ(step.Order(), 5000);
    EXPECT_FALSE(step.IsOnlyFirst());
    ASSERT_TRUE(step.IsAvailable());
    // A single call has to flag both stations.
    step.Show();
    EXPECT_TRUE(bench.isUpgradeComplete());
    EXPECT_TRUE(stove.isUpgradeComplete());
}

// Finished items stand on both sides of the running upgrade, so neither "some order is done" nor
// "there is an upgrade" is enough: one order must be both.
TEST_F(StationUpgradeStep, ARunningUpgradeIsNotFlaggedThoughOtherCraftsAreDone) {
    StructureEntity& bench =
        Station("Station.Workbench", {{"Machete", Blueprints::EBlueprintType::Item, true},
                                      {"Bench.Upgrade", Blueprints::EBlueprintType::Upgrade, false},
                                      {"Rope", Blueprints::EBlueprintType::Item, true}});
    EXPECT_FALSE(step.IsAvailable());
    // Show is called although the step isn't available, to check that it tests the orders itself
    // and doesn't lean on IsAvailable.
    step.Show();
    EXPECT_FALSE(bench.isUpgradeComplete());
}

TEST_F(StationUpgradeStep, OnlyTheBaseOffersIt) {
    // This station would make the step available at the base, as in the first test, so the place
    // is the only reason left for a refusal.
    Station("Station.Workbench", {{"Bench.Upgrade", Blueprints::EBlueprintType::Upgrade, true}});
    for (const char* place : {"Location.MapWorld", "Location.City"}) {
        shared.ReplaceLocationScene(Plan::LocationId(std::string(place)));
        EXPECT_FALSE(step.IsAvailable()) << place;
    }
}

} // namespace StationUpgradeStartupWindowTest
