/*
 * Checks the craft rules against the fakes of the base: whether an entry can be produced, what
 * consuming takes, where results land and how long a craft lasts. Tests set the inputs straight on
 * the fakes (held counts, room, counters, drawings, the sheet's level), call one rule and read the
 * outcome back from the same fakes. An item with no entry in `room` has unlimited space, so a test
 * about a full inventory must set that entry itself.
 */
#include "world/stations/CraftFixture.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireContext.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/BlueprintDurations.h"

#include <gtest/gtest.h>

namespace CraftRulesTest {
namespace {

using namespace StationTests;
using Blueprints::ECanProduce;

// Level 3, quest "Quest.Forge", tool Axe, 3 Planks, one Bandage as the result.
Blueprints::BlueprintEntry Entry() {
    Blueprints::BlueprintEntry entry = Level("Bandage", 10, {Item("Planks", 3)});
    entry.RequiredPlayerLevel = 3;
    entry.RequiredQuestId = Ecs::Quests::QuestId("Quest.Forge");
    entry.Tools = {ItemId("Axe")};
    return entry;
}

class CraftRules : public BaseFixture {};

TEST_F(CraftRules, ChecksInOrderFirstFailureWins) {
    // The order shown is level, quest, tools, resources, space. Rows that fail early also lack
    // what later checks need, which proves the earlier one wins: "level below" has no quest, axe,
    // planks or room either. For an amount of 2 the planks needed are 2 * 3 = 6, so 5 fail and 6
    // pass, while a single axe is still enough.
    const struct {
        const char* name;
        bool player;
        std::int32_t level;
        bool quest;
        std::int32_t axes;
        std::int32_t planks;
        std::int32_t room;
        std::int32_t amount;
        ECanProduce expected;
    } cases[] = {
        {"no player", false, 9, false, 0, 0, 0, 1, ECanProduce::FailedDuePlayerLevel},
        {"level below", true, 2, false, 0, 0, 0, 1, ECanProduce::FailedDuePlayerLevel},
        {"equal level, quest open", true, 3, false, 0, 0, 0, 1, ECanProduce::FailedQuestNotComplete},
        {"no tool", true, 3, true, 0, 0, 0, 1, ECanProduce::FailedDueTheTools},
        {"too few planks", true, 3, true, 1, 2, 0, 1, ECanProduce::FailedDueTheResources},
        {"twice needs six", true, 3, true, 1, 5, 9, 2, ECanProduce::FailedDueTheResources},
        {"one tool serves twice", true, 3, true, 1, 6, 9, 2, ECanProduce::Success},
        {"no room", true, 3, true, 1, 3, 0, 1, ECanProduce::FailedDueTheSpace},
        {"all there", true, 3, true, 1, 3, 1, 1, ECanProduce::Success},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps counters and held items from leaking into the next one.
        BaseWorld fresh;
        // Without a player the level column has no effect: the row asks for 9 and still fails on
        // level.
        if (!c.player)
            fresh.umpire.isPlayer(false);
        else
            fresh.sheet->Level = c.level;
        // A finished quest is known by its counter, "Quest.Complete." followed by the quest id.
        if (c.quest) fresh.statistics.IncrementValue("Quest.Complete.Quest.Forge", 1);
        fresh.inventory.held = {{"Axe", c.axes}, {"Planks", c.planks}};
        fresh.inventory.room = {{"Bandage", c.room}};
        EXPECT_EQ(fresh.craft.CanProduceEntry(Entry(), c.amount), c.expected) << c.name;
    }
}

TEST_F(CraftRules, ARecipeOfNothingNeedsOnlyLevelAndRoom) {
    // Level 0 passes because this entry, unlike the one from Entry, sets no required level.
    sheet->Level = 0;
    EXPECT_EQ(craft.CanProduceEntry(Level("Bandage"), 1), ECanProduce::Success);
    inventory.room = {{"Bandage", 0}};
    EXPECT_EQ(craft.CanProduceEntry(Level("Bandage"), 1), ECanProduce::FailedDueTheSpace);
}

TEST_F(CraftRules, ConsumeTakesAmountTimesEachIngredient) {
    inventory.held = {{"Planks", 10}, {"Axe", 1}};
    Blueprints::BlueprintEntry entry = Entry();
    // The axe is now an ingredient as well as a tool. Two crafts ask for two axes with one held,
    // and the fake's Remove stops at 0 instead of going negative.
    entry.Ingredients.push_back(Item("Axe", 1));
    craft.Consume(entry, 2);
    EXPECT_EQ(inventory.held["Planks"], 4);
    EXPECT_EQ(inventory.held["Axe"], 0);
}

TEST_F(CraftRules, ABoosterGoesToTheMailboxWithItsMarkEvenWithRoom) {
    // No room is set, so space is unlimited and the item's type alone sends it to the mailbox.
    craft.ProduceWithoutConsume(Level("Booster.Hammer"), 2);
    EXPECT_EQ(mailbox.added["Booster.Hammer"], 2);
    EXPECT_EQ(inventory.Count(ItemId("Booster.Hammer")), 0);
    EXPECT_TRUE(Ecs::Shared::SharedContextExtensions::HasHudMark(shared, Ecs::Shared::EHudOrganizerButton::Storage));
}

TEST_F(CraftRules, AnyOtherResultGoesToThePlayerOrWhollyToTheMailbox) {
    Blueprints::BlueprintEntry entry = Level("Bandage");
    // Three crafts at the least quantity give 3 * 2 = 6.
    entry.Result[0].Quantity = 2;
    entry.Result[0].Max = 5; // crafting always gives the least
    craft.ProduceWithoutConsume(entry, 3);
    EXPECT_EQ(inventory.held["Bandage"], 6);

    // The fake compares room with the quantity being added, not with what is already held: 6 is
    // over 5, so nothing is split and all six are mailed. The held count stays at the first 6, and
    // the mark stays down because only the booster path raises it.
    inventory.room = {{"Bandage", 5}};
    craft.ProduceWithoutConsume(entry, 3);
    EXPECT_EQ(inventory.held["Bandage"], 6);
    EXPECT_EQ(mailbox.added["Bandage"], 6);
    EXPECT_FALSE(Ecs::Shared::SharedContextExtensions::HasHudMark(shared, Ecs::Shared::EHudOrganizerButton::Storage));
}

TEST_F(CraftRules, CountIngredientsGivesHeldCountsInOrder) {
    inventory.held = {{"Planks", 4}};
    // The amounts asked for, 1 and 9, play no part, and an item not held is listed with 0 rather
    // than left out.
    const auto counted = craft.CountIngredients(Level("Axe", 1, {Item("Axe", 1), Item("Planks", 9)}));
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].Get(), (std::pair<std::string, std::int32_t>{"Axe", 0}));
    EXPECT_EQ(counted[1].Get(), (std::pair<std::string, std::int32_t>{"Planks", 4}));
    EXPECT_TRUE(craft.CountIngredients(std::vector<Blueprints::Ingredient>{}).empty());
}

