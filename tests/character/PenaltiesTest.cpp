// The penalty table: reading and refusing it, which creatures a penalty applies to, its conditions
// against the current values, and finding a penalty by type and level.

#include "character/auras/Penalties.h"
#include "character/Character.h"
#include "character/auras/Auras.h"
#include "character/auras/PenaltySystem.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Ecs::Umpire::BuffFactory;
using Ecs::Umpire::EComparisonOperation;
using Ecs::Umpire::EPenaltyTarget;
using Ecs::Umpire::EPenaltyType;
using Ecs::Umpire::Penalties;
using Ecs::Umpire::PenaltyCondition;
using Storekeeper::EConsumableParameter;
using Support::Character::CharacterFrame;
using Support::Character::Sheet;
using Entry = Ecs::Umpire::PenaltiesTypes::Entry;

// The smallest row the table accepts. With no conditions it holds for every creature it applies
// to, and tests overwrite only the fields they are about.
nlohmann::json Row(const std::string& id, const std::string& type, int level) {
    return {{"Id", id},
            {"ApplicableTo", "Any"},
            {"Level", level},
            {"Type", type},
            {"Conditions", nlohmann::json::array()},
            {"Effects", nlohmann::json::array()}};
}

// The bare Cold row comes first so that the thirst row sits at index 1, which shows that table
// order is kept. The optional Consumables and HealProduct appear on the thirst row alone.
TEST(PenaltyTable, ReadsEveryFieldInTableOrder) {
    BuffFactory buffs;
    nlohmann::json thirst = Row("Penalty.Thirst.1", "Thirst", 1);
    thirst["ApplicableTo"] = "PlayerOnly";
    thirst["Conditions"] = {
        {{"Parameter", "Thirst"}, {"Operation", "Smaller"}, {"Amount", 0.3}, {"IsPercentage", true}}};
    // Only the first effect gives HasIcon and a Multiplier. The other two name just a parameter,
    // which is enough to be accepted, and the missing icon flag is read as false.
    thirst["Effects"] = {{{"Parameter", "Health"}, {"Multiplier", -0.2}, {"HasIcon", true}},
                         {{"Parameter", "Dying"}},
                         {{"Parameter", "Enemies"}}};
    thirst["Consumables"] = {{{"Item", "Water"}, {"Quantity", 2}}};
    thirst["HealProduct"] = "Product.Water";
    const Penalties table = Penalties::From({Row("Penalty.Cold.0", "Cold", 0), thirst}, buffs);

    ASSERT_EQ(table.Entries().size(), 2u);
    EXPECT_EQ(table.Entries()[0].Id.Value(), "Penalty.Cold.0");
    const Entry& entry = table.Entries()[1];
    // Look-up by id returns the address of the stored entry, not of a copy, hence the comparison
    // of pointers.
    EXPECT_EQ(table[Ecs::Umpire::AuraId("Penalty.Thirst.1")], &entry);
    EXPECT_EQ(entry.ApplicableTo, EPenaltyTarget::PlayerOnly);
    EXPECT_EQ(entry.Level, 1);
    EXPECT_EQ(entry.Type, EPenaltyType::Thirst);
    ASSERT_EQ(entry.Conditions.size(), 1u);
    EXPECT_EQ(entry.Conditions[0].Parameter, EConsumableParameter::Thirst);
    EXPECT_EQ(entry.Conditions[0].Operation, EComparisonOperation::Smaller);
    EXPECT_FLOAT_EQ(entry.Conditions[0].Amount, 0.3f);
    EXPECT_TRUE(entry.Conditions[0].IsPercentage);
    ASSERT_EQ(entry.Effects.size(), 3u);
    EXPECT_EQ(entry.Effects[0].Parameter(), EConsumableParameter::Health);
    EXPECT_FLOAT_EQ(entry.Effects[0].Multiplier(), -0.2f);
    EXPECT_TRUE(entry.Effects[0].HasIcon);
    EXPECT_FALSE(entry.Effects[1].HasIcon);
    ASSERT_EQ(entry.Consumables.size(), 1u);
    EXPECT_EQ(entry.Consumables[0].Quantity, 2);
    EXPECT_EQ(entry.HealProduct.Value(), "Product.Water");
}

