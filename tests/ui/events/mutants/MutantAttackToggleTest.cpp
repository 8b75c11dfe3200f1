/*
 * Checks the switch that puts a base into attack mode and back, and the arrival handler that
 * decides whether to resume that mode. Each test builds its own MutantAttackWorld, changes a few
 * entities, calls Toggle or OnLocationLoaded, and reads the outcome from flags, HUD entries or
 * queued messages. The toggle tests cover structures, characters behind actions, the building
 * entry and the dog separately. The arrival tests run a table of incident states and then a set of
 * incidents lost by time, using the building entry's visibility as the sign that the toggle was
 * switched on.
 */
#include "MutantAttackWorld.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "world/structures/keys/EOwnerType.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <map>

namespace MutantAttackToggleTest {
namespace {

using namespace MutantAttackTests;
using Ecs::Games::EGameOperate;
using Ecs::Shared::EHudOrganizerButton;
using Ecs::Structures::EStructureType;

// The lookup result is used unchecked, so the organizer must hold a Building entry. The world's
// constructor sets one; a test that replaces the whole set without it must not call this.
bool BuildingVisible(MutantAttackWorld& world) {
    return world.organizer.Buttons.Value().Find(EHudOrganizerButton::Building)->Visible;
}

TEST(MutantAttackToggleTest, ItSaysOnceMadeThatItsDependencyIsToBeSortedOut) {
    // The capture has to exist before the world does: the toggle is a member of the world and
    // writes its line while being constructed.
    Platform::LogCapture log;
    MutantAttackWorld world;
    // An assert rather than an expect, because the next line indexes the first entry. The exact
    // count also shows that nothing else in the world logs during construction.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("[MutantAttackToggle] Разобраться с зависимостью на него"), std::string::npos);
}

TEST(MutantAttackToggleTest, OnlyTheStructuresAnAttackMayWreckAreBlocked) {
    const struct {
        EStructureType type;
        bool suitable;
    } cases[] = {{EStructureType::Dummy, true},    {EStructureType::Item, true},      {EStructureType::Container, true},
                 {EStructureType::Station, true},  {EStructureType::Barricade, true}, {EStructureType::Resource, true},
                 {EStructureType::Door, false},    {EStructureType::Exit, false},     {EStructureType::Trigger, false},
                 {EStructureType::Building, false}};
    MutantAttackWorld world;
    std::vector<StructureEntity*> structures;
    for (const auto& c : cases) {
        StructureEntity& structure = *world.contexts.structure().CreateEntity();
        structure.AddStructure(c.type);
        // An unsuitable structure blocked for another reason keeps its flag either way.
        if (!c.suitable) structure.isIncidentBlocked(true);
        structures.push_back(&structure);
    }
    // An entity in the structure context with no structure component, which the toggle has to pass
    // over without reading a type.
    StructureEntity& bare = *world.contexts.structure().CreateEntity();

    // On comes before off so that the second pass has flags to clear. Starting with off would find
    // the suitable structures unblocked already and prove nothing about clearing.
    for (bool attack : {true, false}) {
        world.toggle.Toggle(attack);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::to_string(static_cast<int>(cases[i].type)) + (attack ? " on" : " off"));
            // A Container reads true after the first pass and false after the second. A Door was
            // blocked beforehand and has to read true both times; the off pass is the one that
            // shows the toggle does not clear it.
            EXPECT_EQ(structures[i]->isIncidentBlocked(), cases[i].suitable ? attack : true);
        }
        EXPECT_FALSE(bare.isIncidentBlocked());
    }
}