TEST_F(CraftRules, DurationForACharacterTakesItsCraftSpeedShare) {
    const Blueprints::BlueprintEntry entry = Level("Bandage", 100);
    EXPECT_EQ(Blueprints::GetDurationForCharacter(entry, PlayerEntity()), 100.0f);
    // The share is taken off the full time: 100 * (1 - 0.25) = 75. All these values are exact in
    // binary, so plain equality works.
    PlayerEntity().AddAdditionalStationCraftSpeed(0.25f);
    EXPECT_EQ(Blueprints::GetDurationForCharacter(entry, PlayerEntity()), 75.0f);
}

TEST_F(CraftRules, ABlueprintGatedByADrawingIsCraftableOnlyOnceTheDrawingIsLearnt) {
    const Blueprints::BlueprintId axe("Blueprint.Axe");
    EXPECT_EQ(craft.CanProduceBlueprint(axe), ECanProduce::Success);
    // The gate exists only once a drawing is tied to the blueprint; before that the same id
    // passes.
    drawings.gated["Blueprint.Axe"] = "Drawing.Axe";
    EXPECT_EQ(craft.CanProduceBlueprint(axe), ECanProduce::FailedDrawingNotLearnt);
    drawings.learnt.insert("Drawing.Axe");
    EXPECT_EQ(craft.CanProduceBlueprint(axe), ECanProduce::Success);
}

} // namespace

} // namespace CraftRulesTest