// Refusing is not enough: the message must contain the text in named, so that whoever edits the
// table can find the faulty row or field.
TEST(PenaltyTable, RefusesAFaultyTableNamingTheEntry) {
    BuffFactory buffs;
    struct Case {
        const char* name;
        nlohmann::json table;
        const char* named;
    };
    // "Around" is none of the known comparisons. The rest of the row is valid, so the operation
    // alone causes the refusal.
    nlohmann::json badOperation = Row("Penalty.Fear.0", "Fear", 0);
    badOperation["Conditions"] = {{{"Parameter", "Psyche"}, {"Operation", "Around"}, {"Amount", 1}}};
    nlohmann::json noAura = Row("Penalty.Fear.1", "Fear", 1);
    // The first effect is good and the second has the parameter None, for which there is no aura.
    // The error has to give the position of the bad one, Effects[1], counted from 0.
    noAura["Effects"] = {{{"Parameter", "Health"}}, {{"Parameter", "None"}}};
    nlohmann::json misspelt = Row("Penalty.Cold.2", "Cold", 2);
    // The row still has its proper Effects list beside the misspelt field. An unknown name is
    // therefore refused even when nothing required is missing.
    misspelt["Effect"] = nlohmann::json::array();
    const std::vector<Case> cases = {
        {"a repeated id", {Row("Penalty.Cold.0", "Cold", 0), Row("Penalty.Cold.0", "Cold", 1)}, "Penalty.Cold.0"},
        {"an operation outside the five", {badOperation}, "Penalty.Fear.0"},
        {"an effect without an aura", {Row("Penalty.Cold.0", "Cold", 0), noAura}, "Effects[1].Parameter"},
        {"an unknown field", {misspelt}, "Penalty.Cold.2"},
        {"an unknown penalty type", {Row("Penalty.Heat.0", "Heat", 0)}, "Penalty.Heat.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only DataException is caught. Any other exception type leaves the test body and fails
        // it, so the kind of error is checked as well.
        try {
            (void)Penalties::From(c.table, buffs);
            // Reached only when From did not throw. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// The condition is checked after the creature's thirst is set to the given value, and holds is the
// expected answer.
struct ConditionCase {
    const char* name;
    PenaltyCondition condition;
    float thirst;
    bool holds;
};

TEST(PenaltyConditions, CompareTheCurrentValueOrItsFraction) {
    CharacterFrame frame;
    UmpireEntity& entity = frame.Create(Sheet(100), 1);
    // With the last field true, the amount is compared with the fraction of the maximum: 29.9 of
    // 100 is 0.299, which is below 0.3. With it false, as in the conditions below, the raw value
    // is compared.
    const PenaltyCondition below30{EConsumableParameter::Thirst, EComparisonOperation::Smaller, 0.3f, true};
    const PenaltyCondition is50{EConsumableParameter::Thirst, EComparisonOperation::Equal, 50, false};
    const PenaltyCondition atLeast50{EConsumableParameter::Thirst, EComparisonOperation::EqualGreater, 50, false};
    const PenaltyCondition atMost50{EConsumableParameter::Thirst, EComparisonOperation::EqualSmaller, 50, false};
    const PenaltyCondition above50{EConsumableParameter::Thirst, EComparisonOperation::Greater, 50, false};
    // A parameter without a value reads 0.
    const PenaltyCondition attackZero{EConsumableParameter::Attack, EComparisonOperation::Equal, 0, false};
    // The rows sit on the borders of each comparison. Smaller and Greater exclude the limit, while
    // the two Equal forms include it. Equal itself allows a difference of about 0.01 either way,
    // since current values are floats that seldom land exactly on a number.
    const std::vector<ConditionCase> cases = {
        {"29.9 of 100 is below 30 %", below30, 29.9f, true},
        {"30 of 100 is not", below30, 30.0f, false},
        {"49.995 equals 50", is50, 49.995f, true},
        {"50.005 equals 50", is50, 50.005f, true},
        // 50.01 as a float is 50.0099983, within 0.01 of 50: the first float clearly past it.
        {"50.0101 does not", is50, 50.0101f, false},
        {"49.9899 does not", is50, 49.9899f, false},
        {"50 is at least 50", atLeast50, 50.0f, true},
        {"50 is at most 50", atMost50, 50.0f, true},
        {"50 is not above 50", above50, 50.0f, false},
        {"50.5 is above 50", above50, 50.5f, true},
        {"attack reads 0", attackZero, 80.0f, true},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One creature serves all rows, so its thirst is replaced before each check. For the
        // attack row the 80 is irrelevant, as that condition reads another parameter.
        entity.ReplaceThirst(c.thirst);
        EXPECT_EQ(Entry::Check(entity, c.condition), c.holds);
    }
    // 7 is not one of the comparisons. Such a value must throw instead of quietly counting as a
    // condition that does not hold.
    PenaltyCondition broken = is50;
    broken.Operation = static_cast<EComparisonOperation>(7);
    EXPECT_THROW((void)Entry::Check(entity, broken), Platform::Exception);
}

TEST(PenaltyConditions, ApplyToTheirCreaturesAndNeedEveryCondition) {
    CharacterFrame frame;
    UmpireEntity& player = frame.Create(Sheet(100), 1);
    player.isPlayer(true);
    UmpireEntity& npc = frame.Create(Sheet(100), 2);
    Entry entry;
    // The inner pair holds the expected answer for the player first and for the other creature
    // second.
    const std::vector<std::pair<EPenaltyTarget, std::pair<bool, bool>>> targets = {
        {EPenaltyTarget::Any, {true, true}},
        {EPenaltyTarget::PlayerOnly, {true, false}},
        {EPenaltyTarget::EnemyOnly, {false, true}},
    };
    for (const auto& [target, applies] : targets) {
        entry.ApplicableTo = target;
        EXPECT_EQ(entry.IsApplicable(player), applies.first);
        EXPECT_EQ(entry.IsApplicable(npc), applies.second);
        // No conditions: holds wherever it applies.
        EXPECT_EQ(entry.CheckCondition(player), applies.first);
        EXPECT_EQ(entry.CheckCondition(npc), applies.second);
    }
    entry.ApplicableTo = EPenaltyTarget::Any;
    // Together the two conditions describe a band between 10 % and 30 %. Thirst 20 is 0.2 and
    // meets both. Thirst 5 is 0.05, which passes the first and fails the second, so one failing
    // condition is enough to refuse.
    entry.Conditions = {{EConsumableParameter::Thirst, EComparisonOperation::Smaller, 0.3f, true},
                        {EConsumableParameter::Thirst, EComparisonOperation::Greater, 0.1f, true}};
    player.ReplaceThirst(20);
    EXPECT_TRUE(entry.CheckCondition(player));
    player.ReplaceThirst(5);
    EXPECT_FALSE(entry.CheckCondition(player));
}

// Thirst.2a and Thirst.2b share type and level, and the earlier row wins. The rows before them
// match on only one of the two, so a search that compared just the type or just the level would
// stop too early.
TEST(PenaltyTable, FindPenaltyGivesTheFirstOfTypeAndLevelOrNone) {
    BuffFactory buffs;
    const Penalties table = Penalties::From({Row("Cold.2", "Cold", 2), Row("Thirst.1", "Thirst", 1),
                                             Row("Thirst.2a", "Thirst", 2), Row("Thirst.2b", "Thirst", 2)},
                                            buffs);
    const Entry* found = table.FindPenalty(EPenaltyType::Thirst, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id.Value(), "Thirst.2a");
    // A level that the type lacks gives null, with no fallback to a nearby level. The next check
    // does the same for a type with no rows at all.
    EXPECT_EQ(table.FindPenalty(EPenaltyType::Thirst, 3), nullptr);
    EXPECT_EQ(table.FindPenalty(EPenaltyType::Fear, 2), nullptr);
}

} // namespace

namespace {

using Ecs::Umpire::PenaltySystem;

// A thirst penalty of the player with a buff, the dying timer and a marker, run by the penalty
// rule where the frame has it: after every execute step of the character rules, before the end.
class PenaltyRule : public testing::Test {
protected:
    // The table has one row, wrapped explicitly in an array. The frame run at the end of the
    // constructor is the CharacterFrame's own, without the penalty rule, so both creatures have
    // been through one ordinary frame before any penalty is considered.
    PenaltyRule()
        : table(Penalties::From(nlohmann::json::array({ThirstRow()}), buffs)),
          rule({frame.umpire, frame.attacks, table, buffs, frame.clock}), player(frame.Create(Sheet(100), 1)),
          npc(frame.Create(Sheet(100), 2)) {
        // The row applies to players only, so without this flag the penalty would never start on
        // this creature.
        player.isPlayer(true);
        frame.Frame();
    }

    // The three effects are chosen to produce three different kinds of aura: Health gives one with
    // a buff, Dying the timer, and Enemies a plain marker. The last one leaves out HasIcon to
    // cover the case without an icon.
    static nlohmann::json ThirstRow() {
        nlohmann::json row = Row("Penalty.Thirst.2", "Thirst", 2);
        row["ApplicableTo"] = "PlayerOnly";
        row["Conditions"] = {
            {{"Parameter", "Thirst"}, {"Operation", "Smaller"}, {"Amount", 0.3}, {"IsPercentage", true}}};
        row["Effects"] = {{{"Parameter", "Health"}, {"Multiplier", -0.2}, {"HasIcon", true}},
                          {{"Parameter", "Dying"}, {"HasIcon", true}},
                          {{"Parameter", "Enemies"}}};
        return row;
    }

    // Runs the frame in its two halves with the penalty rule between them. The rule thus judges
    // the values left by this frame's execute step, and auras it queues wait for the next frame.
    void Frame() {
        frame.ExecuteStep();
        rule.Execute();
        frame.CleanupStep();
    }

    std::size_t Auras(const UmpireEntity& entity) const { return entity.auras().List->size(); }
    // The maximum shows whether the Health effect is really at work: 100 without the penalty, 80
    // with it.
    float Maximum() const { return player.character().Reference->HealthMaximum; }

    // The order of declaration matters. The table is read with buffs, the rule is built from the
    // frame, the table and buffs, and both creatures are made in the frame.
    CharacterFrame frame;
    BuffFactory buffs;
    Penalties table;
    PenaltySystem rule;
    UmpireEntity& player;
    UmpireEntity& npc;
};

TEST_F(PenaltyRule, StartsOnTheValuesItSeesAndEndsInTheFrameTheyStopHolding) {
    // 30 of 100 is not smaller than 0.3, so the player is just outside. The other creature at 10
    // meets the condition but is not a player. Neither may have anything queued.
    player.ReplaceThirst(30);
    npc.ReplaceThirst(10);
    Frame();
    EXPECT_EQ(player.auraModifications().List->size(), 0u);
    EXPECT_EQ(npc.auraModifications().List->size(), 0u);

    player.ReplaceThirst(29.9f);
    Frame();
    // Queued this frame, active from the next.
    EXPECT_EQ(Auras(player), 0u);
    EXPECT_EQ(player.auraModifications().List->size(), 3u);
    frame.clock.time = 1;
    Frame();
    // Stops the test on a wrong count, because the checks below index the list up to 2.
    ASSERT_EQ(Auras(player), 3u);
    const auto& auras = *player.auras().List;
    for (const auto& aura : auras) EXPECT_EQ(aura->ToString(), "Penalty.Thirst.2.Tier3");
    // The auras keep the order of the row's effects. Their texts are all the same, so the casts
    // are what tells the three kinds apart.
    EXPECT_NE(dynamic_cast<Ecs::Umpire::PenaltyBuffAura*>(auras[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Umpire::DyingAura*>(auras[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Umpire::PenaltyAura*>(auras[2].get()), nullptr);
    EXPECT_TRUE(auras[0]->HasIcon());
    EXPECT_FALSE(auras[2]->HasIcon());
    // The multiplier of -0.2 takes 20 % off the maximum: 100 * (1 - 0.2) = 80.
    EXPECT_NEAR(Maximum(), 80, 1e-4f);
    EXPECT_EQ(Auras(npc), 0u);

    // Still holding: nothing more is queued.
    Frame();
    EXPECT_EQ(player.auraModifications().List->size(), 0u);
    EXPECT_EQ(Auras(player), 3u);

    // Ending is quicker than starting. Back at the limit, the auras and the buff are gone within
    // the same frame, but the health maximum is checked only after one more frame, when it is back
    // at 100.
    player.ReplaceThirst(30);
    Frame();
    EXPECT_EQ(Auras(player), 0u);
    EXPECT_EQ(player.buffs().List->size(), 0u);
    Frame();
    EXPECT_NEAR(Maximum(), 100, 1e-4f);
}

} // namespace
