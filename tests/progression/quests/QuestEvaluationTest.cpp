// How a condition's count becomes its completion and progress, how a quest adds its conditions up,
// what completes a quest in a scene, the chaining of next quests and the required-condition check.

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestCompletionSystems.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/QuestRequiredConditionsChecker.h"
#include "support/ecs/QuestContextFixture.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;

// Looks for the text anywhere in a captured line, so tests depend on the id in the message and not
// on its full wording. The capture has to be created before the system that logs is run.
bool Logged(const Platform::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// The project runner's evaluation chain over one Quest context, in binding order.
class QuestEvaluationTest : public ProgressionTests::QuestContextTest {
protected:
    // The order carries a change through in a single call. The first system turns a value into
    // completion and progress and marks the condition refreshed, the second passes that on to the
    // owning quest, and the third adds the quest up. In another order the quest would lag behind
    // its conditions.
    void Tick() {
        changed.Execute();
        conditionRefreshed.Execute();
        refreshed.Execute();
    }

    // The quest starts without conditions; they are tied to it afterwards by using the same id as
    // owner.
    QuestEntity* Quest(const std::string& id, EQuestType type) {
        QuestEntity* quest = MakeQuest(id);
        quest->AddQuestType(type);
        return quest;
    }
    // The condition gets a demand, a start value of 0 and progress 0, but no value. A test adds
    // the value itself, and that is the change under test. With baseStep false the condition does
    // not hold back its quest's completion.
    QuestEntity* Condition(const std::string& owner, EQuestCondition kind, double demand, bool baseStep = true) {
        // The counter goes up before use, giving Key.1, Key.2 and so on, so no two conditions of a
        // test share a key.
        QuestEntity* condition = MakeCondition(owner, "Key." + std::to_string(++_keys));
        condition->AddCondition(kind);
        condition->AddDemand(demand);
        condition->AddStartValue(0);
        condition->AddProgress(0);
        condition->isBaseStep(baseStep);
        return condition;
    }

    // Declared before the systems because members are initialised in declaration order and each
    // system is built from this provider.
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, context};
    Ecs::Quests::QuestConditionChangedSystem changed{provider};
    Ecs::Quests::QuestConditionRefreshedSystem conditionRefreshed{{provider}};
    Ecs::Quests::QuestRefreshedSystem refreshed{{provider}};

private:
    int _keys = 0;
};

TEST_F(QuestEvaluationTest, ACountedValueGivesCompletionAndClampedProgress) {
    // start and demand are separate because the demand applies to what was gained since the start,
    // not to the value itself.
    struct Case {
        const char* what;
        double start;
        double value;
        double demand;
        bool complete;
        double progress;
    };
    // What counts is value minus start, and progress is that over the demand, held between 0 and
    // 1. So 5 - 2 = 3 of 3 is complete, 4 - 2 = 2 of 3 gives two thirds, 9 of 3 stays at 1, and 1
    // - 5 = -4 gives 0. A demand of 0 cannot be divided by: 0 counted is complete with progress 1,
    // while 1 - 4 = -3 is not. A value that is not a number must end as incomplete with progress
    // 0, not spread into the progress.
    const std::vector<Case> cases = {
        {"counted 3 of 3", 2, 5, 3, true, 1.0},
        {"counted 2 of 3", 2, 4, 3, false, 2.0 / 3.0},
        {"counted over the demand stays at 1", 0, 9, 3, true, 1.0},
        {"a value below the start counts as nothing", 5, 1, 3, false, 0.0},
        {"no demand, nothing counted yet: complete", 0, 0, 0, true, 1.0},
        {"no demand and a value below the start", 4, 1, 0, false, 0.0},
        {"a negative demand", 0, -2, -1, false, 0.0},
        {"a non-number value", 0, std::nan(""), 3, false, 0.0},
    };
    for (const Case& c : cases) {
        QuestEntity* condition = Condition("Q", EQuestCondition::Statistics, c.demand);
        // The helper has already added a start value of 0, so it is replaced here, not added.
        condition->ReplaceStartValue(c.start);
        condition->AddValue(c.value);
        // Runs the first system alone. A full Tick would use up the refreshed flag that is checked
        // below.
        changed.Execute();
        EXPECT_EQ(condition->isComplete(), c.complete) << c.what;
        EXPECT_NEAR(condition->progress().Value, c.progress, 1e-9) << c.what;
        EXPECT_TRUE(condition->isRefreshed()) << c.what;
        // Removed so that the next case evaluates its own condition and nothing left over from
        // this one.
        condition->Destroy();
    }
}

