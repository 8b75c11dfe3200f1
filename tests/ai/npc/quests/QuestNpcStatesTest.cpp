/*
 * Checks how a quest giver's NPC record, the creatures that carry its NPC id and their actions
 * follow the state of its quests. World wires real contexts, providers and a processor to six
 * reactive systems; a test changes entities, calls Frame() to run the systems in a fixed order,
 * then reads the record or the creature. Some tests call the processor, the completion command or
 * the action code directly, to pin down one step without the frame around it. Since state builds
 * up in the contexts, the tests build their own World, and the ones that loop over states or
 * set-ups build one per case.
 */
#include "ai/npc/quests/QuestNpcStates.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/LogSink.h"
#include "progression/quests/QuestContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Games::EGameOperate;
using Ecs::Npc::ENpcState;
using Ecs::Npc::NpcId;
using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestContextExtensions;
using Ecs::Quests::QuestId;

// Only Ann gets a start state row. Bob is left out on purpose of the table, so a refresh that
// finds no open quest gives Talk for Ann and None for Bob.
Ecs::Npc::NpcDatabase::Tables Tables() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcStartStateData ann;
    ann.Id = NpcId("Ann");
    ann.State = ENpcState::Talk;
    tables.StartStates.push_back(ann);
    return tables;
}

// A small NPC and quest world with two givers, Ann and Bob. Both records start at None, so another
// value later means that something wrote it.
struct World {
    World() {
        Ecs::Npc::NpcContextExtensions::Create(contexts.npc(), NpcId("Ann")).AddNpcState(ENpcState::None);
        Ecs::Npc::NpcContextExtensions::Create(contexts.npc(), NpcId("Bob")).AddNpcState(ENpcState::None);
    }

    // The giver is a plain string that is matched with an NPC id. It need not have a record: one
    // test names "Ghost" to reach the error path.
    QuestEntity& Quest(const std::string& id, const std::string& giver, EQuestType type = EQuestType::Npc) {
        return QuestContextExtensions::CreateQuest(*contexts.quest().CreateEntity(), QuestId(id), "icon", type, giver);
    }
    // Adds one open condition. This is what keeps a quest in progress: a quest without conditions
    // counts as done from its first frame.
    QuestEntity& Condition(QuestEntity& quest) {
        return QuestContextExtensions::CreateCondition(contexts.quest(), quest, "key", 1, EQuestCondition::Statistics);
    }
    // The name joins kind and instance, so Creature("Ann", 2) is called "Ann2" while its NPC id
    // stays "Ann". Several creatures can therefore share one giver record. No Operate component is
    // added here.
    GameEntity& Creature(const std::string& id, std::int32_t instance) {
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(InstanceId(instance));
        creature.AddName(id + std::to_string(instance));
        creature.AddNpc(NpcId(id));
        return creature;
    }
    // The lookup result is dereferenced unchecked, so ask only for ids that have a record.
    ENpcState State(const char* id) { return GetEntityWithNpcId(contexts.npc(), NpcId(id))->npcState().Value; }
    // Operate is a set of bits, so Quest is tested with a mask and other bits don't disturb the
    // answer. A creature with no Operate component counts as not having the bit.
    bool QuestBit(const GameEntity& creature) {
        return creature.hasOperate() &&
               (static_cast<std::int32_t>(creature.operate().Type) & static_cast<std::int32_t>(EGameOperate::Quest));
    }
    // One frame is one Execute of each system in list order. Changes made between two calls are
    // seen together, so a test that needs an intermediate state noticed must call this in between.
    void Frame() {
        for (Platform::Ecs::IReactiveSystem* system : systems) system->Execute();
    }

    ::Contexts contexts;
    // Members are initialised in the order they are declared: the contexts come first, then the
    // providers over them, the database, the processor and last the systems that take these.
    // Moving one above something it is built from would hand it an object not yet constructed.
    Ecs::Npc::NpcContextProvider records{contexts};
    Ecs::Quests::QuestContextProvider quests{contexts};
    Ecs::Npc::NpcDatabase database{Tables()};
    Ecs::Npc::UpdateQuestClaimerStateProcessor processor{{database}, records, quests};
    Ecs::Npc::SetQuestDoneStateOnConditionSystem onCondition{quests, processor};
    Ecs::Npc::SetQuestDoneStateSystem done{quests, processor};
    Ecs::Npc::SetQuestInProgressStateSystem inProgress{quests, processor};
    Ecs::Npc::NpcChangeActionByQuestCompleteSystem byComplete{{contexts.game()}, quests};
    Ecs::Npc::SetStateIfCreateQuestSystem onCreate{{contexts.game()}, quests};
    Ecs::Npc::NpcChangeActionSystem onNpc{contexts.game(), quests};
    // This order is the order of execution in Frame(). The list points at members of this same
    // object, so a copied World would still run the systems of the one it was copied from.
    std::vector<Platform::Ecs::IReactiveSystem*> systems{&onCondition, &done,     &inProgress,
                                                         &byComplete,  &onCreate, &onNpc};
};

