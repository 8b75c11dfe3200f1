// The Incident, Raid, ScenarioFsm and ScenarioFsmState contexts: their component tables, indices,
// unique helpers and the components' texts.

#include "ecs/Incident/IncidentComponentsLookup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Raid/RaidComponentsLookup.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Raid/RaidMatcher.h"
#include "ecs/ScenarioFsm/ScenarioFsmComponentsLookup.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateComponentsLookup.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateMatcher.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::IncidentId;
using Ecs::Raids::RaidId;

// ---- component tables ----------------------------------------------------------------------

struct Column {
    // Short component name, without the namespace and the Component suffix that the type beside it
    // carries.
    const char* name;
    // A reference is enough here, since the object that typeid yields lives until the program
    // ends. It also makes a row copyable but not assignable, so the tables are built in one go and
    // stay const.
    const std::type_info& type;
};

// Row position is the component's index, so the order matters as much as the content: Conditions
// is 0, Point is 22 and Active is 36. Rows are grouped by the namespace of the type, which is why
// Location (30, Ecs::Maps) stands far from Locations (15, Ecs::Incidents). A component inserted in
// the middle shifts the index of the ones after it.
const std::vector<Column> kIncident = {
    {"Conditions", typeid(Ecs::Incidents::ConditionsComponent)},
    {"ConvoyAliveEnemies", typeid(Ecs::Incidents::ConvoyAliveEnemiesComponent)},
    {"ConvoyLocationVisited", typeid(Ecs::Incidents::ConvoyLocationVisitedComponent)},
    {"Cooldown", typeid(Ecs::Incidents::CooldownComponent)},
    {"CurrentIncident", typeid(Ecs::Incidents::CurrentIncidentComponent)},
    {"DefaultPreset", typeid(Ecs::Incidents::DefaultPresetComponent)},
    {"Droppable", typeid(Ecs::Incidents::DroppableComponent)},
    {"EnemyLevelMultiplier", typeid(Ecs::Incidents::EnemyLevelMultiplierComponent)},
    {"IncidentDialogue", typeid(Ecs::Incidents::IncidentDialogueComponent)},
    {"IncidentId", typeid(Ecs::Incidents::IncidentIdComponent)},
    {"IncidentResult", typeid(Ecs::Incidents::IncidentResultComponent)},
    {"IncidentResultType", typeid(Ecs::Incidents::IncidentResultTypeComponent)},
    {"IncidentSettings", typeid(Ecs::Incidents::IncidentSettingsComponent)},
    {"IncidentState", typeid(Ecs::Incidents::IncidentStateComponent)},
    {"IncidentType", typeid(Ecs::Incidents::IncidentTypeComponent)},
    {"Locations", typeid(Ecs::Incidents::LocationsComponent)},
    {"MutantAttackEnemiesKilled", typeid(Ecs::Incidents::MutantAttackEnemiesKilledComponent)},
    {"MutantAttackGroups", typeid(Ecs::Incidents::MutantAttackGroupsComponent)},
    {"NextIncident", typeid(Ecs::Incidents::NextIncidentComponent)},
    {"OnFailedIncident", typeid(Ecs::Incidents::OnFailedIncidentComponent)},
    {"OnSuccessIncident", typeid(Ecs::Incidents::OnSuccessIncidentComponent)},
    {"Phase", typeid(Ecs::Incidents::PhaseComponent)},
    {"Point", typeid(Ecs::Incidents::PointComponent)},
    {"PointId", typeid(Ecs::Incidents::PointIdComponent)},
    {"Preset", typeid(Ecs::Incidents::PresetComponent)},
    {"Quest", typeid(Ecs::Incidents::QuestComponent)},
    {"Quests", typeid(Ecs::Incidents::QuestsComponent)},
    {"QuestSelectedIndex", typeid(Ecs::Incidents::QuestSelectedIndexComponent)},
    {"StartIncidentActivated", typeid(Ecs::Incidents::StartIncidentActivatedComponent)},
    {"StartTime", typeid(Ecs::Incidents::StartTimeComponent)},
    {"Location", typeid(Ecs::Maps::LocationComponent)},
    {"Name", typeid(Ecs::NameComponent)},
    {"Duration", typeid(Ecs::Structures::DurationComponent)},
    {"IconId", typeid(Ecs::Structures::IconIdComponent)},
    {"Npc", typeid(Ecs::Structures::NpcComponent)},
    {"Timestamp", typeid(Ecs::Structures::TimestampComponent)},
    {"Active", typeid(Ecs::Views::ActiveComponent)},
};

