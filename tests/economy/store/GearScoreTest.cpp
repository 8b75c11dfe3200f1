// How good an item kind is, and the lower gear-score band an offer takes from what it sells.

#include "StoreFixture.h"
#include "economy/store/gearscore/GearScoreCalculator.h"
#include "ecs/Offers/OffersEntity.h"
#include "items/configuration/ItemTablesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zelk::Storekeeper::ItemId;

// The rows are chosen to catch wrong sums. Coat has no Defense, Vest has two, and Soup has a
// durability that must not count. Spade is a Tool in items.json but also has a row in
// weapons.json, so a score taken from that row alone would be wrong.
ItemTables::Files Tables() {
    return {
        {"items.json", R"([
            {"Id": "Coat", "Type": "Cloth", "StackSize": 1},
            {"Id": "Vest", "Type": "Cloth", "StackSize": 1},
            {"Id": "Axe", "Type": "Weapon", "StackSize": 1},
            {"Id": "Soup", "Type": "Consumable", "StackSize": 5},
            {"Id": "Wood", "Type": "Resource", "StackSize": 50},
            {"Id": "Spade", "Type": "Tool", "StackSize": 1}
        ])"},
        {"cloth.json", R"([
            {"ParentId": "Coat", "TypeId": "Body", "Durability": 60,
             "Parameters": [{"Type": "LoadCapacity", "Amount": 9}]},
            {"ParentId": "Vest", "TypeId": "Body", "Durability": 60,
             "Parameters": [{"Type": "LoadCapacity", "Amount": 9}, {"Type": "Defense", "Amount": 30},
                            {"Type": "Defense", "Amount": 99}]}
        ])"},
        {"weapons.json", R"([
            {"ParentId": "Axe", "TypeId": "Melee", "Durability": 50, "Attack": 10, "CriticalChance": 0.5,
             "CriticalDamage": 2, "Duration": 0.5, "AttackCooldown": 0.5},
            {"ParentId": "Spade", "TypeId": "Melee", "Durability": 90, "Attack": 30, "Duration": 1}
        ])"},
        {"consumables.json", R"([{"ParentId": "Soup", "Type": "Food", "Durability": 90}])"},
        {"tools.json", R"([{"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true}])"},
    };
}

class GearScoreTest : public ::testing::Test, protected StoreTests::Catalogue {
protected:
    // Declared before the calculator, which is constructed from these databases.
    ItemTables::Databases tables{ItemTables::Read(Tables())};
    TradeImplementation::GearScoreCalculator calculator{{tables.database, tables.clothes, tables.weapons}};
};

// The score is (strength + durability) / 3. Vest gives (30 + 60) / 3 = 30. Axe averages 15 a hit,
// as half its hits do double its attack of 10, over 0.5 + 0.5 = 1 second, so (15 + 50) / 3. An
// unknown item scores zero and does not throw.
TEST_F(GearScoreTest, ClothesAndWeaponsScoreAThirdOfTheirStrengthAndDurabilityOtherKindsNothing) {
    struct Case {
        const char* item;
        float score;
    };
    // Case is spelled out in each element because a loop over a bare braced list needs a type to
    // deduce.
    for (const Case& c : {
             Case{"Coat", 20.0f},       // durability 60, no Defense
             Case{"Vest", 30.0f},       // the first Defense, 30, and durability 60
             Case{"Axe", 65.0f / 3.0f}, // 15 damage per second and durability 50
             Case{"Soup", 0.0f},        // a consumable
             Case{"Wood", 0.0f},        // a resource
             Case{"Spade", 0.0f},       // a tool, even with a weapon row
             Case{"Nothing", 0.0f},     // no such item
         }) {
        // Compared with a small tolerance, as 65 / 3 has no exact float value.
        EXPECT_FLOAT_EQ(calculator.GetGearScore(ItemId(c.item)), c.score) << c.item;
    }
}

// The pack mixes two scored items with coins, which add nothing to the sum.
TEST_F(GearScoreTest, AnOffersMinimumScoreIsAThirdOfItsItemsScoresRoundedUp) {
    Fill(R"({
      "ProductEntries": [{"Id": "Pack", "Price": {"Currency": "Paid", "Sku": "Sku.Pack"},
        "Items": [{"Item": "Coat", "Quantity": 1}, {"Item": "Vest", "Quantity": 1},
                  {"Item": "Currency.Coins", "Quantity": 100}]}],
      "SkuEntries": [{"Id": "Sku.Pack", "Android": "pack", "RealPrice": 1.99}],
      "TradeItemEntries": [{"Id": "Currency.Coins", "Type": "Currency", "Data": "Coins"},
                           {"Id": "Coat", "Type": "Item", "Data": "Coat"}, {"Id": "Vest", "Type": "Item", "Data": "Vest"}],
      "OfferEntries": [{"OfferId": "A", "ProductId": "Pack", "DiscountSku": "Sku.Pack", "Duration": 60,
                        "MinimumGearScore": 3}]
    })");
    // The offer is found by its id in the offers context, so the catalogue has to be filled first.
    OffersEntity* offer = GetEntityWithOfferId(offersContext, TradeImplementation::Assets::OfferId("A"));
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->minimumGearScore().Value, 3.0f); // no builder is bound: the row's value

    TradeImplementation::OfferGearScoreBuilder builder{{products, calculator}};
    EXPECT_TRUE(builder.Accept(*offer));
    builder.Build(*offer);
    // The sum is 50, and 50 / 3 is about 16.67, which rounds up to 17. The built value replaces
    // the row's 3 and is not added to it.
    EXPECT_FLOAT_EQ(offer->minimumGearScore().Value, 17.0f); // ceil((20 + 30 + 0) / 3)
}

} // namespace