TEST(MutantAttackToggleTest, EachCharacterBehindTheGameActionsSwitchesBothIncidentBitsKeepingTheOthers) {
    MutantAttackWorld world;
    GameContext& game = world.contexts.game();
    GameEntity& trader = *game.CreateEntity();
    trader.AddId(InstanceId(1));
    // The starting value is 259 and shares no bit with 32 or 64, the two bits the toggle handles,
    // so any loss or leftover shows in the sums below.
    trader.AddOperate(static_cast<EGameOperate>(1 | 2 | 256));
    // The guard starts without an Operate component, so switching on has to supply one as well as
    // set the bits.
    GameEntity& guard = *game.CreateEntity();
    guard.AddId(InstanceId(2));
    GameEntity& bystander = *game.CreateEntity();
    bystander.AddId(InstanceId(3));
    auto action = [&](Ecs::Structures::EOwnerType owner, std::int32_t target) {
        ActionsEntity& entity = *world.contexts.actions().CreateEntity();
        entity.AddOwnerType(owner);
        entity.AddActionTarget(InstanceId(target));
    };
    // Two actions on the trader: switched on once stays on, switched off once stays off.
    action(Ecs::Structures::EOwnerType::Game, 1);
    action(Ecs::Structures::EOwnerType::Game, 1);
    action(Ecs::Structures::EOwnerType::Game, 2);
    // No character has id 9. The toggle has to skip an action whose target cannot be found and
    // still finish the rest.
    action(Ecs::Structures::EOwnerType::Game, 9);
    // The bystander's id is a target here, but the owner type is Structure, so the character must
    // not be touched. Matching on the target id alone would give it flags.
    action(Ecs::Structures::EOwnerType::Structure, 3);

    // Each switch replaces the flags once, whatever their value: two would tell their listeners twice.
    std::map<const Platform::Ecs::Entity*, int> switches;
    auto& operated = game.GetGroup(GameMatcher::Operate());
    const auto token = operated.OnEntityUpdated.Subscribe(
        [&](auto&, const Platform::Ecs::Entity* entity, int, auto*, auto*) { ++switches[entity]; });

    world.toggle.Toggle(true);
    // Comparing the whole map checks three things at once: the trader counts one update despite
    // its two actions, the guard counts one although it began without flags, and the bystander is
    // absent.
    EXPECT_EQ(switches, (std::map<const Platform::Ecs::Entity*, int>{{&trader, 1}, {&guard, 1}}));
    // The listener goes before the second toggle, so the count covers switching on alone.
    operated.OnEntityUpdated.Unsubscribe(token);
    // 259 with 32 and 64 added is 355. Both bits are set together and the earlier ones survive.
    EXPECT_EQ(static_cast<int>(trader.operate().Type), 1 | 2 | 256 | 32 | 64);
    EXPECT_EQ(static_cast<int>(guard.operate().Type), 32 | 64);
    EXPECT_FALSE(bystander.hasOperate());

    world.toggle.Toggle(false);
    EXPECT_EQ(static_cast<int>(trader.operate().Type), 1 | 2 | 256);
    // Switching off leaves the guard with an Operate component of value 0 instead of removing it,
    // so it does not return to exactly the state it started in.
    EXPECT_EQ(static_cast<int>(guard.operate().Type), 0);
    EXPECT_FALSE(bystander.hasOperate());
}

TEST(MutantAttackToggleTest, TheBuildingEntryChangesWithoutTellingThePanel) {
    MutantAttackWorld world;
    int fired = 0;
    // The address of the counter serves as the delegate's owner. Since the count is still 0 after
    // two toggles, neither subscribing with false nor toggling calls the listener.
    world.organizer.Buttons.Subscribe(Dudero::Delegate<void(const Ui::Hud::OrganizerButtonElements&)>::Of(
                                          &fired, [&fired](const Ui::Hud::OrganizerButtonElements&) { ++fired; }),
                                      false);

    world.toggle.Toggle(true);
    EXPECT_FALSE(BuildingVisible(world));
    // The neighbouring entry shows that the toggle hides Building by itself, not the whole set.
    EXPECT_TRUE(world.organizer.Buttons.Value().Find(EHudOrganizerButton::Inventory)->Visible);
    world.toggle.Toggle(false);
    EXPECT_TRUE(BuildingVisible(world));
    EXPECT_EQ(fired, 0);

    // The next time the panel shows, it gets the entry as the toggle left it.
    world.toggle.Toggle(true);
    world.organizer.Buttons.Fire();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(BuildingVisible(world));
}

