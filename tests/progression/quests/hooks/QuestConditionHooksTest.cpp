// The hook sets and the project runner's side of them: conditions register their keys by kind and
// give them back when destroyed, and statistics increments move the conditions that watch them.

#include "QuestHooksWorld.h"
#include "progression/quests/hooks/AQuestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QuestConditionHooksTest {
namespace {

using namespace QuestHooksTests;

// Copies the keys in the order the set lists them, so that a test can check the order and not only
// the membership.
std::vector<std::string> Listed(const Ecs::Quests::QuestRoomHooks& hooks) {
    std::vector<std::string> names;
    for (const std::string& name : hooks.All()) names.push_back(name);
    return names;
}

TEST(QuestHooksTest, CountsByRepetitionAndListsInFirstAddOrder) {
    Ecs::Quests::QuestRoomHooks hooks;
    std::vector<std::string> heard;
    hooks.SubscribeAdded([&](const std::string& name) { heard.push_back(name); });
    hooks.AddParameter("Hall");
    hooks.AddParameter("Cellar");
    hooks.AddParameter("Hall");
    EXPECT_EQ(hooks.CountOf("Hall"), 2);
    EXPECT_EQ(Listed(hooks), (std::vector<std::string>{"Hall", "Cellar"}));
    // The callback hears every add, not only the first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hall", "Cellar", "Hall"}));

    // The count goes from 2 to 1 to 0, and the key stays watched until 0. The further removal and
    // the one of a key never added must leave the count at 0, not push it to -1.
    hooks.RemoveParameter("Hall");
    EXPECT_TRUE(hooks.HasParameter("Hall"));
    hooks.RemoveParameter("Hall");
    EXPECT_FALSE(hooks.HasParameter("Hall"));
    hooks.RemoveParameter("Hall");
    hooks.RemoveParameter("Attic");
    EXPECT_EQ(hooks.CountOf("Hall"), 0);
    // A key watched again goes to the end; removals call nothing.
    hooks.AddParameter("Hall");
    EXPECT_EQ(Listed(hooks), (std::vector<std::string>{"Cellar", "Hall"}));
    // Three adds before the removals and one after them make four calls.
    EXPECT_EQ(heard.size(), 4u);
}

TEST(QuestHooksTest, OneSubscriberAtATime) {
    Ecs::Quests::QuestItemsHooks hooks;
    std::vector<std::string> first;
    std::vector<std::string> second;
    hooks.SubscribeAdded([&](const ItemId& item) { first.push_back(item.Value()); });
    hooks.AddParameter(ItemId(std::string("Stone")));
    // A second subscription replaces the first: Wood reaches only the new callback.
    hooks.SubscribeAdded([&](const ItemId& item) { second.push_back(item.Value()); });
    hooks.AddParameter(ItemId(std::string("Wood")));
    hooks.UnsubscribeAdded();
    // Without a subscriber the key is still added; only the call is left out.
    hooks.AddParameter(ItemId(std::string("Rope")));
    EXPECT_EQ(first, std::vector<std::string>{"Stone"});
    EXPECT_EQ(second, std::vector<std::string>{"Wood"});
    EXPECT_TRUE(hooks.HasParameter(ItemId(std::string("Rope"))));
}

// How many live conditions of the kind watch the key, from the kind's own hook set.
std::int32_t Watching(HooksWorld& world, EQuestCondition kind, const std::string& key) {
    // Room and Floor share one set, so their counts for the same key add up. The default branch
    // reads the item set, so a kind without a set, such as Interaction, must not be passed here.
    switch (kind) {
    case EQuestCondition::Statistics:
        return world.Get<Ecs::Quests::QuestStatisticsHooks>().CountOf(key);
    case EQuestCondition::Structure:
        return world.Get<Ecs::Quests::QuestStructureHooks>().CountOf(key);
    case EQuestCondition::Room:
    case EQuestCondition::Floor:
        return world.Get<Ecs::Quests::QuestRoomHooks>().CountOf(key);
    default:
        return world.Get<Ecs::Quests::QuestItemsHooks>().CountOf(ItemId(key));
    }
}

struct KindCase {
    const char* name;
    EQuestCondition kind;
    // It must not share a set with kind. Room paired with Floor would count 3 for the key where
    // the test expects 2.
    EQuestCondition other; // a kind of another hook set
};

class QuestConditionRegistrationTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(QuestConditionRegistrationTest, AKeyStaysWatchedWhileALiveConditionOfTheKindHasIt) {
    const KindCase& c = GetParam();
    HooksWorld world;
    QuestEntity& quest = world.Quest("Q.A");
    QuestEntity& one = world.Condition(quest, "Key", c.kind);
    QuestEntity& two = world.Condition(quest, "Key", c.kind);
    QuestEntity& other = world.Condition(quest, "Key", c.other);
    // Interaction has no hook set, so this condition tests that registration and destruction pass
    // it by.
    QuestEntity& stranger = world.Condition(quest, "Never", EQuestCondition::Interaction);
    world.Frame();
    EXPECT_EQ(Watching(world, c.kind, "Key"), 2);
    EXPECT_EQ(Watching(world, c.other, "Key"), 1);