// Preset here is the Ecs::Maps type, while the incident table's Preset is the Ecs::Incidents one;
// the type column tells the two apart where the name can't. The Duderos row stands before the
// DeferredMessage row, so sorting this list by namespace would move StationId from 0 to 1 and fail
// the comparison.
const std::vector<Column> kRaid = {
    {"StationId", typeid(Ecs::Duderos::StationIdComponent)},
    {"Current", typeid(Ecs::DeferredMessage::CurrentComponent)},
    {"Location", typeid(Ecs::Maps::LocationComponent)},
    {"Preset", typeid(Ecs::Maps::PresetComponent)},
    {"Complete", typeid(Ecs::Quests::CompleteComponent)},
    {"Rewards", typeid(Ecs::Quests::RewardsComponent)},
    {"Cost", typeid(Ecs::Raids::CostComponent)},
    {"CurrentRaid", typeid(Ecs::Raids::CurrentRaidComponent)},
    {"Danger", typeid(Ecs::Raids::DangerComponent)},
    {"Difficult", typeid(Ecs::Raids::DifficultComponent)},
    {"EnemyPower", typeid(Ecs::Raids::EnemyPowerComponent)},
    {"HostName", typeid(Ecs::Raids::HostNameComponent)},
    {"LevelsRange", typeid(Ecs::Raids::LevelsRangeComponent)},
    {"Monsters", typeid(Ecs::Raids::MonstersComponent)},
    {"Raid", typeid(Ecs::Raids::RaidComponent)},
    {"RaidQueue", typeid(Ecs::Raids::RaidQueueComponent)},
    {"Tools", typeid(Ecs::Raids::ToolsComponent)},
    {"IconId", typeid(Ecs::Structures::IconIdComponent)},
    {"Timestamp", typeid(Ecs::Structures::TimestampComponent)},
};

// Several types also occur in the state table below, at other positions: Destroyed is 11 here and
// 6 there, Id is 13 and 7, Parent is 24 and 13. An index taken from one lookup therefore can't be
// used on an entity of the other context.
const std::vector<Column> kScenarioFsm = {
    {"CurrentState", typeid(Ecs::Fsm::CurrentStateComponent)},
    {"FsmBlueprint", typeid(Ecs::Fsm::FsmBlueprintComponent)},
    {"FsmDebug", typeid(Ecs::Fsm::FsmDebugComponent)},
    {"FsmObserved", typeid(Ecs::Fsm::FsmObservedComponent)},
    {"FsmStartTime", typeid(Ecs::Fsm::FsmStartTimeComponent)},
    {"FsmTransitionConditionsDebug", typeid(Ecs::Fsm::FsmTransitionConditionsDebugComponent)},
    {"FsmVariables", typeid(Ecs::Fsm::FsmVariablesComponent)},
    {"HeadFsm", typeid(Ecs::Fsm::HeadFsmComponent)},
    {"PreviousState", typeid(Ecs::Fsm::PreviousStateComponent)},
    {"TransitionChangedAt", typeid(Ecs::Fsm::TransitionChangedAtComponent)},
    {"TransitionTriggers", typeid(Ecs::Fsm::TransitionTriggersComponent)},
    {"Destroyed", typeid(Ecs::Games::DestroyedComponent)},
    {"Target", typeid(Ecs::Handlers::TargetComponent)},
    {"Id", typeid(Ecs::IdComponent)},
    {"ActiveState", typeid(Ecs::Scenario::ActiveStateComponent)},
    {"DisableArrowsInActiveState", typeid(Ecs::Scenario::DisableArrowsInActiveStateComponent)},
    {"OneTimeScenario", typeid(Ecs::Scenario::OneTimeScenarioComponent)},
    {"ScenarioBlackboard", typeid(Ecs::Scenario::ScenarioBlackboardComponent)},
    {"ScenarioComplete", typeid(Ecs::Scenario::ScenarioCompleteComponent)},
    {"ScenarioId", typeid(Ecs::Scenario::ScenarioIdComponent)},
    {"ScenarioRequiredItems", typeid(Ecs::Scenario::ScenarioRequiredItemsComponent)},
    {"ScenarioType", typeid(Ecs::Scenario::ScenarioTypeComponent)},
    {"SelectedInventoryItem", typeid(Ecs::Scenario::SelectedInventoryItemComponent)},
    {"TimelineNotification", typeid(Ecs::Scenario::TimelineNotificationComponent)},
    {"Parent", typeid(Ecs::Structures::ParentComponent)},
    {"Active", typeid(Ecs::Views::ActiveComponent)},
};

// Fifteen rows, indices 0 to 14. FsmId, StateId and Id are three separate components, at 0, 2 and
// 7. The tests below tie a state to its brain through Parent at 13, not through FsmId.
const std::vector<Column> kScenarioFsmState = {
    {"FsmId", typeid(Ecs::Fsm::FsmIdComponent)},
    {"StateCooldown", typeid(Ecs::Fsm::StateCooldownComponent)},
    {"StateId", typeid(Ecs::Fsm::StateIdComponent)},
    {"StateName", typeid(Ecs::Fsm::StateNameComponent)},
    {"TransitionChangedAt", typeid(Ecs::Fsm::TransitionChangedAtComponent)},
    {"BehaviourTree", typeid(Ecs::Games::BehaviourTreeComponent)},
    {"Destroyed", typeid(Ecs::Games::DestroyedComponent)},
    {"Id", typeid(Ecs::IdComponent)},
    {"PointAt", typeid(Ecs::Scenario::PointAtComponent)},
    {"ScenarioFsmStateBlueprint", typeid(Ecs::Scenario::ScenarioFsmStateBlueprintComponent)},
    {"ScenarioFsmTransitions", typeid(Ecs::Scenario::ScenarioFsmTransitionsComponent)},
    {"ScenarioFsmTriggerTransitions", typeid(Ecs::Scenario::ScenarioFsmTriggerTransitionsComponent)},
    {"ScenarioStateImplementation", typeid(Ecs::Scenario::ScenarioStateImplementationComponent)},
    {"Parent", typeid(Ecs::Structures::ParentComponent)},
    {"Active", typeid(Ecs::Views::ActiveComponent)},
};