TEST_F(QuestEvaluationTest, AConditionWithoutStartValueCountsFromZero) {
    QuestEntity* condition = Condition("Q", EQuestCondition::Interaction, 2);
    // The component is taken off altogether, which is different from a start value of 0. Counting
    // must still work: 1 of 2 is 0.5.
    condition->RemoveStartValue();
    condition->AddValue(1);
    changed.Execute();
    EXPECT_FALSE(condition->isComplete());
    EXPECT_NEAR(condition->progress().Value, 0.5, 1e-9);
    condition->ReplaceValue(2);
    changed.Execute();
    EXPECT_TRUE(condition->isComplete());
}

TEST_F(QuestEvaluationTest, NoResetCompleteKeepsCompleteWhileProgressDrops) {
    // The kind matters: this one is evaluated again after completion, so its progress can drop. An
    // Inventory condition would keep its progress of 1 whatever the flag said.
    QuestEntity* condition = Condition("Q", EQuestCondition::ConsumeFromInventory, 4);
    condition->isNoResetComplete(true);
    condition->AddValue(4);
    changed.Execute();
    condition->ReplaceValue(1);
    changed.Execute();
    EXPECT_TRUE(condition->isComplete());
    // 1 of 4. The flag holds Complete but does not hold the progress.
    EXPECT_NEAR(condition->progress().Value, 0.25, 1e-9);
}

TEST_F(QuestEvaluationTest, OnlyTheConsumeAndInteractionKindsAreReEvaluatedOnceCompleteOrFailed) {
    struct Case {
        EQuestCondition kind;
        bool failed;
        bool stillComplete;
    };
    // Inventory and Statistics freeze at completion, while both consume kinds and Interaction
    // follow the value back down. The last two rows add the fail flag and expect the same outcome
    // as without it.
    const std::vector<Case> cases = {
        {EQuestCondition::Inventory, false, true},
        {EQuestCondition::Statistics, false, true},
        {EQuestCondition::ConsumeFromInventory, false, false},
        {EQuestCondition::ConsumeFromInventoryOnly, false, false},
        {EQuestCondition::Interaction, false, false},
        {EQuestCondition::Inventory, true, true},
        {EQuestCondition::ConsumeFromInventory, true, false},
    };
    for (const Case& c : cases) {
        const std::string what = Ecs::Quests::ToString(c.kind) + (c.failed ? " failed" : "");
        QuestEntity* condition = Condition("Q", c.kind, 3);
        condition->AddValue(3);
        changed.Execute();
        // Stops the test if the condition did not complete, as the lines below are about what
        // happens after completion.
        ASSERT_TRUE(condition->isComplete()) << what;
        condition->isFail(c.failed);
        condition->ReplaceValue(1); // the player dropped two
        changed.Execute();
        EXPECT_EQ(condition->isComplete(), c.stillComplete) << what;
        // A condition that is evaluated again shows 1 of 3, a frozen one keeps 1.0.
        EXPECT_NEAR(condition->progress().Value, c.stillComplete ? 1.0 : 1.0 / 3.0, 1e-9) << what;
        condition->Destroy();
    }
}