    // The flag only asks for destruction. The key is given back in the next frame, which also
    // removes the entity, so the reference must not be used after that.
    one.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(Watching(world, c.kind, "Key"), 1);
    // A condition of a kind no hook set serves gives nothing back, nor does another kind's.
    stranger.isDestroyed(true);
    // Uses the same key text in another set: giving it back must lower that set's count and leave
    // this kind's at 1.
    other.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(Watching(world, c.kind, "Key"), 1);
    EXPECT_EQ(Watching(world, c.other, "Key"), 0);

    two.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(Watching(world, c.kind, "Key"), 0);
    // The cleaner took them all: nothing was left retained.
    world.Frame();
    // The one entity left is the quest itself; all four conditions are gone.
    EXPECT_EQ(world.quests.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestConditionRegistrationTest,
    ::testing::Values(KindCase{"Statistics", EQuestCondition::Statistics, EQuestCondition::Room},
                      KindCase{"Structure", EQuestCondition::Structure, EQuestCondition::Room},
                      KindCase{"Room", EQuestCondition::Room, EQuestCondition::Structure},
                      KindCase{"Floor", EQuestCondition::Floor, EQuestCondition::Inventory},
                      KindCase{"Inventory", EQuestCondition::Inventory, EQuestCondition::Floor},
                      KindCase{"Consume", EQuestCondition::ConsumeFromInventory, EQuestCondition::Statistics},
                      KindCase{"ConsumeOnly", EQuestCondition::ConsumeFromInventoryOnly, EQuestCondition::Structure}),
    [](const ::testing::TestParamInfo<KindCase>& test) { return std::string(test.param.name); });

// A value restored from a save: the structure kinds start again from 0, the inventory kinds keep a
// non-zero one; every kind gets a start of 0 when it has none.
TEST(QuestConditionRegistrationTest, RestoredValuesAreKeptOnlyByTheInventoryKinds) {
    // The last row covers the zero side of the inventory rule. No scene is added, so no inventory
    // can supply a value and the result comes from registration alone.
    const struct {
        EQuestCondition kind;
        double restored;
        double expected;
    } cases[] = {
        {EQuestCondition::Structure, 1, 0},
        {EQuestCondition::Room, 1, 0},
        {EQuestCondition::Floor, 1, 0},
        {EQuestCondition::Inventory, 3, 3},
        {EQuestCondition::ConsumeFromInventory, 3, 3},
        {EQuestCondition::ConsumeFromInventoryOnly, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        HooksWorld world;
        QuestEntity& condition = world.Condition(world.Quest("Q.A"), "Key", c.kind);
        // Must come before the first frame, because registration there decides whether the
        // restored value is kept.
        condition.ReplaceValue(c.restored);
        world.Frame();
        EXPECT_EQ(condition.value().Value, c.expected);
        ASSERT_TRUE(condition.hasStartValue());
        // The start is 0 even where the value stays 3, so goods counted before the save still
        // count towards the demand.
        EXPECT_EQ(condition.startValue().Value, 0.0);
    }
}

// --- Statistics ---

// "Kills" was counted 4 and then 6 before the condition was made: Total 10, Count 2, Average 5,
// Last 6. Then 9 more.
TEST(QuestStatisticsHooksTest, ConditionsStartFromTheStatisticByValueKeyAndFollowIt) {
    // Total goes 10 + 9 = 19, Average (10 + 9) / 3, Count 2 + 1 = 3. Total starts at 0, so what
    // was counted earlier helps the condition, while Average and Count start from where they
    // stand. Last begins at 0 even though the statistic's last value is 6.
    const struct {
        EValueKey key;
        double start;
        double registered;
        double afterIncrement;
    } cases[] = {
        {EValueKey::Total, 0, 10, 19},
        {EValueKey::Average, 5, 5, 19.0 / 3},
        {EValueKey::Count, 2, 2, 3},
        {EValueKey::Last, 0, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Zelk::Statistics::ToString(c.key));
        HooksWorld world;
        world.statistics.IncrementValue("Kills", 4);
        world.statistics.IncrementValue("Kills", 6);
        QuestEntity& condition = world.Statistic(world.Quest("Q.A"), "Kills", c.key, 100);
        world.Frame();
        EXPECT_EQ(condition.startValue().Value, c.start);
        EXPECT_DOUBLE_EQ(condition.value().Value, c.registered);

        // The increment reaches the condition at once through the listener: value and refreshed
        // flag are checked before another frame runs. Progress needs that frame.
        world.statistics.IncrementValue("Kills", 9);
        EXPECT_DOUBLE_EQ(condition.value().Value, c.afterIncrement);
        EXPECT_TRUE(condition.isRefreshed());
        world.Frame();
        // Progress measures the distance from the start. For Count it is (3 - 2) / 100 = 0.01, for
        // Total (19 - 0) / 100 = 0.19.
        EXPECT_DOUBLE_EQ(condition.progress().Value, (c.afterIncrement - c.start) / 100);
    }
}

// The average of a counter that never had a value is no number; a condition must not stick there.
TEST(QuestStatisticsHooksTest, AnAverageOfANeverCountedKeyStartsAtZero) {
    HooksWorld world;
    QuestEntity& condition = world.Statistic(world.Quest("Q.A"), "Distance", EValueKey::Average, 3);
    world.Frame();
    EXPECT_EQ(condition.startValue().Value, 0.0);
    // With NaN stored here, no later difference would compare greater than the tolerance, and the
    // 4 below would not be written.
    EXPECT_EQ(condition.value().Value, 0.0);
    world.statistics.IncrementValue("Distance", 4);
    EXPECT_EQ(condition.value().Value, 4.0);
    world.Frame();
    // One increment of 4 gives an average of 4 / 1, which is beyond the demand of 3.
    EXPECT_TRUE(condition.isComplete());
}

TEST(QuestStatisticsHooksTest, OnlyAMoveBeyondTheToleranceIsWritten) {
    // This is the float nearest to 0.0001 widened to double. It lies slightly below the double
    // 0.0001, which is why that increment counts as beyond the tolerance and an equal one does
    // not.
    const double tolerance = 0.00009999999747378752;
    ASSERT_EQ(Ecs::Quests::StatisticsValueTolerance, tolerance);
    const struct {
        const char* name;
        double increment;
        bool written;
    } cases[] = {
        {"exactly the tolerance", tolerance, false},
        {"half of it", tolerance / 2, false},
        {"a fall by the tolerance", -tolerance, false},
        {"0.0001 in double precision, just above it", 0.0001, true},
        {"a whole unit", 1, true},
        {"a fall beyond it", -0.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the increments from adding up; two small moves together
        // could pass the tolerance.
        HooksWorld world;
        QuestEntity& condition = world.Statistic(world.Quest("Q.A"), "Gold", EValueKey::Total);
        world.Frame();
        // Registration must leave the flag unset, or the check after the increment would prove
        // nothing.
        ASSERT_FALSE(condition.isRefreshed());
        world.statistics.IncrementValue("Gold", c.increment);
        EXPECT_EQ(condition.isRefreshed(), c.written);
        // A move that is not written leaves the condition at 0 although the statistic itself has
        // changed.
        EXPECT_EQ(condition.value().Value, c.written ? c.increment : 0.0);
    }
}

TEST(QuestStatisticsHooksTest, AnUnwatchedKeyReachesNoCondition) {
    HooksWorld world;
    QuestEntity& condition = world.Statistic(world.Quest("Q.A"), "Gold", EValueKey::Total);
    // Watches Wood for one frame and then gives the key back, so Wood stands for a key no longer
    // watched and Stone for one never watched.
    QuestEntity& gone = world.Statistic(world.Quest("Q.B"), "Wood", EValueKey::Total);
    world.Frame();
    gone.isDestroyed(true);
    world.Frame();
    auto& listener = world.Get<Ecs::Quests::QuestStatisticsChangedListener>();
    EXPECT_TRUE(listener.Accepts("Gold"));
    EXPECT_FALSE(listener.Accepts("Wood"));
    world.statistics.IncrementValue("Wood", 5);
    world.statistics.IncrementValue("Stone", 5);
    // The Gold condition must stay untouched by both increments, in its flag as well as in its
    // value.
    EXPECT_FALSE(condition.isRefreshed());
    EXPECT_EQ(condition.value().Value, 0.0);
}

} // namespace

} // namespace QuestConditionHooksTest