// Walks table and lookup side by side and compares both columns. A failed ASSERT leaves this
// helper but not the calling test, so the tables after it are still compared.
void ExpectTable(const std::vector<Column>& table, const std::vector<std::string>& names,
                 const std::vector<const std::type_info*>& types) {
    // Both sizes are settled before the loop, because names[i] and types[i] are read without a
    // bounds check and a shorter lookup would be read past its end.
    ASSERT_EQ(names.size(), table.size());
    ASSERT_EQ(types.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Puts the row index into the failure text, so two swapped components show up as two
        // failing positions.
        SCOPED_TRACE(i);
        // names[i] is a std::string, so this compares characters and not the address of the
        // literal.
        EXPECT_EQ(names[i], table[i].name);
        // The objects are compared, not the pointers: the language doesn't promise that two typeid
        // expressions for one type refer to the same type_info object. The name is added to the
        // message because a type_info has no readable print of its own.
        EXPECT_EQ(*types[i], table[i].type) << types[i]->name();
    }
}

TEST(IncidentRaidScenarioContexts, LookupsFollowTheTables) {
    {
        // ExpectTable reports failures at its own lines, which are the same for the four contexts;
        // this trace names the one being compared. The braces end the trace before the next
        // context starts.
        SCOPED_TRACE("Incident");
        ExpectTable(kIncident, IncidentComponentsLookup::componentNames(), IncidentComponentsLookup::componentTypes());
    }
    {
        SCOPED_TRACE("Raid");
        ExpectTable(kRaid, RaidComponentsLookup::componentNames(), RaidComponentsLookup::componentTypes());
    }
    {
        SCOPED_TRACE("ScenarioFsm");
        ExpectTable(kScenarioFsm, ScenarioFsmComponentsLookup::componentNames(),
                    ScenarioFsmComponentsLookup::componentTypes());
    }
    {
        SCOPED_TRACE("ScenarioFsmState");
        ExpectTable(kScenarioFsmState, ScenarioFsmStateComponentsLookup::componentNames(),
                    ScenarioFsmStateComponentsLookup::componentTypes());
    }
    // The tables are matched against the two vectors, so the constants need a check of their own.
    // When a component is added, its table row and the number here have to change together.
    EXPECT_EQ(IncidentComponentsLookup::TotalComponents, 37);
    EXPECT_EQ(RaidComponentsLookup::TotalComponents, 19);
    EXPECT_EQ(ScenarioFsmComponentsLookup::TotalComponents, 26);
    EXPECT_EQ(ScenarioFsmStateComponentsLookup::TotalComponents, 15);
}

// A context has its name from construction on: none of the four gets its indices initialised here.
TEST(IncidentRaidScenarioContexts, ContextsCarryTheirNames) {
    IncidentContext incident;
    RaidContext raid;
    ScenarioFsmContext brains;
    ScenarioFsmStateContext states;
    EXPECT_EQ(incident.contextInfo().name, "Incident");
    EXPECT_EQ(raid.contextInfo().name, "Raid");
    EXPECT_EQ(brains.contextInfo().name, "ScenarioFsm");
    EXPECT_EQ(states.contextInfo().name, "ScenarioFsmState");
}

// The shared-component interfaces the entity classes offer.
static_assert(std::is_base_of_v<Ecs::Views::IActiveEntity, IncidentEntity>);
// Checked while compiling, so an entity class that loses one of these bases stops the build before
// a test can run. Code written against such an interface, rather than against IncidentEntity,
// relies on that base.
static_assert(std::is_base_of_v<Ecs::Structures::IDurationEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IIconIdEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::Maps::ILocationEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::INpcEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::ITimestampEntity, IncidentEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::ICompleteEntity, RaidEntity>);
static_assert(std::is_base_of_v<Ecs::DeferredMessage::ICurrentEntity, RaidEntity>);
// This interface goes with the Ecs::Maps preset in the raid table. The incident's Preset is a
// different component from Ecs::Incidents, so it has no such line above.
static_assert(std::is_base_of_v<Ecs::Maps::IPresetEntity, RaidEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::IRewardsEntity, RaidEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IStationIdEntity, RaidEntity>);
// is_base_of_v also holds for a private base, so these lines prove the inheritance but not that
// the entity converts to the interface.
static_assert(std::is_base_of_v<Ecs::Fsm::ICurrentStateEntity, ScenarioFsmEntity>);
static_assert(std::is_base_of_v<Ecs::Fsm::IFsmTransitionConditionsDebugEntity, ScenarioFsmEntity>);
static_assert(std::is_base_of_v<Ecs::Fsm::ITransitionTriggersEntity, ScenarioFsmEntity>);
static_assert(std::is_base_of_v<Ecs::Handlers::ITargetEntity, ScenarioFsmEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IParentEntity, ScenarioFsmEntity>);
// FsmId and StateId occur in the state table and in none of the other three, so their interfaces
// are asked of this entity class alone.
static_assert(std::is_base_of_v<Ecs::Fsm::IStateIdEntity, ScenarioFsmStateEntity>);
static_assert(std::is_base_of_v<Ecs::Games::IBehaviourTreeEntity, ScenarioFsmStateEntity>);
static_assert(std::is_base_of_v<Ecs::Fsm::IFsmIdEntity, ScenarioFsmStateEntity>);

