/*
 * Drives the quest factory against a small in-memory database and checks the entities it leaves in
 * a quest context. The fixture owns the context, the rows, the real sub-factories and two
 * post-factories, and the factory it hands out refers to all of them. Requests go in through
 * ForceCreate, which builds at once, or through Create, which only queues until Execute runs. Some
 * tests go around the factory: one feeds condition rows straight to the condition processor, and
 * two run the one-tracked post-factory over entities made by hand. Every check reads the same
 * shared context, by quest id, by condition owner or through a group.
 */
#include "progression/quests/QuestFactory.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestConditionCreateProcessor.h"
#include "progression/quests/QuestPooledList.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::CreateQuestEntry;
using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestCondition;
using Ecs::Quests::QuestId;
using Zelk::Statistics::EValueKey;

QuestId Id(const std::string& text) { return QuestId(text); }

// The icon is derived from the id, so "Q.Full" gets "Icon.Q.Full". Fields not set here keep their
// defaults, which is how a plain row comes to have no claimer, events, rewards or next quests.
Ecs::Quests::Quest Row(const std::string& id, EQuestType type, std::vector<QuestCondition> conditions = {}) {
    Ecs::Quests::Quest row;
    row.Id = Id(id);
    row.Type = type;
    row.Icon = "Icon." + id;
    row.Conditions = std::move(conditions);
    return row;
}

// The demand falls back to 1, and the "out of range" case further down checks for exactly that
// value.
QuestCondition Condition(const std::string& key, EQuestCondition type, double demand = 1) {
    QuestCondition condition;
    condition.Key = key;
    condition.Type = type;
    condition.Demand = demand;
    return condition;
}

// Counts its runs and what the context held then.
struct CountingPostFactory final : Ecs::Quests::IQuestPostFactory {
    explicit CountingPostFactory(QuestContext& context) : _context(context) {}
    void Build() override {
        ++runs;
        // The group is read at the moment of the run, so the number tells whether the quests were
        // already built when the post-factories started. It is overwritten on each run, while the
        // run count adds up.
        questsSeen = static_cast<int>(_context.GetGroup(QuestMatcher::QuestType()).GetEntities().size());
    }
    int runs = 0;
    int questsSeen = 0;
    QuestContext& _context;
};

// The members refer to one another: the sub-factories and post-factories hold the context, and the
// factory holds pointers to them. Each test gets a fresh fixture, so quests, counts and the queue
// never carry over from one test to the next.
class QuestFactoryTest : public ::testing::Test {
protected:
    QuestFactoryTest() {
        // Comes before any entity is made, because the lookups by quest id and by condition owner
        // go through these indices.
        context.InitializeEntityIndices();
        Ecs::Quests::Quest full = Row("Q.Full", EQuestType::Npc,
                                      {Condition("Kill.Walker", EQuestCondition::Statistics, 5),
                                       Condition("Wood", EQuestCondition::Inventory, 3)});
        // This row fills nearly every optional field, so one build can show each of them arriving
        // on the entity. IsAutoComplete is left alone on purpose of contrast: its flag has to stay
        // off.
        full.Claimer = "Ellie";
        full.OnStart = "Ellie.Start";
        full.IsAutoReward = true;
        full.IsDialogueReward = true;
        full.Next = {Id("Q.Plain")};
        full.BlockedLocations = {Plan::LocationId(std::string("Location.City"))};
        // The six ids sit on both sides of the rules that split rewards: an exact name, a longer
        // name that starts with it, a name holding both words, and one that differs only in the
        // case of a letter.
        full.Rewards = {{Zelk::Storekeeper::ItemId(std::string("Wood")), 2},
                        {Zelk::Storekeeper::ItemId(std::string("SoftCurrency")), 50},
                        {Zelk::Storekeeper::ItemId(std::string("Experience")), 30},
                        {Zelk::Storekeeper::ItemId(std::string("ExperienceBook")), 1},
                        {Zelk::Storekeeper::ItemId(std::string("CurrencyExperience")), 4},
                        {Zelk::Storekeeper::ItemId(std::string("currencyless")), 6}};
        database.Quests.push_back(full);
        database.Quests.push_back(Row("Q.Plain", EQuestType::Regular));
        database.Quests.push_back(Row("Q.Regular2", EQuestType::Regular));
        Ecs::Quests::RadioQuest radioRow;
        // Assigning through the base reference replaces just the Quest part of the radio row. Two
        // of the three conditions consume from the inventory, so the test can tell one donate step
        // per quest from one step per consuming condition.
        static_cast<Ecs::Quests::Quest&>(radioRow) = Row("R.Consume", EQuestType::Radio,
                                                         {Condition("Stone", EQuestCondition::Inventory),
                                                          Condition("Stone", EQuestCondition::ConsumeFromInventory, 20),
                                                          Condition("Iron", EQuestCondition::ConsumeFromInventory, 5)});
        database.RadioQuests.push_back(radioRow);
        // The same object is used again. push_back stored a copy of the first row, and this
        // assignment replaces the whole condition list, so R.Kill keeps nothing of R.Consume and
        // has no consuming condition.
        static_cast<Ecs::Quests::Quest&>(radioRow) =
            Row("R.Kill", EQuestType::Radio, {Condition("Kill.Wolf", EQuestCondition::Statistics)});
        database.RadioQuests.push_back(radioRow);
    }