TEST_F(QuestEvaluationTest, TheQuestIsTheMeanOfAllConditionsUntilEveryBaseStepIsComplete) {
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    QuestEntity* done = Condition("Q", EQuestCondition::Statistics, 2);
    // A kind that can fall back once complete.
    QuestEntity* open = Condition("Q", EQuestCondition::ConsumeFromInventory, 4);
    // Not a base step: it counts in the mean below but does not hold the quest back.
    QuestEntity* extra = Condition("Q", EQuestCondition::Statistics, 2, false);
    done->AddValue(2);
    open->AddValue(1);
    extra->AddValue(1);
    // The three conditions stand at 2 of 2, 1 of 4 and 1 of 2.
    Tick();
    EXPECT_FALSE(quest->isReadyToComplete());
    EXPECT_FALSE(quest->isComplete());
    // (1 + 0.25 + 0.5) / 3 is about 0.583, so the condition that is no base step is included.
    EXPECT_NEAR(quest->progress().Value, (1.0 + 0.25 + 0.5) / 3.0, 1e-9);
    // The chain clears the flags it has handled, on the quest and on the condition, so a later
    // change can set them again.
    EXPECT_FALSE(quest->isRefreshed());
    EXPECT_FALSE(open->isRefreshed());

    open->ReplaceValue(4);
    Tick();
    EXPECT_TRUE(quest->isReadyToComplete()) << "the other condition is no base step";
    // Once every base step is complete the progress is set to 1. The plain mean would be (1 + 1 +
    // 0.5) / 3, about 0.83.
    EXPECT_DOUBLE_EQ(quest->progress().Value, 1.0);

    // 3 of 4 reopens a base step, and the ready flag must be taken back, not kept from the last
    // tick.
    open->ReplaceValue(3);
    Tick();
    EXPECT_FALSE(quest->isReadyToComplete()) << "a base step fell back";
}

TEST_F(QuestEvaluationTest, EachKindTakesWhatItsEvaluationGives) {
    struct Case {
        EQuestType type;
        bool complete;
        bool ready;
    };
    // The kind decides where a finished evaluation ends up. Npc and Incident become ready to
    // complete, Blueprint and Radio become complete at once, and Regular and Daily get neither
    // flag although their progress reaches 1.
    const std::vector<Case> cases = {
        {EQuestType::Regular, false, false}, {EQuestType::Daily, false, false},    {EQuestType::Npc, false, true},
        {EQuestType::Incident, false, true}, {EQuestType::Blueprint, true, false}, {EQuestType::Radio, true, false},
    };
    for (const Case& c : cases) {
        // Each kind has a quest id of its own, so quests left from earlier rounds do not take this
        // round's condition.
        const std::string id = "Q." + Ecs::Quests::ToString(c.type);
        QuestEntity* quest = Quest(id, c.type);
        // A kind that can fall back is needed for the second half; a Statistics condition would
        // stay complete.
        QuestEntity* step = Condition(id, EQuestCondition::ConsumeFromInventory, 1);
        step->AddValue(1);
        Tick();
        EXPECT_EQ(quest->isComplete(), c.complete) << id;
        EXPECT_EQ(quest->isReadyToComplete(), c.ready) << id;
        EXPECT_DOUBLE_EQ(quest->progress().Value, 1.0) << id;

        // With the value back at 0, both flags have to be withdrawn, even the Complete that
        // Blueprint and Radio were given directly.
        step->ReplaceValue(0);
        Tick();
        EXPECT_FALSE(quest->isComplete()) << id << " falls back until rewarded";
        EXPECT_FALSE(quest->isReadyToComplete()) << id;
        EXPECT_DOUBLE_EQ(quest->progress().Value, 0.0) << id;
    }
}

TEST_F(QuestEvaluationTest, AQuestWithoutBaseStepsOrConditionsIsDoneAtItsFirstRefresh) {
    QuestEntity* npc = Quest("Q.Npc", EQuestType::Npc);
    // With no base step there is none left open, so the quest is done. Its progress is 1 and not
    // the 1 of 5 that this side condition stands at.
    QuestEntity* side = Condition("Q.Npc", EQuestCondition::Statistics, 5, false);
    side->AddValue(1);
    QuestEntity* radio = Quest("Q.Radio", EQuestType::Radio);
    // This quest has no condition that could pass a change on to it, so the test sets the flag
    // that makes the last system evaluate it.
    radio->isRefreshed(true);
    Tick();
    EXPECT_TRUE(npc->isReadyToComplete());
    EXPECT_DOUBLE_EQ(npc->progress().Value, 1.0);
    EXPECT_TRUE(radio->isComplete());
    EXPECT_DOUBLE_EQ(radio->progress().Value, 1.0);
}

TEST_F(QuestEvaluationTest, AConditionWhoseQuestIsGoneIsLoggedAndSkipped) {
    // Created before the tick, so that it is there when the error is written.
    Platform::LogCapture log;
    // No quest with this id is made, so the step from condition to quest finds nothing.
    QuestEntity* orphan = Condition("Q.Gone", EQuestCondition::Statistics, 2);
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    QuestEntity* step = Condition("Q", EQuestCondition::Statistics, 1);
    orphan->AddValue(1);
    // A second, intact pair in the same tick shows that the failed lookup does not end the loop
    // for the others.
    step->AddValue(1);
    Tick();
    EXPECT_TRUE(Logged(log, "Q.Gone")) << "the error names the condition's quest";
    EXPECT_FALSE(orphan->isRefreshed()) << "so a later change wakes it again";
    EXPECT_TRUE(quest->isReadyToComplete()) << "the other quest is still evaluated";
}