// ---- indices --------------------------------------------------------------------------------

struct Incidents : ::testing::Test {
    // The look-ups used below answer from the indices, so these are set up before a test body can
    // create an entity. GoogleTest builds a new fixture per test, which gives each test its own
    // empty context.
    Incidents() { context.InitializeEntityIndices(); }

    // Takes id and name from the same text, so one string finds the entity through two separate
    // indices. The returned reference is good for as long as the entity isn't destroyed.
    IncidentEntity& Make(const std::string& id) {
        IncidentEntity& incident = *context.CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddName(id);
        return incident;
    }

    IncidentContext context;
};

// Runs one entity through four replacements and asks for five states after each of them. That
// catches an entry left behind under the old state as well as one missing under the new.
TEST_F(Incidents, AStateIndexFollowsTheCurrentStateOnly) {
    IncidentEntity& nest = Make("Incident.Nest");
    // The first value is the previous state, the second the current one. The entity starts under
    // Started, and the first step must take it out of there.
    nest.AddIncidentState(EIncidentState::None, EIncidentState::Started);
    struct Step {
        // Same order as the arguments of ReplaceIncidentState. Swapping the two would still
        // compile, as both have one type.
        EIncidentState previous, current;
    };
    // The last step ends in None, which is indexed like the other states and isn't treated as
    // having no state.
    const Step steps[] = {{EIncidentState::Started, EIncidentState::InProgress},
                          // Only the previous state changes: the entity stays where it is.
                          {EIncidentState::Success, EIncidentState::InProgress},
                          {EIncidentState::InProgress, EIncidentState::Cooldown},
                          {EIncidentState::Cooldown, EIncidentState::None}};
    for (const Step& step : steps) {
        nest.ReplaceIncidentState(step.previous, step.current);
        // Success is the previous state in the second step and the current one in none, so its
        // count has to be 0 all the way through.
        for (EIncidentState state : {EIncidentState::None, EIncidentState::Started, EIncidentState::InProgress,
                                     EIncidentState::Success, EIncidentState::Cooldown}) {
            // Names the step's current state first and the state asked for second.
            SCOPED_TRACE(Ecs::Incidents::ToString(step.current) + " " + Ecs::Incidents::ToString(state));
            const auto& found = GetEntitiesWithIncidentState(context, state);
            // One match for the step's current state and none for the other four. After {Success,
            // InProgress}, InProgress gives 1 and Success gives 0.
            EXPECT_EQ(found.Count(), state == step.current ? 1 : 0);
        }
    }
}

TEST_F(Incidents, NameAndIdFindTheSameEntity) {
    IncidentEntity& nest = Make("Incident.Nest");
    // A second entity makes the look-up choose. With the nest alone, a look-up that ignored its
    // key would pass the next two checks.
    Make("Incident.Convoy");
    EXPECT_EQ(GetEntityWithIncidentId(context, IncidentId("Incident.Nest")), &nest);
    EXPECT_EQ(GetEntityWithName(context, "Incident.Nest"), &nest);
    // A key that no entity holds gives null rather than an exception, so callers have to test the
    // pointer.
    EXPECT_EQ(GetEntityWithIncidentId(context, IncidentId("Incident.Other")), nullptr);
    EXPECT_EQ(GetEntityWithName(context, "Incident.Other"), nullptr);
}

TEST_F(Incidents, TheCurrentIncidentIsReadWithoutMakingOne) {
    Make("Incident.Nest");
    // No incident carries the flag yet, so the getter gives null. The count of 1 below shows that
    // neither getter made an entity in order to answer.
    EXPECT_EQ(context.currentIncidentEntity(), nullptr);
    EXPECT_FALSE(context.isCurrentIncident());
    EXPECT_EQ(context.count(), 1);

    IncidentEntity& convoy = Make("Incident.Convoy");
    // The flag is set on the entity itself, so clearing it again takes off the component and
    // leaves the entity: the count stays 2. The context's setter of the same name destroys the
    // entity instead.
    convoy.isCurrentIncident(true);
    EXPECT_EQ(context.currentIncidentEntity(), &convoy);
    convoy.isCurrentIncident(false);
    EXPECT_EQ(context.currentIncidentEntity(), nullptr);
    EXPECT_EQ(context.count(), 2);
}