    // Builds the factory on the first call and returns that same one afterwards, so requests
    // queued in one statement are still there for a later Execute. The order of the lists matters:
    // the radio sub-factory follows the conditions one, and the radio test expects its extra step
    // behind the row's own conditions. The counter comes after the one-tracked post-factory.
    Ecs::Quests::QuestFactory& Factory() {
        if (!_factory) {
            _factory.emplace(context, database,
                             std::vector<Ecs::Quests::IQuestSubFactory*>{&conditions, &rewards, &radio},
                             std::vector<Ecs::Quests::IQuestPostFactory*>{&oneTracked, &counting});
        }
        return *_factory;
    }
    // Gives null when no quest has the id; the tests use that to show that a request is still
    // waiting.
    QuestEntity* Of(const std::string& id) { return GetEntityWithQuestId(context, Id(id)); }
    // Copies the index's result into a vector in the order it is walked, so tests can use
    // positions and the last element. A quest without conditions gives an empty vector.
    std::vector<QuestEntity*> ConditionsOf(const std::string& id) {
        std::vector<QuestEntity*> list;
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(context, Id(id))) list.push_back(condition);
        return list;
    }
    // Counts entities that have a quest type. Condition entities live in the same context but are
    // not in this group, so building Q.Full adds one here, not three.
    int QuestCount() { return static_cast<int>(context.GetGroup(QuestMatcher::QuestType()).GetEntities().size()); }

    // Declared first because the members below take a reference to it while they are constructed;
    // it is also the last of them to be destroyed.
    QuestContext context;
    Ecs::Quests::QuestsDatabase database;
    Ecs::Quests::QuestConditionCreateProcessor processor;
    Ecs::Quests::ConditionsQuestSubFactory conditions{context, processor};
    Ecs::Quests::RewardsQuestSubFactory rewards;
    Ecs::Quests::RadioQuestSubFactory radio{context};
    Ecs::Quests::EnsureThatThereOnlyOneTrackedQuestPostFactory oneTracked{context};
    CountingPostFactory counting{context};
    // Stands last so that it is destroyed first, while the context, the database and the listed
    // sub-factories and post-factories it refers to still exist.
    std::optional<Ecs::Quests::QuestFactory> _factory;
};