// Records the requests of the chain.
struct RecordingFactory final : Ecs::Quests::IQuestFactory {
    // Puts the id and the tracked mark into one string, so a single comparison covers the order,
    // the ids and whether each quest is requested as tracked.
    void Create(const Ecs::Quests::CreateQuestEntry& entry) override {
        created.push_back(entry.QuestId.Value() + (entry.IsTracked ? " tracked" : ""));
    }
    // The chain has to go through Create; a forced creation fails the test.
    void ForceCreate(const Ecs::Quests::CreateQuestEntry&) override { ADD_FAILURE() << "chains are queued"; }
    std::vector<std::string> created;
};

TEST_F(QuestEvaluationTest, ACompletedQuestChainsItsNextQuestsOnce) {
    RecordingFactory factory;
    Ecs::Quests::QuestCreateNextSystem next{{provider, factory}};
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    // Q.B comes before Q.A on purpose: the requests must follow the list and not the alphabet.
    quest->AddNextQuest(std::vector<QuestId>{QuestId(std::string("Q.B")), QuestId(std::string("Q.A"))});
    // This quest stays open to the end, so Q.C must not show up among the requests.
    QuestEntity* open = Quest("Q.Open", EQuestType::Npc);
    open->AddNextQuest(std::vector<QuestId>{QuestId(std::string("Q.C"))});
    // This system does its work in Cleanup, not in Execute.
    next.Cleanup();
    EXPECT_TRUE(factory.created.empty()) << "nothing before completion";

    quest->isComplete(true);
    next.Cleanup();
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Q.B tracked", "Q.A tracked"}));
    // Removing the list is what makes the chain run once.
    EXPECT_FALSE(quest->hasNextQuest());

    // Taking Complete off and setting it again announces the completion anew. With the list gone
    // there is nothing to chain, so the count stays at 2.
    quest->isComplete(false);
    quest->isComplete(true);
    next.Cleanup();
    EXPECT_EQ(factory.created.size(), 2u);
}

// --- In a scene ---

struct RecordingCommand final : Ecs::IQuestCompletedCommand {
    RecordingCommand(std::string name, bool accepts, std::vector<std::string>& log)
        : _name(std::move(name)), _accepts(accepts), _log(log) {}
    // A fixed answer that ignores the quest, so a test chooses which commands take part.
    bool Accept(QuestEntity&) override { return _accepts; }
    // Writes the command's name and the quest's id, so the shared log shows both the order and the
    // target.
    void Apply(QuestEntity& quest) override { _log.push_back(_name + " " + quest.questId().Value.Value()); }

private:
    std::string _name;
    bool _accepts;
    // A reference to the test's own vector, which all its commands write to and which must outlive
    // them.
    std::vector<std::string>& _log;
};

TEST_F(QuestEvaluationTest, ACompletedQuestRunsEveryAcceptingCommandInOrder) {
    std::vector<std::string> applied;
    RecordingCommand first{"first", true, applied};
    RecordingCommand refusing{"refusing", false, applied};
    RecordingCommand last{"last", true, applied};
    // Takes the addresses of the commands above, so they have to stay alive as long as the
    // strategy is used. The refusing one stands in the middle to show that a refusal does not stop
    // those after it.
    Ecs::QuestCompletedStrategy strategy{{&first, &refusing, &last}};
    Support::Analytics::EntryStatistics statistics;
    Ecs::Quests::QuestCompleteSystem complete{{strategy, statistics}, provider};
    QuestEntity* condition = Condition("Q", EQuestCondition::Statistics, 1);
    Quest("Q", EQuestType::Regular)->isComplete(true);
    // The condition is complete in the same context but must not reach the commands.
    condition->isComplete(true);
    complete.Execute();
    EXPECT_EQ(applied, (std::vector<std::string>{"first Q", "last Q"})) << "quests only, not conditions";
}