// The generated context setter makes a bare flagged entity and destroys whichever carries the flag.
TEST_F(Incidents, TheContextSetterMakesAndDestroysABareEntity) {
    context.isCurrentIncident(true);
    // The second call finds the flag already up and adds no further entity.
    context.isCurrentIncident(true);
    EXPECT_EQ(context.count(), 1);
    IncidentEntity* bare = context.currentIncidentEntity();
    // ASSERT rather than EXPECT, because the next check goes through the pointer.
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->hasIncidentId());
    // The entity is gone after this call, so bare mustn't be used from here on.
    context.isCurrentIncident(false);
    EXPECT_EQ(context.count(), 0);
}

struct Raids : ::testing::Test {
    // Set up before Entry() adds raids and locations, the two keys the tests look up.
    Raids() { context.InitializeEntityIndices(); }

    // Makes a new entity on each call, without looking for one with the same raid. Two calls with
    // "Raid.Farm" give two entities under one raid id, so the raid look-up gives a set where the
    // look-up by incident id gives one pointer.
    RaidEntity& Entry(const std::string& raid, const std::string& location) {
        RaidEntity& entry = *context.CreateEntity();
        entry.AddRaid(RaidId(raid));
        entry.AddLocation(Plan::LocationId(location));
        return entry;
    }

    RaidContext context;
};

TEST_F(Raids, EntriesOfOneRaidShareItsId) {
    RaidEntity& first = Entry("Raid.Farm", "Location.Farm.1");
    RaidEntity& second = Entry("Raid.Farm", "Location.Farm.2");
    Entry("Raid.Port", "Location.Port");
    const auto& farm = GetEntitiesWithRaid(context, RaidId("Raid.Farm"));
    // Both farm entries and not the port one: they are grouped by raid id, and their different
    // locations play no part.
    EXPECT_EQ(farm.Count(), 2);
    EXPECT_TRUE(farm.Contains(&first));
    EXPECT_TRUE(farm.Contains(&second));
    EXPECT_EQ(GetEntitiesWithLocation(context, Plan::LocationId("Location.Port")).Count(), 1);
    // An unknown raid gives an empty set, not null, so Count() can be called on the result
    // directly.
    EXPECT_EQ(GetEntitiesWithRaid(context, RaidId("Raid.None")).Count(), 0);
}

TEST_F(Raids, TheContextCurrentSetterMakesOneAndDestroysTheFlaggedEntity) {
    context.isCurrent(true);
    context.isCurrent(true);
    EXPECT_EQ(context.count(), 1);
    // This test first asks for the group after the entity got its flag, yet the entity is counted:
    // a new group takes in the entities that match already.
    EXPECT_EQ(context.GetGroup(RaidMatcher::Current()).count(), 1);

    // An entry flagged by hand is destroyed whole, its completion and rewards with it.
    context.isCurrent(false);
    // The bare entity from the first half went with the call above, so this entry can take the
    // flag without a second carrier in the context.
    RaidEntity& entry = Entry("Raid.Farm", "Location.Farm");
    entry.isComplete(true);
    entry.AddRewards({});
    entry.isCurrent(true);
    // The context finds the flagged entity even though the flag was set on the entry and not
    // through the context.
    EXPECT_EQ(context.currentEntity(), &entry);
    context.isCurrent(false);
    EXPECT_EQ(context.count(), 0);
    // Groups and index have to let go of the destroyed entity too. A leftover in one of them would
    // hand out an entity that is no longer in the context.
    EXPECT_EQ(context.GetGroup(RaidMatcher::Complete()).count(), 0);
    EXPECT_EQ(context.GetGroup(RaidMatcher::Rewards()).count(), 0);
    EXPECT_EQ(GetEntitiesWithRaid(context, RaidId("Raid.Farm")).Count(), 0);
}