TEST(MutantAttackToggleTest, WithoutABuildingButtonTheOtherEntriesStayAsTheyAre) {
    MutantAttackWorld world;
    // This set replaces the one from the world's constructor, so both Inventory and Building are
    // gone and Shop is the single entry.
    Ui::Hud::OrganizerButtonElements buttons;
    buttons.Set(EHudOrganizerButton::Shop, {});
    world.organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
    world.toggle.Toggle(true);
    // The count has to stay at 1: the toggle must not insert a Building entry in order to hide it.
    EXPECT_EQ(world.organizer.Buttons.Value().Count(), 1u);
    EXPECT_TRUE(world.organizer.Buttons.Value().Find(EHudOrganizerButton::Shop)->Visible);
}

TEST(MutantAttackToggleTest, TheDogAtTheBaseHelpsAndThenStaysAndADogElsewhereIsLeftAlone) {
    {
        MutantAttackWorld world;
        // AddDog starts the dog in state Other, which neither direction of the toggle sets here,
        // so Follow and Stay below can come from the toggle alone.
        NpcEntity& dog = world.AddDog(Base);
        world.toggle.Toggle(true);
        EXPECT_EQ(dog.npcState().Value, Ecs::Npc::ENpcState::Follow);
        EXPECT_EQ(dog.petStateDuringMutantAttack().Value, Ecs::Npc::EPetStateDuringMutantAttack::Helps);
        world.toggle.Toggle(false);
        EXPECT_EQ(dog.npcState().Value, Ecs::Npc::ENpcState::Stay);
        // After the attack the component remains with the value Default; it is not removed. Code
        // that asks whether the dog has the component gets yes from the first attack on.
        EXPECT_EQ(dog.petStateDuringMutantAttack().Value, Ecs::Npc::EPetStateDuringMutantAttack::Default);
    }
    // Each direction gets a fresh world, so switching off is checked on a dog that no earlier
    // toggle has seen.
    for (bool attack : {true, false}) {
        MutantAttackWorld world;
        NpcEntity& dog = world.AddDog("Location.City");
        world.toggle.Toggle(attack);
        EXPECT_EQ(dog.npcState().Value, Ecs::Npc::ENpcState::Other);
        EXPECT_FALSE(dog.hasPetStateDuringMutantAttack());
    }
    // No dog at all: the rest of the toggle still runs.
    MutantAttackWorld world;
    world.toggle.Toggle(true);
    // The hidden building entry is the evidence that a missing dog did not end the toggle early.
    EXPECT_FALSE(BuildingVisible(world));
}

// --- Arrival at the base ---

enum class Quest { Open, ReadyToComplete, Complete, Missing, None };

// One arrival: the state the incident and its quest are put in, then what the handler has to leave
// behind. An empty message list means nothing may be queued.
struct Arrival {
    const char* name;
    bool current;
    EIncidentType type;
    EIncidentState state;
    // Whether the incident already carries its attack groups, which separates an attack still
    // approaching from one being defended.
    bool groups;
    Quest quest;
    std::vector<Message> messages;
    // Whether the toggle has to be on after the arrival.
    bool attackMode;
};

