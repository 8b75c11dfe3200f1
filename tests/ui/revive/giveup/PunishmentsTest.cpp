// What giving up costs: the regular punishment over the worn bag, the arena's tokens, the mutant
// attack's share of the chests, and the provider that picks the collector of a situation.

#include "GiveUpWorld.h"

#include "items/storekeeper/StackCellsManipulator.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/settings/GameSettings.h"
#include "support/progression/arena/ArenaWorld.h"
#include "ui/events/mutants/ChestItemsCollector.h"
#include "ui/revive/giveup/PunishmentCollectors.h"

#include <gtest/gtest.h>

#include <limits>

namespace GiveUpTests {
namespace {

using Ui::Dead::GiveUpPunishment;
using Ui::Death::EPunishmentType;

// Checks the price of giving up in different situations: a test fills a small world, lets a
// collector work out a GiveUpPunishment and compares its losses, broken cells, share and revive
// price. Losses() turns the ingredients into lines such as "F 25", so that item, amount and order
// are compared at once. The regular collector looks for the bag in the spine container and then
// for its contents in the backpack container, and a missing one is logged and skipped. The arena
// and mutant attack collectors draw on tokens and on chests, and the provider picks a collector by
// its type.
std::vector<std::string> Losses(const GiveUpPunishment& punishment) {
    std::vector<std::string> lines;
    for (const Blueprints::Ingredient& lost : punishment.Loses)
        lines.push_back(lost.Item.Value() + " " + std::to_string(lost.Quantity));
    return lines;
}

// GiveUpWorld is a base and so is built before the collector, which is made from its members.
struct Regular : ::testing::Test, GiveUpWorld {
    Ui::Death::RegularPunishmentCollector collector{{game, items.storekeeper, items.items, damage, stacks, price}};
};

TEST_F(Regular, AQuarterOfTheFiveLargestTotalsIsTakenAndTheBagsCellsBreak) {
    // E is sixth: a quarter of it would be 1, but the walk stops after five losses.
    Wearing({{"A", 3}, {"B", 8}, {"C", 40}, {"D", 12}, {"E", 4}, {"F", 60}, {"F", 40}, {"G", 7}});
    const GiveUpPunishment punishment = collector.Collect();
    // The two F stacks are joined, which gives the totals F 100, C 40, D 12, B 8 and G 7. A
    // quarter of each, rounded down, is 25, 10, 3, 2 and 1, the last from 1.75.
    EXPECT_EQ(Losses(punishment), (std::vector<std::string>{"F 25", "C 10", "D 3", "B 2", "G 1"}));
    ASSERT_TRUE(punishment.BackpackCells.has_value());
    EXPECT_EQ(punishment.BackpackCells->Item.Value(), Bag);
    EXPECT_EQ(punishment.BackpackCells->Quantity, 2);
    EXPECT_FLOAT_EQ(punishment.ResourcesPercentage, 0.25f);
    // The base price of 20 plus one coin for each of the 41 lost units makes 61.
    EXPECT_EQ(punishment.RevivePrice, 20 + 25 + 10 + 3 + 2 + 1);
    // The bag's damage is asked for once, and about the worn bag.
    EXPECT_EQ(damage.asked, std::vector<std::string>{Bag});
}

TEST_F(Regular, EqualTotalsAreTakenInTheBagsOrderUpToTheLimit) {
    // E's two stacks of 4 make 8, so all seven kinds tie, and E keeps the place of its first
    // stack. D and F come sixth and seventh and fall outside the limit of five.
    Wearing({{"G", 8}, {"A", 8}, {"E", 4}, {"E", 4}, {"C", 8}, {"B", 8}, {"D", 8}, {"F", 8}});
    EXPECT_EQ(Losses(collector.Collect()), (std::vector<std::string>{"G 2", "A 2", "E 2", "C 2", "B 2"}));
}

TEST_F(Regular, StacksBelowFourCostNothingAndTheBasePrice) {
    Wearing({{"A", 3}, {"B", 1}, {"C", 3}});
    const GiveUpPunishment punishment = collector.Collect();
    // A quarter of 3 rounds down to 0, and such a kind is left out of the list instead of standing
    // there with a zero.
    EXPECT_TRUE(punishment.Loses.empty());
    EXPECT_EQ(punishment.RevivePrice, 20);
}

TEST_F(Regular, AnUnbreakableBagLosesNoCellsButItsContentsAreStillTaken) {
    damage.cells = 0;
    Wearing({{"C", 40}});
    const GiveUpPunishment punishment = collector.Collect();
    // Zero cells leave the optional empty, so a reader never meets a bag with a quantity of 0.
    EXPECT_FALSE(punishment.BackpackCells.has_value());
    EXPECT_EQ(Losses(punishment), std::vector<std::string>{"C 10"});
}

TEST_F(Regular, WithoutABagNothingIsTakenFromTheBackpackContainer) {
    Spine("");
    // With a bag these 40 would cost 10. The stack is here to show that the container's contents
    // don't count while no bag is worn.
    items.Put(Backpack(), 0, "C", 40);
    const GiveUpPunishment punishment = collector.Collect();
    EXPECT_TRUE(punishment.Loses.empty());
    EXPECT_FALSE(punishment.BackpackCells.has_value());
    EXPECT_EQ(punishment.RevivePrice, 20);
    EXPECT_TRUE(damage.asked.empty());
}

TEST_F(Regular, AMissingContainerSkipsItsStepWithOneError) {
    {
        Platform::LogCapture log;
        items.Put(Backpack(), 0, "C", 40);
        const GiveUpPunishment punishment = collector.Collect();
        EXPECT_TRUE(punishment.Loses.empty());
        EXPECT_EQ(punishment.RevivePrice, 20);
        // The missing spine ends the walk, so the backpack adds no error of its own.
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << "no Spine container";
    }
    // A new world, because the fixture's already has a backpack container and this half needs one
    // without it.
    GiveUpWorld bagOnly;
    Ui::Death::RegularPunishmentCollector other{
        {bagOnly.game, bagOnly.items.storekeeper, bagOnly.items.items, bagOnly.damage, bagOnly.stacks, bagOnly.price}};
    bagOnly.Spine();
    Platform::LogCapture log;
    const GiveUpPunishment punishment = other.Collect();
    EXPECT_TRUE(punishment.Loses.empty());
    // The cells depend on the bag in the spine alone, so the missing backpack container costs just
    // the losses.
    ASSERT_TRUE(punishment.BackpackCells.has_value()) << "the bag's cells still break";
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << "no Backpack container";
}

TEST(ArenaPunishment, TheTokensAtStakeArePricedOverTheDefaultCost) {
    struct Case {
        std::int32_t held;
        std::vector<std::string> losses;
        std::int32_t price;
    };
    // Level 0's first batch pays no tokens; batch A pays 15, half of which is at stake.
    const Case cases[] = {{0, {}, 20}, {100, {"Arena.Token 7"}, 20 + 7 * 2}, {3, {"Arena.Token 3"}, 20 + 3 * 2}};
    // Half of 15 rounds down to 7 tokens at two coins each: 20 + 14 = 34. With 3 held the loss
    // stops at 3, for 20 + 6 = 26. Each case gets its own arena, so tokens and progress start
    // afresh.
    for (const Case& c : cases) {
        Support::Arena::ArenaWorld arena;
        arena.Tokens(c.held);
        arena.Progress(0, c.held == 0 ? Support::Arena::Batch("C") : Support::Arena::Batch("A"));
        Ui::Death::ArenaPunishmentCollector collector{{arena.Model(), *arena.database}};
        EXPECT_EQ(collector.Type(), EPunishmentType::Arena);
        const GiveUpPunishment punishment = collector.Collect();
        EXPECT_EQ(Losses(punishment), c.losses) << c.held;
        EXPECT_EQ(punishment.RevivePrice, c.price) << c.held;
        EXPECT_FALSE(punishment.BackpackCells.has_value());
        EXPECT_EQ(punishment.ResourcesPercentage, 0.0f);
        EXPECT_EQ(arena.Tokens(), c.held) << "collecting takes nothing";
    }
}

TEST(ArenaPunishment, ATablePriceBeyondTheCountsRangeIsHeldAtTheMaximum) {
    Support::Arena::ArenaWorld arena;
    // The base cost already fills the type, so adding 14 for the 7 tokens would overflow. The
    // price has to stop at the maximum instead of wrapping to a negative number.
    arena.asset.DefaultCost = std::numeric_limits<std::int32_t>::max();
    arena.Tokens(100);
    arena.Progress(0, Support::Arena::Batch("A"));
    Ui::Death::ArenaPunishmentCollector collector{{arena.Model(), *arena.database}};
    EXPECT_EQ(collector.Collect().RevivePrice, std::numeric_limits<std::int32_t>::max());
}

TEST(MutantAttackPunishment, TheSettingsShareIsCarriedAndTheChestsLossesPriced) {
    GameSettings::MiscellaneousSettings::PlatformSpecific row;
    row.MutantAttackPunishmentResourcesLostPercentage = 0.3f;
    // This limit has nothing to cut here, as the world holds no chests.
    row.MutantAttackPunishmentResourcesMaximumLostCount = 5;
    const GameSettings::MiscellaneousSettings settings{{row}};
    GiveUpWorld world;
    Zelk::Storekeeper::StackCellsManipulator cells{{world.kinds, world.items.itemFactory}};
    Ui::MutantAttack::ChestItemsCollector chests{{cells}, world.items.storekeeper};
    Ui::Death::MutantAttackPunishmentCollector collector{{world.price, chests, settings}};
    const GiveUpPunishment punishment = collector.Collect();
    EXPECT_EQ(collector.Type(), EPunishmentType::MutantAttack);
    // The share comes from the settings and is reported even when there is nothing to take.
    EXPECT_FLOAT_EQ(punishment.ResourcesPercentage, 0.3f);
    EXPECT_FALSE(punishment.BackpackCells.has_value());
    // A base without shared chests: nothing taken, the base price.
    EXPECT_TRUE(punishment.Loses.empty());
    EXPECT_EQ(punishment.RevivePrice, 20);
}

// Counts its collections and hands out the count as the price.
class Counting final : public Ui::Death::IGiveUpPunishmentCollector {
public:
    explicit Counting(EPunishmentType type) : _type(type) {}
    EPunishmentType Type() const override { return _type; }
    GiveUpPunishment Collect() override {
        GiveUpPunishment punishment;
        // The count is raised first, so the first collection costs 1 and the next 2; a stored
        // result handed out again would repeat its price.
        punishment.RevivePrice = ++collected;
        return punishment;
    }
    std::int32_t collected = 0;

private:
    EPunishmentType _type;
};

TEST(GiveUpPunishmentProvider, EachGetCollectsAnewFromTheCollectorOfItsType) {
    Counting regular{EPunishmentType::Regular};
    Counting arena{EPunishmentType::Arena};
    // The arena's collector is listed first and the regular one asked for first, so a choice by
    // position would fail.
    Ui::Death::GiveUpPunishmentProvider provider{{{&arena, &regular}}};
    EXPECT_EQ(provider.Get(EPunishmentType::Regular).RevivePrice, 1);
    EXPECT_EQ(provider.Get(EPunishmentType::Regular).RevivePrice, 2);
    // Still 1: the two regular requests did not run the arena's collector.
    EXPECT_EQ(provider.Get(EPunishmentType::Arena).RevivePrice, 1);
    EXPECT_THROW(provider.Get(EPunishmentType::MutantAttack), Platform::Exception);
    // A number cast to the type that neither collector answers to is refused like a type without a
    // collector.
    EXPECT_THROW(provider.Get(static_cast<EPunishmentType>(7)), Platform::Exception);
}

TEST(GiveUpPunishmentProvider, TwoCollectorsOfOneTypeAreABindingFault) {
    Counting first{EPunishmentType::Arena};
    Counting second{EPunishmentType::Arena};
    // The constructor itself throws, so the clash shows before any Get. The extra parentheses keep
    // the macro from splitting its argument at the comma.
    EXPECT_THROW((Ui::Death::GiveUpPunishmentProvider{{{&first, &second}}}), Platform::Exception);
}

} // namespace
} // namespace GiveUpTests