TEST_F(Raids, TheQueueIsReplacedOrSetOnce) {
    // No queue exists yet, so Replace makes the entity as well as the component.
    context.ReplaceRaidQueue({RaidId("Raid.Farm")});
    ASSERT_TRUE(context.hasRaidQueue());
    // Kept to show that the second Replace changes the component on this same entity, rather than
    // destroying it and making another.
    RaidEntity* queue = context.raidQueueEntity();
    context.ReplaceRaidQueue({RaidId("Raid.Farm"), RaidId("Raid.Port")});
    EXPECT_EQ(context.raidQueueEntity(), queue);
    EXPECT_EQ(context.raidQueue().List.size(), 2u);

    try {
        // Set insists that there is no queue yet, where Replace accepts both cases. With the
        // two-raid queue in place it has to throw.
        context.SetRaidQueue({});
        // Reached when nothing was thrown. ADD_FAILURE records the failure and lets the test go
        // on, so the checks after the try block still run.
        ADD_FAILURE() << "a second queue was set";
    } catch (const Platform::Exception& error) {
        // Message and hint are separate parts of the exception, both compared to the letter,
        // including the line break after "RaidQueue!" and the full component name.
        EXPECT_EQ(error.Message(),
                  "Could not set RaidQueue!\nRaid already has an entity with Ecs.Raids.RaidQueueComponent!");
        EXPECT_EQ(error.Hint(), "You should check if the context already has a raidQueueEntity before setting it or "
                                "use context.ReplaceRaidQueue().");
    }
    // Still two raids: the refused call didn't put its empty list in place of the old one.
    EXPECT_EQ(context.raidQueue().List.size(), 2u);
    // The queue's entity is destroyed along with the component, so the context ends empty.
    context.RemoveRaidQueue();
    EXPECT_FALSE(context.hasRaidQueue());
    EXPECT_EQ(context.count(), 0);
}

struct Scenarios : ::testing::Test {
    Scenarios() {
        // Brains and their states live in two contexts, and each has indices of its own to set up.
        brains.InitializeEntityIndices();
        states.InitializeEntityIndices();
    }

    ScenarioFsmEntity& Brain(int id) {
        ScenarioFsmEntity& brain = *brains.CreateEntity();
        brain.AddId(InstanceId(id));
        // The component is present from the start, with an empty value, so a brain holds two
        // components before a test adds its own.
        brain.AddTransitionTriggers({});
        return brain;
    }
    // The parent is stored as a plain id, and nothing here looks for a brain that has it:
    // State(10, 1) belongs to Brain(1) because both hold the number 1.
    ScenarioFsmStateEntity& State(int id, int parent) {
        ScenarioFsmStateEntity& state = *states.CreateEntity();
        state.AddId(InstanceId(id));
        state.AddParent(InstanceId(parent));
        return state;
    }

    ScenarioFsmContext brains;
    ScenarioFsmStateContext states;
};

TEST_F(Scenarios, ABrainsStatesAreFoundUntilDestroyed) {
    Brain(1);
    Brain(2);
    State(10, 1);
    State(11, 1);
    State(20, 2);
    EXPECT_EQ(GetEntitiesWithParent(states, InstanceId(1)).Count(), 2);
    // Copied into a vector first, because Destroy() takes the state out of the very set that the
    // look-up gives. Walking that set while it shrinks would break the iteration.
    const std::vector<ScenarioFsmStateEntity*> ended = GetEntitiesWithParent(states, InstanceId(1)).ToVector();
    for (ScenarioFsmStateEntity* state : ended) state->Destroy();
    EXPECT_EQ(GetEntitiesWithParent(states, InstanceId(1)).Count(), 0);
    // State 20 hangs on brain 2, so the loop over brain 1's states must leave it alone.
    EXPECT_EQ(GetEntitiesWithParent(states, InstanceId(2)).Count(), 1);
    // The id index drops a destroyed entity as well, not just the parent index.
    EXPECT_EQ(GetEntityWithId(states, InstanceId(10)), nullptr);
}

TEST_F(Scenarios, IdLookUpsMissUnknownIds) {
    ScenarioFsmEntity& brain = Brain(1);
    brain.AddScenarioType(Ecs::Scenario::EScenarioType::SituationalTutorial);
    EXPECT_EQ(GetEntityWithId(brains, InstanceId(1)), &brain);
    EXPECT_EQ(GetEntityWithId(brains, InstanceId(2)), nullptr);
    // The type index gives a set, since several brains may share a type; a type that no brain has
    // gives an empty one.
    EXPECT_EQ(GetEntitiesWithScenarioType(brains, Ecs::Scenario::EScenarioType::SituationalTutorial).Count(), 1);
    EXPECT_EQ(GetEntitiesWithScenarioType(brains, Ecs::Scenario::EScenarioType::PlayerBot).Count(), 0);
    // The brain's own id is 1, but it has no target component, so asking for target 1 finds
    // nothing.
    EXPECT_EQ(GetEntitiesWithTarget(brains, InstanceId(1)).Count(), 0);
}

// Counts every component event of one entity.
class EventCount {
public:
    // The handlers capture this, so the counter must stay at one address while it is subscribed.
    // Components the entity got earlier aren't counted.
    explicit EventCount(Platform::Ecs::Entity& entity) : _entity(entity) {
        // The returned token is what Unsubscribe needs later. The handler ignores its arguments,
        // as the number of events is enough.
        _added = entity.OnComponentAdded().Subscribe(
            [this](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++count; });
        _removed = entity.OnComponentRemoved().Subscribe(
            [this](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++count; });
    }
    // Without this the entity would keep handlers whose this points at a dead counter. The entity
    // must outlive the counter; in the tests below the counters are locals and go before the
    // contexts that hold the entities.
    ~EventCount() {
        _entity.OnComponentAdded().Unsubscribe(_added);
        _entity.OnComponentRemoved().Unsubscribe(_removed);
    }
    // A copy would unsubscribe the same two tokens a second time, while the handlers went on
    // counting into the first object. With these declared, the compiler adds no move operations
    // either.
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    // Additions and removals share this number: one component added and then removed gives 2.
    int count = 0;

private:
    Platform::Ecs::Entity& _entity;
    std::uint64_t _added = 0;
    std::uint64_t _removed = 0;
};