// No Execute is called here: the quest, its conditions, its rewards and the post-factory run must
// all be finished when ForceCreate returns.
TEST_F(QuestFactoryTest, ForceCreateBuildsTheWholeQuestAtOnce) {
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Full"), true));
    QuestEntity* quest = Of("Q.Full");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(counting.runs, 1);
    // The tracked flag comes from the request's second argument, the other two from the row.
    EXPECT_TRUE(quest->isTracked() && quest->isAutoReward() && quest->isDialogueReward());
    EXPECT_FALSE(quest->isAutoComplete());
    EXPECT_EQ(quest->questClaimer().Value, "Ellie");
    EXPECT_EQ(quest->image().Value, "Icon.Q.Full");
    EXPECT_EQ(quest->startEvent().Value, "Ellie.Start");
    EXPECT_EQ(quest->nextQuest().List, std::vector<QuestId>{Id("Q.Plain")});
    EXPECT_EQ(quest->blockedUpdateLocations().List.size(), 1u);
    // The row is of the Npc kind, and the radio sub-factory is in the list for this build too, so
    // it has to pass such a quest over.
    EXPECT_FALSE(quest->isRadio());

    // Rewards: "Currency" anywhere is a currency, exactly "Experience" is experience, the rest items.
    ASSERT_TRUE(quest->hasExperienceReward());
    EXPECT_EQ(quest->experienceReward().Amount, 30);
    std::vector<std::string> items;
    for (const auto& item : quest->rewards().List) items.push_back(item.Item.Value());
    // "ExperienceBook" is an item because the experience rule wants the whole name, and
    // "currencyless" is one because the search for "Currency" respects case. The items keep the
    // order of the row.
    EXPECT_EQ(items, (std::vector<std::string>{"Wood", "ExperienceBook", "currencyless"}));
    std::vector<std::string> currencies;
    for (const auto& currency : quest->currencyReward().List) currencies.push_back(currency.ItemId.Value());
    // "CurrencyExperience" contains "Currency" and is not exactly "Experience", so it is a
    // currency and adds nothing to the 30 experience above.
    EXPECT_EQ(currencies, (std::vector<std::string>{"SoftCurrency", "CurrencyExperience"}));
    EXPECT_EQ(quest->currencyReward().List[0].Quantity, 50);

    const auto list = ConditionsOf("Q.Full");
    ASSERT_EQ(list.size(), 2u);
    // Positions follow the row: the statistics condition was listed first and the inventory one,
    // with its demand of 3, second.
    EXPECT_EQ(list[0]->key().Value, "Kill.Walker");
    EXPECT_EQ(list[1]->condition().Type, EQuestCondition::Inventory);
    EXPECT_EQ(list[1]->demand().Value, 3);
}

TEST_F(QuestFactoryTest, AQuestWithoutRowsOfItsOwnGetsNoConditionsOrRewards) {
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Plain"), false));
    QuestEntity* quest = Of("Q.Plain");
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(ConditionsOf("Q.Plain").empty());
    // A quest without rewards gets no reward components at all, not components with empty lists,
    // so code that reads them has to ask the has-methods first. The same goes for the start event,
    // the next quests and the blocked locations.
    EXPECT_FALSE(quest->hasRewards() || quest->hasCurrencyReward() || quest->hasExperienceReward());
    EXPECT_FALSE(quest->hasStartEvent() || quest->hasNextQuest() || quest->hasBlockedUpdateLocations());
    EXPECT_FALSE(quest->isTracked());
}

TEST_F(QuestFactoryTest, QueuedRequestsWaitForTheUpdateAndPostFactoriesRunOncePerBatch) {
    Factory().Create(CreateQuestEntry(Id("Q.Plain"), false));
    Factory().Create(CreateQuestEntry(Id("Q.Full"), false));
    // Create has only stored the two requests; no entity may appear before Execute.
    EXPECT_EQ(QuestCount(), 0);
    Factory().Execute();
    EXPECT_EQ(counting.runs, 1);
    // One run that sees two quests: the post-factories start after the whole batch is built, not
    // after each quest. The two conditions of Q.Full do not raise the number.
    EXPECT_EQ(counting.questsSeen, 2);
    // Built in request order.
    std::vector<std::string> order;
    for (QuestEntity* quest : context.GetGroup(QuestMatcher::QuestType()))
        order.push_back(quest->questId().Value.ToString());
    EXPECT_EQ(order, (std::vector<std::string>{"Q.Plain", "Q.Full"}));
    Factory().Execute();
    EXPECT_EQ(counting.runs, 1) << "an empty queue runs nothing";
}