// Each set-up leaves its last change pending; the loop then runs one closing frame and compares
// Ann's state.
TEST(QuestNpcStates, AGiversStateFollowsItsQuests) {
    const struct {
        const char* name;
        void (*setUp)(World&);
        ENpcState expected;
    } cases[] = {
        {"in progress", [](World& w) { w.Condition(w.Quest("Q1", "Ann")); }, ENpcState::QuestInProgress},
        {"in progress plus ready",
         [](World& w) {
             w.Condition(w.Quest("Q1", "Ann"));
             w.Condition(w.Quest("Q2", "Ann"));
             w.Frame();
             // Q1 is still in progress here, so the expected QuestDone shows that one ready quest
             // outranks an open one of the same giver.
             GetEntityWithQuestId(w.contexts.quest(), QuestId("Q2"))->isReadyToComplete(true);
         },
         ENpcState::QuestDone},
        {"ready taken back",
         [](World& w) {
             w.Condition(w.Quest("Q1", "Ann"));
             w.Frame();
             GetEntityWithQuestId(w.contexts.quest(), QuestId("Q1"))->isReadyToComplete(true);
             // This frame lets the ready flag take effect before it is withdrawn. Without it the
             // flag would go up and down inside one frame and the way back from QuestDone would
             // not be tried.
             w.Frame();
             GetEntityWithQuestId(w.contexts.quest(), QuestId("Q1"))->isReadyToComplete(false);
         },
         ENpcState::QuestInProgress},
        {"no conditions", [](World& w) { w.Quest("Q1", "Ann"); }, ENpcState::QuestDone},
        {"failed but live",
         [](World& w) {
             w.Condition(w.Quest("Q1", "Ann"));
             w.Frame();
             GetEntityWithQuestId(w.contexts.quest(), QuestId("Q1"))->isFail(true);
             // The refresh is called by hand after the fail flag is set. A failed quest that still
             // exists and isn't complete goes on counting as in progress.
             w.processor.Refresh(*GetEntityWithQuestId(w.contexts.quest(), QuestId("Q1")));
         },
         ENpcState::QuestInProgress},
        {"condition completed",
         [](World& w) {
             QuestEntity& condition = w.Condition(w.Quest("Q1", "Ann"));
             w.Frame();
             // Completing the only condition is enough; the set-up doesn't touch the quest's own
             // ready flag.
             condition.isComplete(true);
         },
         ENpcState::QuestDone},
        {"last one completed falls back to the start state",
         [](World& w) {
             QuestEntity& quest = w.Quest("Q1", "Ann");
             w.Condition(quest);
             w.Frame();
             quest.isComplete(true);
             // Completion goes through the command, applied by hand. With Q1 complete Ann has no
             // open quest left, so the refresh takes her row from the start table, which is Talk.
             Ecs::Npc::QuestCompleteUpdateNpcStateCommand command(w.processor);
             // A failed ASSERT leaves only this lambda, not the test: the loop would still run its
             // frame and its checks for the case.
             ASSERT_TRUE(command.Accept(quest));
             command.Apply(quest);
         },
         ENpcState::Talk},
        {"a radio condition refreshes nothing",
         [](World& w) {
             QuestEntity& quest = w.Quest("R1", "Ann", EQuestType::Radio);
             QuestEntity& condition = w.Condition(quest);
             w.Frame();
             // None is telling here: a refresh of Ann would have left either a quest state or her
             // start state Talk, so an unchanged None means that no refresh took place.
             condition.isComplete(true);
         },
         ENpcState::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        c.setUp(world);
        world.Frame();
        EXPECT_EQ(world.State("Ann"), c.expected);
        // Bob gives none of these quests, so his record must stay as it was made whatever happens
        // to Ann's.
        EXPECT_EQ(world.State("Bob"), ENpcState::None);
    }
}

TEST(QuestNpcStates, TheStartStateOrNoneWhenTheDatabaseHasNone) {
    World world;
    QuestEntity& quest = world.Quest("Q1", "Bob");
    quest.isComplete(true);
    // The record is moved away from None first. Otherwise the expected None could be the value it
    // was created with and would not prove that Refresh wrote it.
    GetEntityWithNpcId(world.contexts.npc(), NpcId("Bob"))->ReplaceNpcState(ENpcState::QuestDone);
    world.processor.Refresh(quest);
    EXPECT_EQ(world.State("Bob"), ENpcState::None);
}

// A giver without a record is reported and skipped; the other quests of the frame still count.
TEST(QuestNpcStates, AGiverWithoutARecordIsReportedAndSkipped) {
    World world;
    QuestEntity& ghost = world.Quest("G1", "Ghost");
    // Refresh throws each time it is called for this quest, so the first call can check the type
    // and the second the text, which names the giver and then the quest.
    EXPECT_THROW(world.processor.Refresh(ghost), Platform::Exception);
    try {
        world.processor.Refresh(ghost);
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Попытка обновить стейт несуществующего квестгивера: Ghost по квесту: G1");
    }
    world.Quest("Q1", "Ann");
    // The capture starts after the direct calls, so the single error counted below comes from the
    // frame. There the exception is turned into a log line and Ann's quest is still handled.
    Platform::LogCapture log;
    world.Frame();
    EXPECT_EQ(world.State("Ann"), ENpcState::QuestDone);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST(QuestNpcStates, TheQuestBitFollowsCreationAndCompletion) {
    World world;
    GameEntity& first = world.Creature("Ann", 1);
    // Two creatures of one kind: the bit has to reach both through the shared NPC id, and Bob's
    // creature has to stay without it.
    GameEntity& second = world.Creature("Ann", 2);
    GameEntity& other = world.Creature("Bob", 3);
    world.Frame();
    EXPECT_FALSE(world.QuestBit(first));

    QuestEntity& q1 = world.Quest("Q1", "Ann");
    // Q2 stays open to the end of the test, which makes the checks after Q1's completion depend on
    // that one change.
    world.Quest("Q2", "Ann");
    world.Frame();
    EXPECT_TRUE(world.QuestBit(first));
    EXPECT_TRUE(world.QuestBit(second));
    EXPECT_FALSE(world.QuestBit(other));

    // Completing one clears the bit while the other is still open.
    q1.isComplete(true);
    world.Frame();
    EXPECT_FALSE(world.QuestBit(first));
    EXPECT_FALSE(world.QuestBit(second));

    // A creature made while a completed quest entity exists gets the bit.
    GameEntity& later = world.Creature("Ann", 4);
    world.Frame();
    EXPECT_TRUE(world.QuestBit(later));
}

// Only Accept is called, so no record changes. A quest needs both a suitable kind and a giver: the
// last row has the Npc kind and is refused for its giver alone.
TEST(QuestNpcStates, TheCommandAcceptsGiverQuestsOfNpcAndIncidentKinds) {
    World world;
    Ecs::Npc::QuestCompleteUpdateNpcStateCommand command(world.processor);
    const struct {
        EQuestType type;
        const char* giver;
        bool accepted;
    } cases[] = {{EQuestType::Npc, "Ann", true},
                 {EQuestType::Incident, "Ann", true},
                 {EQuestType::Regular, "Ann", false},
                 {EQuestType::Radio, "Ann", false},
                 {EQuestType::Npc, "", false}};
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives the ids C0 to C4, since the five quests live together in one world.
        QuestEntity& quest = world.Quest("C" + std::to_string(n++), c.giver, c.type);
        EXPECT_EQ(command.Accept(quest), c.accepted) << static_cast<int>(c.type) << c.giver;
    }
}

TEST(QuestNpcStates, ActionsAreShownAndDecoratedByTheGiversState) {
    // One row per giver state. QuestInProgress is the one whose action is active while its icon
    // isn't visible.
    const struct {
        ENpcState state;
        bool inactive, active, hideBackground, visibleIcon;
        const char* icon;
    } cases[] = {
        {ENpcState::None, true, false, false, true, ""},
        {ENpcState::Talk, false, true, false, true, ""},
        {ENpcState::QuestAvailable, false, true, true, true, "ActionIcon.QuestAvailable"},
        {ENpcState::QuestInProgress, false, true, true, false, "ActionIcon.QuestInProgress"},
        {ENpcState::QuestDone, false, true, true, true, "ActionIcon.QuestDone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        World world;
        NpcEntity& record = *GetEntityWithNpcId(world.contexts.npc(), NpcId("Ann"));
        record.ReplaceNpcState(c.state);
        GameEntity& creature = world.Creature("Ann", 1);
        ActionsEntity& action = *world.contexts.actions().CreateEntity();
        ActionsEntity& refused = *world.contexts.actions().CreateEntity();
        // Asks for the Quest bit, which a creature fresh from Creature() doesn't have, so this
        // action must stay inactive even in states that activate the other one.
        refused.AddOperateAtGame(EGameOperate::Quest, EGameOperate::None);
        Ecs::Npc::NpcContextExtensions::ProcessActionsForNpc(record, creature, {&action, &refused});
        // Stops the test if the component is missing, because the next check reads it.
        ASSERT_TRUE(action.hasActionVisibility());
        EXPECT_EQ((static_cast<std::int32_t>(action.actionVisibility().Type) &
                   static_cast<std::int32_t>(Ecs::Structures::EActionVisibility::Inactive)) != 0,
                  c.inactive);
        EXPECT_EQ(action.isActive(), c.active);
        EXPECT_FALSE(refused.isActive()); // the creature lacks the Quest bit the action asks for
        EXPECT_EQ(action.isHideBackgroundIcon(), c.hideBackground);
        EXPECT_EQ(action.isVisibleActionIcon(), c.visibleIcon);
        // The icon id is read only when its component exists; otherwise an empty string takes its
        // place in the comparison.
        EXPECT_EQ(action.hasNoBackgroundIconId() ? action.noBackgroundIconId().Id : std::string(), c.icon);
    }
}

// The giver's actions are processed when its state changes, when actions are added to its creature
// and when the creature's scene object is linked.
TEST(QuestNpcStates, ActionSystemsProcessTheGiversActions) {
    World world;
    // These three systems aren't part of World::systems, so the frame lambda below runs them
    // itself.
    Ecs::Npc::NpcActionsVisibilitySystem onState{{world.contexts.game(), world.contexts.actions()}, world.records};
    Ecs::Npc::NpcActionsAddedProcessNpcSystem onAction{{world.contexts.actions(), world.contexts.game()},
                                                       world.records};
    Ecs::Npc::NpcBehaviourAddedProcessSystem onBehaviour{
        {world.contexts.actions()}, world.contexts.game(), world.records};
    // The world's systems go first: a giver state they write is then picked up by the action
    // systems in the same frame, as the Q1 step below expects.
    const auto frame = [&] {
        world.Frame();
        onState.Execute();
        onAction.Execute();
        onBehaviour.Execute();
    };
    GameEntity& ann = world.Creature("Ann", 1);
    ann.ReplaceName("Ann");
    GameEntity& stranger = world.Creature("Stranger", 2);
    frame();

    // Parent and target are both the creature's instance id, and the owner type says that this id
    // belongs to the game context.
    const auto talk = [&](GameEntity& creature) -> ActionsEntity& {
        ActionsEntity& action = *world.contexts.actions().CreateEntity();
        action.AddOwnerType(Ecs::Structures::EOwnerType::Game);
        action.AddParent(creature.id().Value);
        action.AddActionTarget(creature.id().Value);
        action.AddAction(Plan::EActionType{});
        return action;
    };
    ActionsEntity& annTalk = talk(ann);
    ActionsEntity& strangerTalk = talk(stranger);
    frame();
    EXPECT_TRUE(annTalk.hasActionVisibility()); // added: processed with state None
    EXPECT_FALSE(annTalk.isActive());
    EXPECT_FALSE(strangerTalk.hasActionVisibility()); // no record: left alone

    // Without conditions the quest is done at once, so a single frame carries the change from
    // quest to record to action.
    world.Quest("Q1", "Ann");
    frame();
    EXPECT_EQ(world.State("Ann"), ENpcState::QuestDone);
    EXPECT_TRUE(annTalk.isActive());
    EXPECT_EQ(annTalk.noBackgroundIconId().Id, "ActionIcon.QuestDone");

    // Switched off by hand while the giver's state stays the same, so only the newly linked
    // behaviour can account for the action being active again.
    annTalk.isActive(false);
    ann.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    frame();
    EXPECT_TRUE(annTalk.isActive());
}

} // namespace