TEST_F(Scenarios, FlagsSetToTheirValueRaiseNothing) {
    ScenarioFsmEntity& brain = Brain(1);
    ScenarioFsmStateEntity& state = State(10, 1);
    // The fixture has no incident context, so this one is local. It is declared ahead of the
    // counters and so outlives them. Its indices stay uninitialised, as the test makes no look-up.
    IncidentContext incidents;
    IncidentEntity& incident = *incidents.CreateEntity();
    // Made after the entities are filled, so the id, parent and triggers that Brain() and State()
    // add don't count.
    EventCount brainEvents(brain);
    EventCount stateEvents(state);
    EventCount incidentEvents(incident);

    brain.isHeadFsm(false);
    state.isDestroyed(false);
    incident.isPoint(false);
    // One sum is enough: counts can't go below 0, so a total of 0 means that none of the three
    // raised an event.
    EXPECT_EQ(brainEvents.count + stateEvents.count + incidentEvents.count, 0);

    // The first call adds the component and raises one event; the second finds it there and raises
    // none. The counters still stand at 0, so each must end at 1.
    brain.isHeadFsm(true);
    brain.isHeadFsm(true);
    state.isDestroyed(true);
    state.isDestroyed(true);
    incident.isPoint(true);
    incident.isPoint(true);
    EXPECT_EQ(brainEvents.count, 1);
    EXPECT_EQ(stateEvents.count, 1);
    EXPECT_EQ(incidentEvents.count, 1);
}

TEST_F(Scenarios, TryRemoveOfAnAbsentComponentChangesNothing) {
    ScenarioFsmEntity& brain = Brain(1);
    EventCount events(brain);
    // False means that there was nothing to remove. The absence is reported through the result,
    // not by an exception, and no event goes out.
    EXPECT_FALSE(brain.TryRemoveScenarioRequiredItems());
    EXPECT_EQ(events.count, 0);
    brain.AddScenarioRequiredItems({Zelk::Storekeeper::ItemId("Item.Axe")});
    EXPECT_TRUE(brain.TryRemoveScenarioRequiredItems());
    EXPECT_FALSE(brain.hasScenarioRequiredItems());
}

