// Gains and costs of character values spread over real time, on a clock the test drives.

#include "items/entities/consumables/ConsumableEvaluators.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace ConsumableParametersEvaluatorTest {

namespace {

using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;

const InstanceId Player(1);

// Copies the list and then empties it in place. The entity keeps the same vector, so the next read
// shows just what was added since this one.
std::vector<float> Take(const std::shared_ptr<std::vector<float>>& list) {
    std::vector<float> taken = *list;
    list->clear();
    return taken;
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0F); }

// One evaluator, one clock and one character with known maximums. The evaluator is built from the
// context, the clock and the tick time, so it is declared after them.
class Evaluator : public testing::Test {
protected:
    UmpireContext umpire;
    Platform::Engine::EngineTime time;
    Storekeeper::ConsumableTickTime tick;
    Storekeeper::ConsumableParametersEvaluator evaluator{umpire, time, tick};
    UmpireEntity* player = nullptr;

    // The evaluator is given an InstanceId and not an entity, so the character must carry its id
    // before a test starts. A stamina cost multiplier of 1 leaves stamina amounts as written.
    Evaluator() {
        umpire.InitializeEntityIndices();
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        sheet.StaminaMaximum = 15;
        sheet.StaminaCostMultiplier = 1;
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        player->AddId(Player);
    }

    // The clock moves first, because Tick works with the time of the frame that has just begun.
    // Without an argument, a frame lasts one second.
    void Frame(double seconds = 1) {
        time.BeginFrame(seconds);
        evaluator.Tick();
    }

    // Reading empties the list, here and in the two methods below, so a second read in the same
    // frame finds nothing.
    std::vector<float> Health() { return Take(player->healthModification().List); }
    std::vector<float> Hunger() { return Take(player->hungerModification().List); }
    std::vector<float> Stamina() { return Take(player->staminaModification().List); }
};

TEST_F(Evaluator, AnInstantHealthGainArrivesAtTheNextTickThroughTheHealEffect) {
    // HealEffect 1.5 x (amount) + 2, as a buff would leave it.
    Ecs::Umpire::Operation& heal = player->buffedCharacter().Reference->HealEffect;
    // The assignment resets the whole operation, so the multiplier and the addition have to be set
    // after it.
    heal = Ecs::Umpire::Operation(0);
    heal.Multiply = 1.5F;
    heal.Add = 2;
    const ConsumableParameter gain[] = {{EConsumableParameter::Health, 30}};
    evaluator.Evaluate(Player, 0, gain);
    EXPECT_TRUE(Health().empty());

    Frame();
    // 30 x 1.5 + 2 = 47, and the entry is gone after this single tick because its duration is 0.
    EXPECT_EQ(Health(), std::vector<float>{47});
    EXPECT_TRUE(evaluator.Entries().empty());
    Frame();
    EXPECT_TRUE(Health().empty());

    // A cost is no healing: the heal effect leaves it alone.
    evaluator.Consume(Player, 0, gain);
    Frame();
    EXPECT_EQ(Health(), std::vector<float>{-30});
}

TEST_F(Evaluator, AGainOverTenSecondsFollowsGameTimeAndAPauseIsNotMadeUp) {
    const ConsumableParameter food[] = {{EConsumableParameter::Hunger, 20}};
    // 20 hunger over 10 seconds is 2 for each second of game time.
    evaluator.Evaluate(Player, 10, food);
    std::vector<float> slices;
    for (int second = 1; second <= 10; ++second) {
        // Paused over the fifth and sixth second: real time runs on, game time stands.
        time.TimeScale(second == 5 || second == 6 ? 0.0F : 1.0F);
        Frame();
        const std::vector<float> applied = Hunger();
        // Even a paused second writes a slice, of size 0, so the list is expected to hold one
        // value in every round.
        ASSERT_EQ(applied.size(), 1U) << "second " << second;
        slices.push_back(applied[0]);
        EXPECT_EQ(tick.Delta, time.DeltaTime());
    }
    // Eight running seconds give 16 of the 20. The 4 that fall into the pause are lost, because
    // the duration is counted in real time.
    EXPECT_EQ(slices, (std::vector<float>{2, 2, 2, 2, 0, 0, 2, 2, 2, 2}));
    ASSERT_EQ(evaluator.Entries().size(), 1U);

    // Ten real seconds have passed: the next tick gives nothing and ends the entry.
    Frame();
    // The sum is compared because both an empty list and a single 0 mean that nothing was given.
    EXPECT_EQ(Sum(Hunger()), 0);
    EXPECT_TRUE(evaluator.Entries().empty());
}

TEST_F(Evaluator, TheCallDecidesGainOrCostWhateverTheWrittenSign) {
    struct Case {
        bool consume;
        float written;
        float expected;
    };
    for (const Case& c : {Case{false, -20, 20}, Case{false, 20, 20}, Case{true, -20, -20}, Case{true, 20, -20}}) {
        const ConsumableParameter parameter[] = {{EConsumableParameter::Hunger, c.written}};
        if (c.consume)
            evaluator.Consume(Player, 0, parameter);
        else
            evaluator.Evaluate(Player, 0, parameter);
        // A call with duration 0 also leaves an entry until the next tick. The size of 1 shows
        // that the previous case's entry has ended.
        ASSERT_EQ(evaluator.Entries().size(), 1U);
        // The sign is settled when the entry is made, not when it is applied: a cost written as
        // -20 stays -20 and is not turned into a gain.
        EXPECT_EQ(evaluator.Entries()[0].Amount, c.expected);
        Frame();
        EXPECT_EQ(Hunger(), std::vector<float>{c.expected}) << c.consume << " " << c.written;
    }
}