// Starts the next quest from inside a build, as a chained quest does.
struct ChainingSubFactory final : Ecs::Quests::IQuestSubFactory {
    // Set after construction, because the factory needs this sub-factory in its list before it
    // exists itself. It has to point at the factory before Q.Plain is built.
    Ecs::Quests::IQuestFactory* factory = nullptr;
    bool Accepts(QuestEntity&) override { return true; }
    void Build(QuestEntity& quest, const Ecs::Quests::Quest&) override {
        // Only Q.Plain asks for another quest, so the build of Q.Regular2 queues nothing and the
        // chain ends there.
        if (quest.questId().Value == Id("Q.Plain")) factory->Create(CreateQuestEntry(Id("Q.Regular2"), false));
    }
};

TEST_F(QuestFactoryTest, ARequestMadeDuringABuildWaitsForTheNextUpdate) {
    ChainingSubFactory chaining;
    // A factory of its own replaces the fixture's, since the sub-factory list is fixed at
    // construction. It shares the fixture's context, so the lookups below still find what it
    // builds.
    Ecs::Quests::QuestFactory factory{{context, database, {&chaining}, {&counting}}};
    chaining.factory = &factory;
    factory.Create(CreateQuestEntry(Id("Q.Plain"), false));
    factory.Execute();
    EXPECT_NE(Of("Q.Plain"), nullptr);
    // The request was made while Execute was running, and that same Execute must not pick it up.
    EXPECT_EQ(Of("Q.Regular2"), nullptr);
    factory.Execute();
    EXPECT_NE(Of("Q.Regular2"), nullptr);
    // Each Execute built one quest, so each ended with its own post-factory run.
    EXPECT_EQ(counting.runs, 2);
}

TEST_F(QuestFactoryTest, RefusedRequestsBuildNothingAndSayWhy) {
    Platform::LogCapture capture;
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Plain"), false));
    // Taken after the first, accepted quest, so the comparison below counts just what the later
    // requests add.
    const int entities = static_cast<int>(context.GetEntities().size());
    // Asks for the same quest again, this time tracked. A refusal has to leave the existing quest
    // as it was, which is why its tracked flag is checked below.
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Plain"), true));
    Factory().Create(CreateQuestEntry(Id("Q.Missing"), false));
    Factory().Create(CreateQuestEntry(Id("Q.Full"), false));
    // The second Q.Full repeats a request from the same batch: the first one is built, the repeat
    // is refused.
    Factory().Create(CreateQuestEntry(Id("Q.Full"), false));
    Factory().Execute();
    EXPECT_FALSE(Of("Q.Plain")->isTracked());
    // The later requests add three entities: Q.Full and its two conditions. A refused request may
    // not leave a half-made entity behind.
    EXPECT_EQ(static_cast<int>(context.GetEntities().size()), entities + 1 + 2) << "one quest and its two conditions";
    std::vector<std::string> errors;
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error) errors.push_back(line.text);
    // One error per refusal, in the order of the requests: the repeated Q.Plain, the missing row,
    // the repeated Q.Full. A bad request in the queue does not stop the ones after it.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("[QuestFactory]"), std::string::npos);
    EXPECT_NE(errors[0].find("Quest 'Q.Plain' already exists!"), std::string::npos);
    EXPECT_NE(errors[1].find("Quest 'Q.Missing' has no row!"), std::string::npos);
    EXPECT_NE(errors[2].find("Quest 'Q.Full' already exists!"), std::string::npos);
}