// The blackboard keeps its names in the order they were written.
TEST_F(Scenarios, TheBlackboardKeepsItsWritingOrder) {
    ScenarioFsmEntity& brain = Brain(1);
    Platform::InsertionOrderedMap<std::string, Ecs::Fsm::BlackboardValue> board;
    board.Set("Zeta", true);
    board.Set("Alpha", std::string("Bot.1"));
    board.Set("Mid", 2.5f);
    // Writing Zeta again leaves it in its first place instead of moving it to the end, so the
    // names come out as Zeta, Alpha, Mid.
    board.Set("Zeta", false);
    brain.AddScenarioBlackboard(board);
    std::vector<std::string> names;
    // Collects the names alone, since the check is about order. A sorted map would give Alpha,
    // Mid, Zeta.
    for (const auto& [name, value] : brain.scenarioBlackboard().Dictionary.Entries()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
}

// ---- texts ----------------------------------------------------------------------------------

TEST(IncidentRaidScenarioContexts, ComponentsPrintTheirTexts) {
    IncidentContext incidents;
    RaidContext raids;
    ScenarioFsmContext brains;
    ScenarioFsmStateContext states;
    IncidentEntity& incident = *incidents.CreateEntity();
    RaidEntity& raid = *raids.CreateEntity();
    ScenarioFsmEntity& brain = *brains.CreateEntity();
    ScenarioFsmStateEntity& state = *states.CreateEntity();
    // A second state entity, because one entity holds a single StateId and both a short and a long
    // number are to be printed.
    ScenarioFsmStateEntity& wide = *states.CreateEntity();

    incident.AddDefaultPreset("Calm");
    incident.AddIncidentDialogue("Trader", "Start", "End");
    incident.AddIncidentId(IncidentId("Incident.Nest"));
    // Previous state Started, current state Cooldown: the text shows the current one.
    incident.AddIncidentState(EIncidentState::Started, EIncidentState::Cooldown);
    incident.AddIncidentType(Ecs::Incidents::EIncidentType::MutantAttack);
    incident.AddNextIncident(IncidentId("Incident.Next"));
    incident.AddOnFailedIncident({});
    incident.AddPhase(0);
    // Flags carry no value and are switched on by a bool setter. The rows below fetch their
    // components by index through GetComponent.
    incident.isPoint(true);
    incident.AddPointId("Point.Well");
    incident.AddPreset("Burning");
    incident.AddQuest(Ecs::Quests::QuestId("Quest.Nest"));
    incident.AddStartTime(1700000000);
    incident.AddLocation(Plan::LocationId("Location.Farm"));
    incident.AddName("Incident.Nest");
    incident.AddIconId("Nest");
    incident.AddNpc(Ecs::Npc::NpcId("Npc.Trader"));
    incident.isActive(true);
    // The 5 doesn't show in the text, which is the bare word Cooldown. The raid's preset does the
    // same: "Camp" goes in and "Preset" comes out, unlike the incident's Preset[Burning].
    incident.AddCooldown(5);
    raid.AddLevelsRange(0.8f, 1.5f);
    raid.AddRaidQueue({});
    raid.AddTools({});
    raid.AddDifficult(Ecs::Raids::ERaidDifficult::Nightmare);
    raid.AddCurrentRaid(2);
    raid.AddPreset("Camp");
    raid.isCurrent(true);
    brain.AddScenarioComplete(true);
    brain.AddScenarioType(Ecs::Scenario::EScenarioType::PlayerBot);
    brain.isDisableArrowsInActiveState(true);
    brain.AddParent(InstanceId(12));
    state.AddPointAt("Root.Hud.Map");
    state.AddScenarioFsmTransitions({});
    state.AddStateId(7);
    // The 7 above is padded to three digits, 007. This one is longer than that and is printed in
    // full.
    wide.AddStateId(1234);

    // Each row holds a function rather than a finished text, so ToString runs inside the loop,
    // under the row's trace. The lambdas capture the local entities by reference, which works
    // because the rows are used up in this same scope.
    const std::vector<std::pair<std::function<std::string()>, std::string>> rows = {
        {[&] { return incident.defaultPreset().ToString({}); }, "DefaultPreset[Calm]"},
        {[&] { return incident.incidentDialogue().ToString({}); }, "StartDialogue[Trader - Start/End]"},
        {[&] { return incident.incidentId().ToString({}); }, "IncidentId[Incident.Nest]"},
        {[&] { return incident.incidentState().ToString({}); }, "IncidentState[Cooldown]"},
        {[&] { return incident.incidentType().ToString({}); }, "IncidentType[MutantAttack]"},
        {[&] { return incident.nextIncident().ToString({}); }, "NextIncident[Incident.Next]"},
        {[&] { return incident.phase().ToString({}); }, "Phase[0]"},
        {[&] { return incident.GetComponent(IncidentComponentsLookup::Point)->ToString({}); }, "IsPoint"},
        {[&] { return incident.pointId().ToString({}); }, "Point[Point.Well]"},
        {[&] { return incident.preset().ToString({}); }, "Preset[Burning]"},
        {[&] { return incident.quest().ToString({}); }, "Quest[Quest.Nest]"},
        {[&] { return incident.startTime().ToString({}); }, "StartTime[1700000000]"},
        {[&] { return incident.location().ToString({}); }, "Location[Location.Farm]"},
        {[&] { return incident.name().ToString({}); }, "Incident.Nest"},
        {[&] { return incident.iconId().ToString({}); }, "Icon[Nest]"},
        {[&] { return incident.npc().ToString({}); }, "NpcId[Npc.Trader]"},
        {[&] { return incident.GetComponent(IncidentComponentsLookup::Active)->ToString({}); }, "IsActive"},
        {[&] { return incident.cooldown().ToString({}); }, "Cooldown"},
        {[&] { return raid.levelsRange().ToString({}); }, "LevelsRange[0.8,1.5]"},
        {[&] { return raid.raidQueue().ToString({}); }, "RaidQueue"},
        {[&] { return raid.tools().ToString({}); }, "Tool"},
        {[&] { return raid.difficult().ToString({}); }, "Difficult[Nightmare]"},
        {[&] { return raid.currentRaid().ToString({}); }, "CurrentRaid[2]"},
        {[&] { return raid.preset().ToString({}); }, "Preset"},
        {[&] { return raid.GetComponent(RaidComponentsLookup::Current)->ToString({}); }, "Current"},
        {[&] { return brain.scenarioComplete().ToString({}); }, "ScenarioComplete:[True]"},
        {[&] { return brain.scenarioType().ToString({}); }, "ScenarioType:[PlayerBot]"},
        {[&] { return brain.GetComponent(ScenarioFsmComponentsLookup::DisableArrowsInActiveState)->ToString({}); },
         "IsDisableArrowsInActiveState"},
        {[&] { return brain.parent().ToString({}); }, "#12"},
        {[&] { return state.pointAt().ToString({}); }, "PointAt[Root.Hud.Map]"},
        {[&] { return state.scenarioFsmTransitions().ToString({}); }, "FsmTransitions"},
        {[&] { return state.stateId().ToString({}); }, "007"},
        {[&] { return wide.stateId().ToString({}); }, "1234"},
    };
    for (const auto& [text, expected] : rows) {
        // The expected text doubles as the row's label in a failure.
        SCOPED_TRACE(expected);
        EXPECT_EQ(text(), expected);
    }
}

} // namespace