TEST_F(Evaluator, StaminaFollowsTheStaminaCostMultiplierAndEndsAtOnceWhenItIsNone) {
    const ConsumableParameter run[] = {{EConsumableParameter::Stamina, 10}};
    // Set on the character's own values, not on the buffed ones. The cost becomes 10 x 0.5 = 5,
    // applied as -5.
    player->character().Reference->StaminaCostMultiplier = 0.5F;
    evaluator.Consume(Player, 0, run);
    Frame();
    EXPECT_EQ(Stamina(), std::vector<float>{-5});

    player->character().Reference->StaminaCostMultiplier = 0;
    // The entry is meant to run for 10 seconds, but with a multiplier of 0 a single tick removes
    // it.
    evaluator.Evaluate(Player, 10, run);
    Frame();
    EXPECT_EQ(Sum(Stamina()), 0);
    EXPECT_TRUE(evaluator.Entries().empty());
}

TEST_F(Evaluator, ValuesThatDoNotChangeOverTimeAreDroppedAndNoneStays) {
    const ConsumableParameter mixed[] = {{EConsumableParameter::Shield, 5},
                                         {EConsumableParameter::Attack, 3},
                                         {EConsumableParameter::InventoryWeight, 2},
                                         {EConsumableParameter::None, 1}};
    evaluator.Evaluate(Player, 0, mixed);
    Frame();
    // Of the four entries just the one of type None is left after the tick, and it changes neither
    // health nor stamina.
    ASSERT_EQ(evaluator.Entries().size(), 1U);
    EXPECT_EQ(evaluator.Entries()[0].Type, EConsumableParameter::None);
    EXPECT_TRUE(Health().empty());
    EXPECT_TRUE(Stamina().empty());
}

// The costs are checked in the order given and None means that all of them can be paid. In the
// third case both values fall short, 16 against 15 stamina and 1 against 0 attack, and the earlier
// one is named. A cost equal to what is there, such as 100 health, is enough.
TEST_F(Evaluator, IsEnoughNamesTheFirstValueThatFallsShort) {
    using enum EConsumableParameter;
    struct Case {
        InstanceId character;
        std::vector<ConsumableParameter> costs;
        EConsumableParameter expected;
    };
    const Case cases[] = {
        {Player, {{Stamina, 10}, {Attack, 1}}, Attack}, // every value beyond the eight counts as 0
        {Player, {{Stamina, 10}, {Health, 100}}, None},
        {Player, {{Stamina, 16}, {Attack, 1}}, Stamina},
        {Player, {{Attack, 0}, {Shield, -1}}, None},
        {Player, {}, None},
        // A character that is gone has nothing: any positive cost falls short.
        {InstanceId(99), {{Stamina, 10}}, Stamina},
        {InstanceId(99), {{Stamina, 0}}, None},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluator.IsEnough(c.character, c.costs), c.expected);
}

TEST_F(Evaluator, EntriesOfAGoneCharacterEndWithoutEffectAndTheClockKeepsItsLastTick) {
    Ecs::Umpire::Character sheet;
    UmpireEntity& other = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    other.AddId(InstanceId(5));
    const ConsumableParameter food[] = {{EConsumableParameter::Hunger, 20}};
    evaluator.Evaluate(InstanceId(5), 10, food);
    evaluator.Evaluate(InstanceId(99), 10, food);
    evaluator.Evaluate(Player, 10, food);
    Frame();
    // The entry for id 99, which no entity carries, has ended at the first tick. The other two
    // remain.
    ASSERT_EQ(evaluator.Entries().size(), 2U);
    // Read before the entity is destroyed, since its list is reached through the entity.
    EXPECT_EQ(Sum(Take(other.hungerModification().List)), 2);

    other.Destroy();
    Frame();
    ASSERT_EQ(evaluator.Entries().size(), 1U);
    EXPECT_EQ(evaluator.Entries()[0].Target, Player);
    // The player's list was not read after the first frame, so it holds two slices of 2.
    EXPECT_EQ(Sum(Hunger()), 4);

    // With the two frames above this makes 12 seconds, enough to end the player's 10-second entry.
    for (int second = 0; second < 10; ++second) Frame();
    ASSERT_TRUE(evaluator.Entries().empty());
    // With no entry left, a further tick leaves the tick time where it was, although the engine
    // clock moves on by 3 seconds.
    const float last = tick.Time;
    Frame(3);
    EXPECT_EQ(tick.Time, last);
}

// The second evaluator is given the same tick object as the fixture's one, so the time it writes
// there is what the first would read.
TEST_F(Evaluator, EveryEvaluatorReadsTheOneTickTimeOfTheRun) {
    Storekeeper::ConsumableParametersEvaluator second{umpire, time, tick};
    const ConsumableParameter food[] = {{EConsumableParameter::Hunger, 20}};
    second.Evaluate(Player, 10, food);
    // The frame is begun by hand because Frame would tick the fixture's evaluator instead of this
    // one.
    time.BeginFrame(2);
    second.Tick();
    EXPECT_EQ(tick.Time, 2);
    EXPECT_EQ(tick.Delta, 2);
    tick.Reset();
    EXPECT_EQ(tick.Time, 0);
    EXPECT_EQ(tick.Delta, 0);
}

} // namespace

} // namespace ConsumableParametersEvaluatorTest