TEST_F(QuestFactoryTest, RadioQuestsGetOneHiddenDonateStepWhenTheyConsume) {
    Factory().ForceCreate(CreateQuestEntry(Id("R.Consume"), false));
    Factory().ForceCreate(CreateQuestEntry(Id("R.Kill"), false));
    EXPECT_TRUE(Of("R.Consume")->isRadio());
    // The radio flag goes with the quest's kind, not with consuming: R.Kill has it too, yet keeps
    // only the one condition of its row.
    EXPECT_TRUE(Of("R.Kill")->isRadio());
    EXPECT_EQ(ConditionsOf("R.Kill").size(), 1u);

    const auto list = ConditionsOf("R.Consume");
    // The row's three conditions plus one donate step. With a step for each of the two consuming
    // conditions there would be five.
    ASSERT_EQ(list.size(), 4u);
    QuestEntity& donate = *list.back();
    EXPECT_EQ(donate.key().Value, "Donate");
    // The demand is a fixed 1, not the amounts of 20 and 5 that the consuming conditions ask for.
    EXPECT_EQ(donate.demand().Value, 1);
    EXPECT_EQ(donate.condition().Type, EQuestCondition::DonateResources);
    EXPECT_TRUE(donate.isBaseStep() && donate.isHidden());
    EXPECT_EQ(donate.startValue().Value, 0);
    EXPECT_EQ(donate.destinationAddress().Location, Plan::LocationId(std::string("Location.Base")));
    EXPECT_EQ(donate.destinationAddress().Target, "Station.Radio");
    EXPECT_EQ(donate.destinationAddress().Type, Ecs::Shared::EAddressType::Structure);
}

