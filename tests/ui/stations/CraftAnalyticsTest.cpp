// A craft from the inventory counted by item, item type and blueprint, and reported: the game's
// first craft says so, every craft names its item and the number crafted so far.

#include "ui/stations/BlueprintCraftModel.h"

#include "items/storekeeper/EItemType.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "world/stations/model/Blueprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CraftAnalyticsTest {

using Zelk::Storekeeper::ItemId;

TEST(CraftAnalytics, TheFirstCraftSendsThreeEventsTheNextTwoAndBothTypeKeysCount) {
    Zelk::Storekeeper::Item knife;
    knife.Id = ItemId("Weapon.Knife");
    knife.Type = Zelk::Storekeeper::EItemType::Weapon;
    Support::Items::CountingItemsDatabase items({knife});
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalytics analytics;
    Ecs::Analytics::CraftAnalytics reporter{statistics, items, analytics};
    Blueprints::Blueprint blueprint;
    blueprint.Id = Blueprints::BlueprintId("Blueprint.Knife");

    reporter.OnCraft(ItemId("Weapon.Knife"), blueprint);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/InventoryCraft FirstCraft=Weapon.Knife",
                                                          "Progress/InventoryCraft Crafted=Weapon.Knife",
                                                          "Progress/InventoryCraft Amount=1"}));

    analytics.events.clear();
    reporter.OnCraft(ItemId("Resource.Rope"), blueprint); // not in the item table: no type key
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/InventoryCraft Crafted=Resource.Rope",
                                                          "Progress/InventoryCraft Amount=2"}));

    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted").Count, 2);
    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted.Weapon.Knife").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted.Weapon").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted.Resource.Rope").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Crafted.Blueprint.Knife").Count, 2);
    EXPECT_EQ(statistics.entries.size(), 5u);
}

} // namespace CraftAnalyticsTest
