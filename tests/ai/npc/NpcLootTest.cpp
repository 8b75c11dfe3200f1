/*
 * Checks loot rolling from a single drop up to a creature's whole entry, and the copying of a
 * parameter row into a character sheet. A drop compares one float draw with its chance and asks
 * for a quantity only when it succeeds. An entry runs the bands that cover the level and merges
 * equal items into one list. The draws come from a script or from a source that records its
 * bounds, so each outcome is fixed in advance.
 */
#include "ai/npc/NpcLoot.h"
#include "ai/npc/NpcParameters.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Ecs::Npc::NpcLootData;
using Ecs::Npc::NpcLootEntry;
using Ecs::Npc::NpcLootLevel;
using Support::Core::ScriptedRandom;
using Zelk::Storekeeper::ItemId;

// Both min and max can be drawn: a drop of 3 to 5 may give 5.
NpcLootData Drop(const char* item, float chance, int min, int max) { return {ItemId(item), chance, min, max}; }

// Level 5 is the last of the band 1 to 5 and the first of the band 5 to 10, so both ends of a band
// count as inside.
TEST(NpcLoot, OverlappingBandsBothApplyAndARepeatedItemSumsInOneEntry) {
    NpcLootEntry entry{
        Ecs::Npc::NpcId("Walker"),
        {{1, 5, {Drop("Bandage", 0.5f, 1, 3), Drop("Bread", 0.5f, 1, 1)}}, {5, 10, {Drop("Bandage", 0.5f, 2, 4)}}}};
    // Bandage drops (0.1 < 0.5) with 3, Bread fails (0.9), Bandage of the second band drops with 4.
    ScriptedRandom random({3, 4}, {0.1f, 0.9f, 0.2f});
    // Three floats but only two ints are scripted: the failed Bread takes no quantity, so the 4 is
    // left for the second Bandage and the sum is 3 + 4 = 7.
    const auto loot = entry.GetLoot(5, random);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_EQ(loot[0].Item, ItemId("Bandage"));
    EXPECT_EQ(loot[0].Quantity, 7);
    // The room is reserved up front, even though a single item comes back.
    EXPECT_GE(loot.capacity(), NpcLootEntry::ResultCapacity);
}

TEST(NpcLoot, ChanceAndQuantityBoundsAreInclusiveWhereTheRulesSaySo) {
    // The rule is draw < chance, with a chance of 1 as the exception: a draw of 1.0 is not below
    // 1.0, yet it has to drop. With chance 0 even the lowest draw, 0.0, misses, because 0 < 0 is
    // false.
    const struct {
        const char* name;
        NpcLootData drop;
        float draw;
        bool drops;
    } cases[] = {
        {"chance 1 drops on the highest draw", Drop("Bread", 1.0f, 2, 2), 1.0f, true},
        {"chance 1 drops on the lowest draw", Drop("Bread", 1.0f, 2, 2), 0.0f, true},
        {"chance 0 never drops", Drop("Bread", 0.0f, 2, 2), 0.0f, false},
        {"a draw equal to the chance misses", Drop("Bread", 0.25f, 2, 2), 0.25f, false},
        {"a draw below the chance drops", Drop("Bread", 0.25f, 2, 2), 0.24f, true},
    };
    for (const auto& c : cases) {
        // A new source for each case, so draws left over from a miss can't shift the next case.
        ScriptedRandom random({2}, {c.draw});
        const auto item = c.drop.GetLoot(random);
        EXPECT_EQ(item.has_value(), c.drops) << c.name;
        if (item) {
            EXPECT_EQ(item->Quantity, 2) << c.name;
        }
    }
}

// Records the integer bounds asked for, so the inclusive Max is visible.
class BoundsRandom final : public Platform::IRandom {
public:
    // The upper bound of the integer Range is exclusive, so a caller that wants Max included has
    // to ask for Max + 1.
    int Range(int min, int max) override {
        lastMin = min;
        lastMax = max;
        return min;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
    int lastMin = 0;
    int lastMax = 0;
};

TEST(NpcLoot, TheQuantityIsDrawnFromMinToMaxInclusiveWithoutOverflowAtTheLargestInt) {
    BoundsRandom random;
    ASSERT_TRUE(Drop("Bread", 1.0f, 3, 5).GetLoot(random));
    EXPECT_EQ(random.lastMin, 3);
    EXPECT_EQ(random.lastMax, 6);
    const int top = std::numeric_limits<int>::max();
    // Max + 1 would overflow a signed int here, so the bound stays at the largest int instead.
    ASSERT_TRUE(Drop("Bread", 1.0f, 1, top).GetLoot(random));
    EXPECT_EQ(random.lastMax, top);
}

TEST(NpcLoot, ALevelOutsideEveryBandGivesAnEmptyListAndDrawsNothing) {
    // Levels 1 and 5 lie directly below and above the band 2 to 4.
    NpcLootEntry entry{Ecs::Npc::NpcId("Wolf"), {{2, 4, {Drop("Bread", 1.0f, 1, 1)}}}};
    ScriptedRandom random;
    EXPECT_TRUE(entry.GetLoot(1, random).empty());
    EXPECT_TRUE(entry.GetLoot(5, random).empty());
    EXPECT_EQ(random.FloatCalls(), 0);
}

TEST(NpcLoot, SummedQuantitiesSaturateInsteadOfWrapping) {
    std::vector<Blueprints::Ingredient> list;
    NpcLootLevel::SearchAndAddItem(list, {ItemId("Bread"), std::numeric_limits<int>::max()});
    // The largest int plus 5 doesn't fit, so the sum stays at the largest int. Planks matches no
    // entry and is appended behind Bread, which keeps the order of first arrival.
    NpcLootLevel::SearchAndAddItem(list, {ItemId("Bread"), 5});
    NpcLootLevel::SearchAndAddItem(list, {ItemId("Planks"), 1});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Quantity, std::numeric_limits<int>::max());
    EXPECT_EQ(list[1].Item, ItemId("Planks"));
}