TEST_F(QuestFactoryTest, ConditionRowsBecomeConditionEntities) {
    // One row to convert and what to expect of it. The check is a plain function pointer, so the
    // lambdas cannot capture and get the entity as their argument. The last field defaults to
    // false, so only kinds that log an error have to spell it out.
    struct Case {
        const char* name;
        QuestCondition row;
        void (*check)(QuestEntity&);
        bool logsUnknownKind = false;
    };
    // Has a location and a target but leaves HasArrow unset. The flag alone decides: without it
    // the entity gets no destination address, however much of the address is filled in.
    QuestCondition arrowOff = Condition("A", EQuestCondition::Structure);
    arrowOff.ArrowLocation = Plan::LocationId(std::string("Location.City"));
    arrowOff.ArrowTarget = "Door";
    QuestCondition arrowOn = arrowOff;
    arrowOn.HasArrow = true;
    arrowOn.ArrowType = Ecs::Shared::EAddressType::Building;
    QuestCondition count = Condition("Kill", EQuestCondition::Statistics);
    count.ValueKey = EValueKey::Count;
    // Differs from the count row in its value key alone, and that is enough to give the entity a
    // start value.
    QuestCondition total = count;
    total.ValueKey = EValueKey::Total;
    QuestCondition full = Condition("Room", EQuestCondition::Room);
    full.AdditionalValue = "Extra";
    full.Localization = "Quest.Room";
    full.IsBaseStep = true;
    full.IsHidden = true;
    full.IsShowReady = true;
    full.UiTargets = {Ecs::Quests::UiTargetName(std::string("Root.Hud.A")),
                      Ecs::Quests::UiTargetName(std::string("Root.B"))};
    full.OnUpdate = "Script.Update";
    full.OnComplete = "Script.Complete";
    const Case cases[] = {
        {"no arrow", arrowOff, [](QuestEntity& c) { EXPECT_FALSE(c.hasDestinationAddress()); }},
        {"arrow", arrowOn,
         [](QuestEntity& c) {
             // An ASSERT inside a lambda returns from the lambda only, so a failure here ends this
             // case's check and the loop goes on to the remaining cases.
             ASSERT_TRUE(c.hasDestinationAddress());
             EXPECT_EQ(c.destinationAddress().Target, "Door");
             EXPECT_EQ(c.destinationAddress().Type, Ecs::Shared::EAddressType::Building);
         }},
        {"statistics count", count,
         [](QuestEntity& c) {
             EXPECT_EQ(c.valueKey().Type, EValueKey::Count);
             EXPECT_FALSE(c.hasStartValue());
         }},
        {"statistics total", total,
         [](QuestEntity& c) {
             EXPECT_EQ(c.valueKey().Type, EValueKey::Total);
             // Only the total key brings a start value, 0 here; the count case above must have
             // none, which is not the same as having zero.
             ASSERT_TRUE(c.hasStartValue());
             EXPECT_EQ(c.startValue().Value, 0);
         }},
        {"every optional part", full,
         [](QuestEntity& c) {
             EXPECT_EQ(c.additionalValue().Value, "Extra");
             EXPECT_EQ(c.localization().Key, "Quest.Room");
             EXPECT_TRUE(c.isBaseStep() && c.isHidden() && c.isShowReady());
             // The component holds the targets as plain strings, in the order of the row.
             EXPECT_EQ(c.uiTargets().Value, (std::vector<std::string>{"Root.Hud.A", "Root.B"}));
             EXPECT_EQ(c.updateEvent().Value, "Script.Update");
             EXPECT_EQ(c.completeEvent().Value, "Script.Complete");
             // All the optional fields are filled, yet a room condition gets no value key; the
             // statistics rows above do.
             EXPECT_FALSE(c.hasValueKey());
         }},
        {"bare row", Condition("B", EQuestCondition::Inventory),
         [](QuestEntity& c) {
             EXPECT_FALSE(c.hasAdditionalValue() || c.hasLocalization() || c.hasUiTargets() || c.hasUpdateEvent() ||
                          c.hasCompleteEvent() || c.hasStartValue());
             EXPECT_FALSE(c.isBaseStep() || c.isHidden() || c.isShowReady());
         }},
        {"interaction", Condition("Talk", EQuestCondition::Interaction),
         [](QuestEntity& c) { EXPECT_EQ(c.key().Value, "Talk"); }, true},
        {"player stats", Condition("Level", EQuestCondition::PlayerStats),
         [](QuestEntity& c) { EXPECT_EQ(c.key().Value, "Level"); }, true},
        {"out of range", Condition("Odd", static_cast<EQuestCondition>(42)),
         [](QuestEntity& c) { EXPECT_EQ(c.demand().Value, 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error count below covers that case's conversion
        // alone.
        Platform::LogCapture capture;
        QuestEntity& entity = *context.CreateEntity();
        // No quest with this id exists. The processor gets just the entity and the row, and the
        // owner is set by its caller.
        entity.AddConditionOwner(Id("Q.Any"));
        processor.CreateCondition(entity, c.row);
        EXPECT_EQ(entity.key().Value, c.row.Key);
        // Value and progress start at 0 for every kind, also for those the processor reports as
        // unknown.
        EXPECT_EQ(entity.value().Value, 0);
        EXPECT_EQ(entity.progress().Value, 0);
        c.check(entity);
        // An unknown kind is reported once but not dropped: the entity still has its key, demand,
        // value and progress. That includes 42, a number cast to the enumeration.
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), c.logsUnknownKind ? 1u : 0u);
        if (c.logsUnknownKind) {
            // Reads the first captured line, so the error also has to be the first thing logged.
            // at() throws if nothing was captured, instead of reading past the end.
            const std::string& line = capture.Lines().at(0).text;
            EXPECT_NE(line.find("[QuestLoader]"), std::string::npos) << line;
            EXPECT_NE(line.find("Unknown condition type '" + ToString(c.row.Type) + "'"), std::string::npos) << line;
        }
    }
}

TEST_F(QuestFactoryTest, ASecondTrackedQuestOfAKindLeavesOneTracked) {
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Plain"), true));
    Factory().ForceCreate(CreateQuestEntry(Id("Q.Regular2"), true));
    // Unequal flags mean exactly one of the two is tracked. The post-factories run after each
    // ForceCreate, so the second run finds both tracked and clears one. A new request for tracking
    // therefore does not take over from a quest that already has it.
    EXPECT_NE(Of("Q.Plain")->isTracked(), Of("Q.Regular2")->isTracked());
    EXPECT_TRUE(Of("Q.Plain")->isTracked()) << "the first in the group's order keeps it";
}

TEST_F(QuestFactoryTest, OneTrackedPerKindLeavesCompleteAndBlueprintQuestsAlone) {
    // Makes bare entities with an id, a kind and the two flags, without the factory, so that no
    // post-factory run happens before all seven exist.
    auto make = [this](const std::string& id, EQuestType type, bool complete = false) {
        QuestEntity& quest = *context.CreateEntity();
        quest.AddQuestId(Id(id));
        quest.AddQuestType(type);
        quest.isTracked(true);
        quest.isComplete(complete);
    };
    // Complete and first in line: if it counted for its kind, Npc.1 would lose its flag as well.
    make("Npc.Done", EQuestType::Npc, true);
    make("Npc.1", EQuestType::Npc);
    make("Npc.2", EQuestType::Npc);
    make("Blueprint.1", EQuestType::Blueprint);
    make("Blueprint.2", EQuestType::Blueprint);
    make("Radio", EQuestType::Radio);
    make("Daily", EQuestType::Daily);
    oneTracked.Build();
    std::vector<std::string> tracked;
    for (const char* id : {"Npc.Done", "Npc.1", "Npc.2", "Blueprint.1", "Blueprint.2", "Radio", "Daily"})
        if (Of(id)->isTracked()) tracked.push_back(id);
    // Of the seven only Npc.2 is missing. Npc.1 takes the Npc place, both blueprints stay because
    // their kind is not limited, and the radio and daily quests are the only ones of theirs.
    EXPECT_EQ(tracked, (std::vector<std::string>{"Npc.Done", "Npc.1", "Blueprint.1", "Blueprint.2", "Radio", "Daily"}));
    // Its kinds are forgotten between runs: the survivor stays tracked.
    oneTracked.Build();
    EXPECT_TRUE(Of("Npc.1")->isTracked());
}

// A listener that throws while the walk clears a flag: the list goes back to its pool and the
// kinds seen are forgotten, so the next run judges afresh.
TEST_F(QuestFactoryTest, OneTrackedCleansUpWhenAnExceptionPasses) {
    // Two quests of one kind, so the walk has to clear exactly one flag, and that is what sets off
    // the listener below.
    for (const char* id : {"Npc.1", "Npc.2"}) {
        QuestEntity& quest = *context.CreateEntity();
        quest.AddQuestId(Id(id));
        quest.AddQuestType(EQuestType::Npc);
        quest.isTracked(true);
    }
    bool failing = true;
    auto& group = context.GetGroup(QuestMatcher::Tracked());
    // Clearing the flag takes the entity out of the tracked group, which calls this listener in
    // the middle of the walk. It captures the switch by reference, so turning that off stops the
    // throwing without unsubscribing.
    auto token = group.OnEntityRemoved.Subscribe([&failing](auto&, auto*, int, auto*) {
        if (failing) throw std::runtime_error("listener failed");
    });
    const std::size_t pooled = Ecs::Quests::QuestPooledList::PooledCount();
    EXPECT_THROW(oneTracked.Build(), std::runtime_error);
    // A run borrows one list and gives it back even when an exception passes. With 3 lists pooled
    // the count stays 3; with an empty pool a new list is made and then kept, so 0 becomes 1.
    EXPECT_EQ(Ecs::Quests::QuestPooledList::PooledCount(), pooled + (pooled == 0 ? 1 : 0));
    failing = false;
    oneTracked.Build();
    // If the kinds seen had survived the exception, Npc would already count as taken and this run
    // would clear Npc.1 too.
    EXPECT_TRUE(Of("Npc.1")->isTracked());
    EXPECT_FALSE(Of("Npc.2")->isTracked());
    (void)group.OnEntityRemoved.Unsubscribe(token);
}

} // namespace
