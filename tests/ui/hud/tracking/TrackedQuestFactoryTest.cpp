// What a quest card is made of: the card kind of each quest kind, the drawer of each condition, and
// the counts as the quest's numbers give them.

#include "ui/hud/tracking/TrackedQuestFactory.h"
#include "ecs/Contexts.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace TrackedQuestFactoryTest {

namespace {

namespace Tracking = Ui::Hud::Tracking;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Tracking::ETackedQuestConditionDrawerType;
using Tracking::ETrackedQuestType;

TEST(TrackedQuestTypeTest, EachQuestKindHasItsCardKindAndOthersAreRefused) {
    const std::vector<std::pair<EQuestType, ETrackedQuestType>> table{
        {EQuestType::Regular, ETrackedQuestType::Quest}, {EQuestType::Daily, ETrackedQuestType::Quest},
        {EQuestType::Npc, ETrackedQuestType::MainQuest}, {EQuestType::Blueprint, ETrackedQuestType::Blueprint},
        {EQuestType::Radio, ETrackedQuestType::Radio},   {EQuestType::Incident, ETrackedQuestType::Quest}};
    for (const auto& [quest, card] : table) {
        // The loop covers each kind in the table, so a kind whose card changes is named in the
        // failure by the trace.
        SCOPED_TRACE(Ecs::Quests::ToString(quest));
        EXPECT_EQ(Tracking::ToTrackedQuestType(quest), card);
    }
    try {
        // The cast builds a value that the table above does not hold. The exception is caught by
        // hand because the test also reads which parameter it names.
        Tracking::ToTrackedQuestType(static_cast<EQuestType>(6));
        FAIL() << "a kind outside the table was accepted";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
}

// The fixture calls the factory directly on quest entities, with no scene or container. GoogleTest
// builds a new one for each test, so contexts start empty, but entities pile up within a test.
class FactoryTest : public ::testing::Test {
protected:
    // Unlike the scene's helper, this leaves the on-screen and active flags unset: Create is
    // handed the quest itself and does not depend on them.
    QuestEntity& Quest(const std::string& id, EQuestType type) {
        QuestEntity* quest = contexts.quest().CreateEntity();
        quest->AddQuestId(QuestId(id));
        quest->AddQuestType(type);
        return *quest;
    }
    QuestEntity& Condition(const std::string& quest, const std::string& key, double demand, double value,
                           double start = 0.0) {
        QuestEntity* condition = contexts.quest().CreateEntity();
        // The owner's id is the only link between a condition and its quest, so a condition
        // belongs to whichever quest has that id.
        condition->AddConditionOwner(QuestId(quest));
        condition->AddKey(key);
        condition->AddDemand(demand);
        condition->AddValue(value);
        condition->AddStartValue(start);
        return *condition;
    }

    ::Contexts contexts;
    // Members are initialised in declaration order: the provider needs contexts, and the factory
    // needs the provider.
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, contexts.quest()};
    Tracking::TrackedQuestFactory factory{provider};
};

TEST_F(FactoryTest, ConditionsPickTheirDrawerByKindDeadlineAndDemand) {
    struct Case {
        const char* name;
        EQuestType quest;
        double demand;
        bool timestamp;
        ETackedQuestConditionDrawerType drawer;
    };
    // The rows pin the order of the rules. A blueprint makes a resource even with a deadline, a
    // deadline wins over a demand of 1, and only then does the distance from 1 decide: 0.85 is
    // 0.15 away and therefore a count.
    const std::vector<Case> cases{
        {"demand 1 is a single step", EQuestType::Regular, 1.0, false, ETackedQuestConditionDrawerType::Default},
        {"within 0.1 of 1 still is", EQuestType::Regular, 1.05, false, ETackedQuestConditionDrawerType::Default},
        {"0.85 is not within", EQuestType::Regular, 0.85, false, ETackedQuestConditionDrawerType::Demand},
        {"a count of two", EQuestType::Npc, 2.0, false, ETackedQuestConditionDrawerType::Demand},
        {"a deadline before the demand", EQuestType::Daily, 1.0, true, ETackedQuestConditionDrawerType::Deadline},
        {"a blueprint before anything", EQuestType::Blueprint, 1.0, true, ETackedQuestConditionDrawerType::Resource},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Conditions are found by their owner's id, so repeating an id would collect the
        // conditions of earlier cases and break the expected size of one.
        const std::string id = "Q." + std::to_string(index++);
        QuestEntity& quest = Quest(id, c.quest);
        QuestEntity& condition = Condition(id, "Wood", c.demand, 0.0);
        if (c.timestamp) condition.AddTimestamp(90.0);
        const Tracking::TrackedQuest tracked = factory.Create(quest);
        ASSERT_EQ(tracked.Conditions.size(), 1u);
        EXPECT_EQ(tracked.Conditions[0].Type, c.drawer);
        // A condition without a timestamp carries -1. The blueprint row keeps its 90 although its
        // drawer is chosen without regard to it.
        EXPECT_DOUBLE_EQ(tracked.Conditions[0].Timestamp, c.timestamp ? 90.0 : -1.0);
    }
}

TEST_F(FactoryTest, TheQuestsNamesFallBackToItsIdAndHiddenConditionsAreLeftOut) {
    QuestEntity& bare = Quest("Q.Bare", EQuestType::Radio);
    QuestEntity& hidden = Condition("Q.Bare", "Secret", 2.0, 0.0);
    // Hiding drops the condition from the list entirely, so Stone, added second, ends up at index
    // 0.
    hidden.isHidden(true);
    Condition("Q.Bare", "Stone", 4.0, 1.0).AddLocalization("Ui.Stone");
    const Tracking::TrackedQuest plain = factory.Create(bare);
    EXPECT_EQ(plain.Id, QuestId("Q.Bare"));
    EXPECT_EQ(plain.Type, ETrackedQuestType::Radio);
    // Key and localization each fall back to the quest's id when unset; the giver has no such
    // fallback and stays empty.
    EXPECT_EQ(plain.Key, "Q.Bare");
    EXPECT_EQ(plain.Localization, "Q.Bare");
    EXPECT_EQ(plain.QuestGiver, "");
    EXPECT_FALSE(plain.IsComplete);
    ASSERT_EQ(plain.Conditions.size(), 1u);
    EXPECT_EQ(plain.Conditions[0].Key, "Stone");
    EXPECT_EQ(plain.Conditions[0].Localization, "Ui.Stone");

    QuestEntity& named = Quest("Q.Named", EQuestType::Npc);
    named.AddKey("Quest.Key");
    named.AddLocalization("Quests.Named");
    named.AddImage("Icon.Named");
    named.AddQuestClaimer("Ellie");
    // Only the ready flag is set and not isComplete, so IsComplete below can come from readiness
    // alone.
    named.isReadyToComplete(true);
    Condition("Q.Named", "Kill", 1.0, 0.0);
    const Tracking::TrackedQuest full = factory.Create(named);
    EXPECT_EQ(full.Key, "Quest.Key");
    EXPECT_EQ(full.Localization, "Quests.Named");
    EXPECT_EQ(full.Icon, "Icon.Named");
    EXPECT_EQ(full.QuestGiver, "Ellie");
    EXPECT_TRUE(full.IsComplete) << "ready to complete counts as complete";
    ASSERT_EQ(full.Conditions.size(), 1u);
    EXPECT_EQ(full.Conditions[0].Localization, "Kill") << "a condition without its own key shows its key";
}

TEST_F(FactoryTest, CountsAreTheProgressSinceTheStartCappedAtTheDemandAndTruncated) {
    struct Case {
        const char* name;
        double demand;
        double value;
        double start;
        std::int32_t current;
        std::int32_t demanded;
    };
    const double huge = 1e12;
    // Progress is value minus start, limited to the demand, then cut to a whole number: 7 - 4
    // gives 3 of 5, 12 is held at 5, and 1.7 of 2.9 becomes 1 of 2.
    const std::vector<Case> cases{
        {"progress since the start", 5.0, 7.0, 4.0, 3, 5},
        {"more than asked stops at the demand", 5.0, 12.0, 0.0, 5, 5},
        {"fractions are cut", 2.9, 1.7, 0.0, 1, 2},
        {"beyond int stops at its end", huge, huge, 0.0, std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
        {"a NaN counts nothing", 3.0, std::nan(""), 0.0, 0, 3},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id per case keeps the conditions of earlier cases out of this quest's list.
        const std::string id = "Q.Count" + std::to_string(index++);
        QuestEntity& quest = Quest(id, EQuestType::Regular);
        Condition(id, "Wood", c.demand, c.value, c.start);
        const Tracking::TrackedQuest tracked = factory.Create(quest);
        ASSERT_EQ(tracked.Conditions.size(), 1u);
        // Converting a NaN or an out-of-range double to an integer is undefined in C++, so the
        // last two cases need handling before the cast: 1e12 is held at 2147483647 and NaN becomes
        // 0.
        EXPECT_EQ(tracked.Conditions[0].Current, c.current);
        EXPECT_EQ(tracked.Conditions[0].Demand, c.demanded);
    }
}

} // namespace

} // namespace TrackedQuestFactoryTest