TEST(NpcLoot, ContainsItemForLevelIgnoresTheChance) {
    // A chance of 0 can't drop in a roll, but the item still counts as contained. Level 3 is the
    // last of the first band; level 4 falls in the second, which lists nothing.
    NpcLootEntry entry{Ecs::Npc::NpcId("Walker"), {{1, 3, {Drop("Bandage", 0.0f, 1, 1)}}, {4, 6, {}}}};
    EXPECT_TRUE(entry.ContainsItemForLevel(ItemId("Bandage"), 1));
    EXPECT_TRUE(entry.ContainsItemForLevel(ItemId("Bandage"), 3));
    EXPECT_FALSE(entry.ContainsItemForLevel(ItemId("Bandage"), 4));
    EXPECT_FALSE(entry.ContainsItemForLevel(ItemId("Bread"), 2));
}

TEST(NpcParameters, ToCharacterCopiesTheRowAndSetsTheFixedNumbers) {
    Ecs::Npc::NpcParameters row;
    row.Level = 4;
    // An experience of 0 becomes an ExperienceMaximum of 1, while 250 further down is taken over
    // unchanged.
    row.Experience = 0;
    row.Health = 120;
    row.Speed = 2.5f;
    row.Attack = 9;
    row.AttackCooldown = 1.25f;
    row.PsycheDamage = 2;
    row.PsycheExecutionDamage = 6;
    const Ecs::Umpire::Character sheet = row.ToCharacter();
    EXPECT_EQ(sheet.Level, 4);
    const struct {
        const char* field;
        float actual;
        float expected;
    } fields[] = {
        {"Attack", sheet.Attack, 9},
        {"HealthMaximum", sheet.HealthMaximum, 120},
        {"AttackCooldown", sheet.AttackCooldown, 1.25f},
        {"MovementSpeed", sheet.MovementSpeed, 2.5f},
        {"PsycheDamage", sheet.PsycheDamage, 2},
        {"PsycheExecutionDamage", sheet.PsycheExecutionDamage, 6},
        {"ExperienceMaximum", sheet.ExperienceMaximum, 1},
        {"Defense", sheet.Defense, 0},
        {"EnemyDetectionTimeMultiplier", sheet.EnemyDetectionTimeMultiplier, 0},
        {"HungerMaximum", sheet.HungerMaximum, 100},
        {"HungerRate", sheet.HungerRate, 1000},
        {"Immunity", sheet.Immunity, 0},
        {"InventorySlots", sheet.InventorySlots, 0},
        {"ThirstMaximum", sheet.ThirstMaximum, 100},
        {"ThirstRate", sheet.ThirstRate, 1000},
        {"Psyche", sheet.Psyche, 100},
        {"StaminaMaximum", sheet.StaminaMaximum, 100},
        {"ExperienceMultiplier", sheet.ExperienceMultiplier, 0},
        {"CriticalChance", sheet.CriticalChance, 0},
        {"CriticalMultiplier", sheet.CriticalMultiplier, 1},
        {"MovementCrouch", sheet.MovementCrouch, 1},
        {"MovementRegular", sheet.MovementRegular, 2},
        {"AttackSpeedMultiplier", sheet.AttackSpeedMultiplier, 1},
        // Fields the row doesn't name keep a new sheet's value.
        {"AttackMultiplier", sheet.AttackMultiplier, Ecs::Umpire::Character{}.AttackMultiplier},
    };
    // Exact comparison works because each value is copied or set, not computed.
    for (const auto& f : fields) EXPECT_EQ(f.actual, f.expected) << f.field;
    row.Experience = 250;
    EXPECT_EQ(row.ToCharacter().ExperienceMaximum, 250);
}

} // namespace