TEST(MutantAttackLocationLoadHandlerTest, EachArrivalQueuesItsOneMessageOrResumesTheDefence) {
    const std::string id = AttackId;
    // Read as a chain of decisions: a current MutantAttack in progress without groups queues
    // Defense. With groups the quest decides: open resumes attack mode with no message, while
    // ready, complete or gone queues Win. An incident that names no quest gets neither. The other
    // rows fall through to the time check.
    const Arrival cases[] = {
        {"no current incident",
         false,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::Open,
         {},
         false},
        {"approaching",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         false,
         Quest::Open,
         {{id, EMutantAttackState::Defense, EMutantAttackFailedDue::None}},
         false},
        {"defending without a quest",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::None,
         {},
         false},
        {"defending, quest open",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::Open,
         {},
         true},
        {"defending, quest ready",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::ReadyToComplete,
         {{id, EMutantAttackState::Win, EMutantAttackFailedDue::None}},
         false},
        {"defending, quest complete",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::Complete,
         {{id, EMutantAttackState::Win, EMutantAttackFailedDue::None}},
         false},
        {"defending, quest gone",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::InProgress,
         true,
         Quest::Missing,
         {{id, EMutantAttackState::Win, EMutantAttackFailedDue::None}},
         false},
        // Not a running attack: only the time check, which finds nothing here.
        {"an attack not in progress",
         true,
         EIncidentType::MutantAttack,
         EIncidentState::Started,
         false,
         Quest::Open,
         {},
         false},
        {"a nest", true, EIncidentType::Nest, EIncidentState::InProgress, false, Quest::Open, {}, false},
    };
    for (const Arrival& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per row keeps messages, flags and the toggle's state from reaching the next
        // row.
        MutantAttackWorld world;
        IncidentEntity& attack = world.Attack();
        attack.isCurrentIncident(c.current);
        attack.ReplaceIncidentType(c.type);
        attack.ReplaceIncidentState(EIncidentState::None, c.state);
        if (c.groups) attack.AddMutantAttackGroups({"Gate"});
        if (c.quest == Quest::ReadyToComplete) world.Quest().isReadyToComplete(true);
        if (c.quest == Quest::Complete) world.Quest().isComplete(true);
        // Missing and None differ. Here the incident names a quest that no entity has, which
        // counts as won; removing the component below leaves the incident naming no quest, which
        // does nothing.
        if (c.quest == Quest::Missing) attack.ReplaceQuest(Ecs::Quests::QuestId("Quest.Gone"));
        if (c.quest == Quest::None) attack.RemoveQuest();

        world.handler.OnLocationLoaded();
        // The whole list is compared, so a second message fails the row just as a missing one
        // does.
        EXPECT_EQ(world.Messages(), c.messages);
        EXPECT_EQ(BuildingVisible(world), !c.attackMode);
    }
}

TEST(MutantAttackLocationLoadHandlerTest, AwayFromARunningAttackTheFirstAttackLostByTimeIsReportedOnce) {
    MutantAttackWorld world;
    // The constructor makes its attack current and in progress, which would take the handler down
    // the running attack path. Its result type is None, so the time check passes it over as well.
    world.Attack().isCurrentIncident(false);
    auto add = [&](const char* id, EIncidentType type, EIncidentResultType result) {
        IncidentEntity& incident = *world.contexts.incident().CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddIncidentType(type);
        incident.AddIncidentResultType(result);
        return &incident;
    };
    // The first two each match half of what is looked for: a nest lost by time and an attack that
    // ended by Exit. Both are created ahead of the match, so a check that dropped either condition
    // would report the wrong incident.
    add("Nest.Late", EIncidentType::Nest, EIncidentResultType::Time);
    add("Attack.Exit", EIncidentType::MutantAttack, EIncidentResultType::Exit);
    add("Attack.Late", EIncidentType::MutantAttack, EIncidentResultType::Time);
    add("Attack.Later", EIncidentType::MutantAttack, EIncidentResultType::Time);
    // The current incident is the nest, so the time check runs.
    GetEntityWithIncidentId(world.contexts.incident(), IncidentId("Nest.Late"))->isCurrentIncident(true);

    world.handler.OnLocationLoaded();
    // Two attacks were lost by time, yet one message is queued, for the one created first.
    EXPECT_EQ(world.Messages(),
              (std::vector<Message>{{"Attack.Late", EMutantAttackState::Lose, EMutantAttackFailedDue::Time}}));

    // Once lost, its result type is None and the next arrival finds the later one only.
    world.contexts.deferredMessage().DestroyAllEntities();
    GetEntityWithIncidentId(world.contexts.incident(), IncidentId("Attack.Late"))
        ->ReplaceIncidentResultType(EIncidentResultType::None);
    world.handler.OnLocationLoaded();
    EXPECT_EQ(world.Messages(),
              (std::vector<Message>{{"Attack.Later", EMutantAttackState::Lose, EMutantAttackFailedDue::Time}}));
}

} // namespace

} // namespace MutantAttackToggleTest