TEST_F(QuestEvaluationTest, EveryCompletedQuestIsCountedUnderItsCompleteKeyOnce) {
    // No commands at all: the counting must not depend on one having accepted the quest.
    Ecs::QuestCompletedStrategy strategy{{}};
    Support::Analytics::EntryStatistics statistics;
    Ecs::Quests::QuestCompleteSystem complete{{strategy, statistics}, provider};
    QuestEntity* condition = Condition("Quest.A", EQuestCondition::Statistics, 1);
    Quest("Quest.A", EQuestType::Npc)->isComplete(true);
    Quest("Quest.B", EQuestType::Incident)->isComplete(true);
    QuestEntity* open = Quest("Quest.C", EQuestType::Regular);
    condition->isComplete(true);
    complete.Execute();
    complete.Execute(); // nothing new completed: nothing counted again
    // The key is "Quest.Complete." followed by the quest's id. A count of 1 after two runs shows
    // that the second run added nothing.
    EXPECT_EQ(statistics.GetEntry("Quest.Complete.Quest.A").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Quest.Complete.Quest.A").Total, 1.0);
    EXPECT_EQ(statistics.GetEntry("Quest.Complete.Quest.B").Count, 1);
    EXPECT_EQ(statistics.entries.size(), 2u) << "no key for an open quest or a complete condition";
    // A quest completed after the earlier runs must still be picked up.
    open->isComplete(true);
    complete.Execute();
    EXPECT_EQ(statistics.GetEntry("Quest.Complete.Quest.C").Count, 1);
}

TEST_F(QuestEvaluationTest, ADecisiveConditionCompletesAndRemovesItsQuest) {
    Platform::LogCapture log;
    Ecs::Quests::DecisiveConditionIsCompleteSystem decisive{{provider}};
    QuestEntity* quest = Quest("B", EQuestType::Blueprint);
    QuestEntity* crafted = Condition("B", EQuestCondition::Statistics, 1);
    // This flag is what lets a single condition complete its quest, without the other conditions
    // being asked.
    crafted->isDecisiveCondition(true);
    QuestEntity* plain = Condition("B", EQuestCondition::Statistics, 1);
    QuestEntity* orphan = Condition("Gone", EQuestCondition::Statistics, 1);
    // Decisive and complete but without a quest: the system must log it and carry on.
    orphan->isDecisiveCondition(true);
    plain->isComplete(true);
    orphan->isComplete(true);
    decisive.Execute();
    EXPECT_FALSE(quest->isComplete()) << "a plain condition decides nothing";
    EXPECT_TRUE(Logged(log, "Gone"));
    // The plain condition was already complete and changed nothing, so the quest's completion can
    // be put down to this one.
    crafted->isComplete(true);
    decisive.Execute();
    EXPECT_TRUE(quest->isComplete());
    // Destroyed is a flag on the entity, so the quest can still be read after the system has run.
    EXPECT_TRUE(quest->isDestroyed());
}

TEST_F(QuestEvaluationTest, DelayedQuestsAnnounceTheirCompleteAgainOnceThePlayerExists) {
    UmpireContext umpire;
    Ecs::Quests::QuestDelayedSystem delayed{{umpire, provider}};
    // Collects the entities that gain Complete, which is how this test sees an announcement that
    // leaves the component's presence unchanged.
    auto watcher = context.CreateCollector(QuestMatcher::Complete());
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    quest->isComplete(true);
    quest->isDelayed(true);
    // Drops the entry caused by setting Complete above, so whatever is counted later comes from
    // the system.
    watcher->ClearCollectedEntities();

    delayed.Execute();
    EXPECT_TRUE(quest->isDelayed()) << "no player character yet";
    EXPECT_EQ(watcher->count(), 0);

    // The player is an entity of another context; its appearance is what releases the waiting
    // quest.
    umpire.CreateEntity()->isPlayer(true);
    delayed.Execute();
    EXPECT_FALSE(quest->isDelayed());
    // The quest ends up complete as before; what changed is that watchers of Complete were
    // notified again.
    EXPECT_TRUE(quest->isComplete());
    EXPECT_EQ(watcher->count(), 1) << "the replacement counts as adding Complete";
}

// --- Required conditions ---

class Statistics final : public Support::Analytics::NullStatistics {
public:
    // A key without a total gives a default entry instead of an error, which the checker below
    // reads as 0.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = totals.find(key);
        return found == totals.end() ? Zelk::Statistics::StatisticsEntry{}
                                     : Zelk::Statistics::StatisticsEntry::Of(found->second);
    }
    // Public so that a test can fill in totals directly.
    std::map<std::string, double> totals;
};

