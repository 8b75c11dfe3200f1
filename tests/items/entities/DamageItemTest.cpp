#include "items/entities/builders/ItemsContextExtension.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace {

using Ecs::Storekeeper::ItemsContextExtension;

struct DamageItemWear {
    float value;
    float max;
};

struct DamageCase {
    std::string name;
    DamageItemWear durability;
    std::optional<DamageItemWear> additional;
    bool activeBuff;
    float damage;
    float expectedValue;
    float expectedAdditional;
    bool expectedResult;
    void (*flag)(ItemsEntity&) = nullptr;
};

TEST(DamageItem, WearsAdditionalDurabilityFirstOnlyWhileWithTheCarrier) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const DamageCase cases[] = {
        {"in a backpack", {3, 10}, DamageItemWear{4, 4}, true, 5, 2, 0, false},
        {"in a chest", {3, 10}, DamageItemWear{4, 4}, false, 5, 0, 4, true},
        {"no additional component", {5, 5}, std::nullopt, true, 1, 4, -1, false},
        {"additional covers it all", {3, 10}, DamageItemWear{4, 4}, true, 3, 3, 1, false},
        {"just below the threshold", {0.0015F, 1}, std::nullopt, false, 0.001F, 0.0005F, -1, true},
        {"at the threshold", {0.002F, 1}, std::nullopt, false, 0.001F, 0.001F, -1, false},
        {"negative damage", {3, 10}, DamageItemWear{1, 4}, true, -5, 3, 1, false},
        {"NaN damage", {3, 10}, DamageItemWear{1, 4}, true, nan, 3, 1, false},
        {"unbreakable",
         {3, 10},
         DamageItemWear{4, 4},
         true,
         50,
         3,
         4,
         false,
         [](ItemsEntity& e) { e.isUnbreakable(true); }},
        {"infinite",
         {3, 10},
         DamageItemWear{4, 4},
         true,
         50,
         3,
         4,
         false,
         [](ItemsEntity& e) { e.isInfiniteDurability(true); }},
        {"already broken",
         {0, 10},
         DamageItemWear{4, 4},
         true,
         50,
         0,
         4,
         false,
         [](ItemsEntity& e) { e.isBroken(true); }},
    };
    for (const DamageCase& c : cases) {
        ItemsContext items;
        ItemsEntity& item = *items.CreateEntity();
        item.AddDurability(c.durability.value, c.durability.max);
        if (c.additional) item.AddAdditionalDurability(c.additional->value, c.additional->max);
        item.isActiveItemBuff(c.activeBuff);
        if (c.flag != nullptr) c.flag(item);

        EXPECT_EQ(ItemsContextExtension::DamageItem(item, c.damage), c.expectedResult) << c.name;
        EXPECT_FLOAT_EQ(item.durability().Value, c.expectedValue) << c.name;
        EXPECT_EQ(item.durability().Max, c.durability.max) << c.name;
        if (c.additional) {
            EXPECT_FLOAT_EQ(item.additionalDurability().Value, c.expectedAdditional) << c.name;
            EXPECT_EQ(item.additionalDurability().Max, c.additional->max) << c.name;
        }
        // Breaking is the break step's business, never the wear's.
        EXPECT_EQ(item.isBroken(), c.name == "already broken") << c.name;
        EXPECT_FALSE(item.isDestroyed()) << c.name;
    }
}

TEST(DamageItem, AnItemWithoutDurabilityIsDestroyed) {
    ItemsContext items;
    ItemsEntity& item = *items.CreateEntity();
    EXPECT_TRUE(ItemsContextExtension::DamageItem(item, 0));
    EXPECT_TRUE(item.isDestroyed());
    EXPECT_FALSE(item.hasDurability());
}

TEST(DamageItem, ReplacesAdditionalDurabilityBeforeDurability) {
    ItemsContext items;
    ItemsEntity& item = *items.CreateEntity();
    item.AddDurability(3, 10);
    item.AddAdditionalDurability(4, 4);
    item.isActiveItemBuff(true);
    std::string order;
    item.OnComponentReplaced().Subscribe([&](auto*, int index, auto*, auto*) {
        if (index == ItemsComponentsLookup::Durability) order += "D";
        if (index == ItemsComponentsLookup::AdditionalDurability) order += "A";
    });
    (void)ItemsContextExtension::DamageItem(item, 1);
    EXPECT_EQ(order, "AD");
}

TEST(FullDurability, AddsTheAdditionalTermsWhetherOrNotTheyAreActive) {
    ItemsContext items;
    ItemsEntity& worn = *items.CreateEntity();
    worn.AddDurability(0, 10);
    worn.AddAdditionalDurability(4, 4);
    EXPECT_EQ(ItemsContextExtension::GetFullDurability(worn), std::make_pair(4.0F, 14.0F));
    EXPECT_FLOAT_EQ(ItemsContextExtension::GetFullDurabilityPercent(worn), 4.0F / 14.0F);

    ItemsEntity& plain = *items.CreateEntity();
    plain.AddDurability(4, 5);
    EXPECT_EQ(ItemsContextExtension::GetFullDurability(plain), std::make_pair(4.0F, 5.0F));
    EXPECT_FLOAT_EQ(ItemsContextExtension::GetFullDurabilityPercent(plain), 0.8F);

    ItemsEntity& none = *items.CreateEntity();
    EXPECT_EQ(ItemsContextExtension::GetFullDurability(none), std::make_pair(-1.0F, -1.0F));
    EXPECT_EQ(ItemsContextExtension::GetFullDurabilityPercent(none), -1.0F);
}

} // namespace