// Sets the three fields that these tests vary and leaves the rest of the row at its defaults.
Ecs::Quests::QuestCondition Row(EQuestCondition kind, double demand, const std::string& key = "") {
    Ecs::Quests::QuestCondition row;
    row.Type = kind;
    row.Demand = demand;
    row.Key = key;
    return row;
}

TEST(QuestRequiredConditionsCheckerTest, TheFirstStatisticsOrLevelRowDecides) {
    Statistics statistics;
    // The rows below ask for 5, which just passes, and for 6, which just fails.
    statistics.totals["Kills"] = 5;
    UmpireContext umpire;
    UmpireEntity* player = umpire.CreateEntity();
    player->isPlayer(true);
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    // A level of 3 is met by a demand of 3 and missed by a demand of 4.
    sheet->Level = 3;
    player->AddCharacter(sheet);
    const Ecs::Quests::QuestRequiredConditionsChecker checker{statistics, umpire};

    struct Case {
        const char* what;
        std::vector<Ecs::Quests::QuestCondition> rows;
        bool passed;
        // An index and not a pointer, because the rows are copied into the table; the address is
        // taken from the final copy when it is compared.
        int failed; // index of the failed row; -1 for none
    };
    // The first row of a deciding kind settles the result and the rest are not looked at. In the
    // first case 5 of 5 kills passes, although the level row behind it would fail with 3 against
    // 9. Room and Structure rows are skipped, so the second case fails at index 1, and a list with
    // nothing else passes, as does an empty one.
    const std::vector<Case> cases = {
        {"statistics holds, a later level row does not",
         {Row(EQuestCondition::Statistics, 5, "Kills"), Row(EQuestCondition::PlayerStats, 9)},
         true,
         -1},
        {"a room row is passed over; the level row fails",
         {Row(EQuestCondition::Room, 1, "Room.A"), Row(EQuestCondition::PlayerStats, 4)},
         false,
         1},
        {"statistics below the demand", {Row(EQuestCondition::Statistics, 6, "Kills")}, false, 0},
        {"an unknown counter is 0", {Row(EQuestCondition::Statistics, 1, "Nothing")}, false, 0},
        {"the level reached", {Row(EQuestCondition::PlayerStats, 3)}, true, -1},
        {"no rows", {}, true, -1},
        {"only other kinds", {Row(EQuestCondition::Structure, 2), Row(EQuestCondition::Room, 1)}, true, -1},
    };
    for (const Case& c : cases) {
        const auto [passed, failed] = checker.CheckRequiredConditions(c.rows);
        EXPECT_EQ(passed, c.passed) << c.what;
        // Compares addresses: the checker must return a pointer into the list it was given, not to
        // a copy. This is also why the loop takes each case by reference.
        EXPECT_EQ(failed, c.failed < 0 ? nullptr : &c.rows[static_cast<std::size_t>(c.failed)]) << c.what;
    }

    Ecs::Quests::Quest quest;
    // The inventory row comes first, so it is reached before the Statistics row could settle the
    // check. This overload takes the rows from the quest itself.
    quest.RequiredConditions = {Row(EQuestCondition::Inventory, 1, "Wood"), Row(EQuestCondition::Statistics, 0)};
    try {
        static_cast<void>(checker.CheckRequiredConditions(quest));
        ADD_FAILURE() << "an inventory row is refused";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Need to add inventory to RequiredConditionsChecker!");
    }
}

TEST(QuestRequiredConditionsCheckerTest, ALevelRowFailsWithoutThePlayersCharacter) {
    Support::Analytics::NullStatistics statistics;
    UmpireContext umpire;
    const Ecs::Quests::QuestRequiredConditionsChecker checker{statistics, umpire};
    // A demand of 0 would be met by any level from 0 up, so the failure can only come from the
    // player's character being absent.
    const std::vector<Ecs::Quests::QuestCondition> rows = {Row(EQuestCondition::PlayerStats, 0)};
    EXPECT_FALSE(checker.CheckRequiredConditions(rows).first);
}

} // namespace
