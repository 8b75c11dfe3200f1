// The one-shot component nodes as a table of task, set-up and changed data, with the creature
// taken out of play and the structure picked up on their own.

#include "TaskWorld.h"

#include "ai/npc/trees/ComponentTasks.h"
#include "commands/CommandContextExtensions.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TreeTasksTests {
namespace {

using Ecs::Umpire::ETeam;
using Platform::ELogLevel;

// One row of the table. node holds the fields of a single JSON node without its braces, which the
// loop adds. changed is asked after the step whatever the status, so a row that expects Failure
// can also show that nothing was altered.
struct ComponentCase {
    const char* node;
    std::function<void(TaskWorld&, GameEntity&)> setUp;
    Status status;
    std::function<bool(TaskWorld&, GameEntity&)> changed;
};

// Gives the creature its umpire counterpart, tied to it only by the shared id. Rows that leave
// this out test what happens without one.
UmpireEntity& Sheet(TaskWorld& world, const GameEntity& creature) {
    UmpireEntity& sheet = *world.umpire.CreateEntity();
    sheet.AddId(creature.id().Value);
    return sheet;
}

TEST(ComponentTasks, Table) {
    // Rows with nothing to prepare still need a callable, since calling an empty std::function
    // throws.
    const auto none = [](TaskWorld&, GameEntity&) {};
    // In the push force rows "Value" selects an operation and is not the force: 0 stores a force
    // of 0 even where there was none, 2 turns a force of 3 into 0.25, and 1 removes the component,
    // succeeding also when it is absent. RemoveComponentTask by contrast fails on an absent
    // component unless the node names another status, 0 being Success. SetUmpireDeadComponentTask
    // marks the umpire entity and leaves the creature itself alive.
    const ComponentCase cases[] = {
        {R"("kind": "SetDeadComponentTask", "Value": true)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isDead(); }},
        {R"("kind": "SetHostileComponentTask", "Value": true)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isHostile(); }},
        {R"("kind": "SetNavigationAgentComponentTask", "Value": false)",
         [](TaskWorld&, GameEntity& c) { c.isNavigationAgent(true); }, Status::Success,
         [](TaskWorld&, GameEntity& c) { return !c.isNavigationAgent(); }},
        {R"("kind": "SetScaredComponentTask", "Value": true)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isScared(); }},
        {R"("kind": "SetVigilantComponentTask", "Value": true)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isVigilant(); }},
        {R"("kind": "SetUmpireDeadComponentTask", "Value": true)", [](TaskWorld& w, GameEntity& c) { Sheet(w, c); },
         Status::Success,
         [](TaskWorld& w, GameEntity& c) { return GetEntityWithId(w.umpire, c.id().Value)->isDead() && !c.isDead(); }},
        {R"("kind": "SetUmpireDeadComponentTask", "Value": true)", none, Status::Failure,
         [](TaskWorld&, GameEntity& c) { return !c.isDead(); }},
        {R"("kind": "SetPushForceComponentTask", "Value": 0)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.hasPushForce() && c.pushForce().Value == 0.0f; }},
        {R"("kind": "SetPushForceComponentTask", "Value": 2)", [](TaskWorld&, GameEntity& c) { c.AddPushForce(3.0f); },
         Status::Success, [](TaskWorld&, GameEntity& c) { return c.pushForce().Value == 0.25f; }},
        {R"("kind": "SetPushForceComponentTask", "Value": 1)", [](TaskWorld&, GameEntity& c) { c.AddPushForce(3.0f); },
         Status::Success, [](TaskWorld&, GameEntity& c) { return !c.hasPushForce(); }},
        {R"("kind": "SetPushForceComponentTask", "Value": 1)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return !c.hasPushForce(); }},
        {R"("kind": "SetTeamTask", "Team": 64)", none, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.team().Value == ETeam::Unselectable; }},
        {R"("kind": "RemoveComponentTask", "ComponentName": "Angry")",
         [](TaskWorld&, GameEntity& c) { c.AddAngry(::InstanceId(9)); }, Status::Success,
         [](TaskWorld&, GameEntity& c) { return !c.hasAngry(); }},
        {R"("kind": "RemoveComponentTask", "ComponentName": "Angry")", none, Status::Failure,
         [](TaskWorld&, GameEntity& c) { return !c.hasAngry(); }},
        {R"("kind": "RemoveComponentTask", "ComponentName": "Angry", "ReturnStatusIfDoesNotHaveComponent": 0)", none,
         Status::Success, [](TaskWorld&, GameEntity& c) { return !c.hasAngry() && c.hasPosition(); }},
        {R"("kind": "SetHiddenForeverTask")", [](TaskWorld&, GameEntity& c) { c.isVisible(true); }, Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isHiddenForever() && !c.isVisible() && !c.isDead(); }},
        {R"("kind": "SetAgentHiddenForeverTask")",
         [](TaskWorld&, GameEntity& c) {
             // Visibility and loot are given first so that their removal can be seen. Unlike
             // SetHiddenForeverTask in the row before, this task also marks the creature dead.
             c.isVisible(true);
             c.AddLoot({});
         },
         Status::Success,
         [](TaskWorld&, GameEntity& c) { return c.isHiddenForever() && !c.isVisible() && !c.hasLoot() && c.isDead(); }},
    };
    for (const ComponentCase& c : cases) {
        // Each row gets a world of its own, so no flag or entity of an earlier row can satisfy a
        // later one.
        TaskWorld world;
        GameEntity& creature = world.Creature(1, {});
        // The set-up comes before the tree is made, so the node finds the prepared data on its
        // only step.
        c.setUp(world, creature);
        BehaviourTree& tree = world.Run(std::string(R"({"nodes": [{)") + c.node + "}]}", creature);
        EXPECT_EQ(world.Step(tree), c.status) << c.node;
        EXPECT_TRUE(c.changed(world, creature)) << c.node;
    }
}

// "Ally" is never stored on the blackboard. The task must not fall back to the creature running
// the tree, which keeps its team, and the message must give the node's kind, its index, the tree's
// name and the key.
TEST(ComponentTasks, AMissingTargetFailsWithOneErrorNamingTheKey) {
    TaskWorld world;
    GameEntity& creature = world.Creature(1, {});
    Platform::LogCapture log;
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "SetTeamTask", "Owner": "Ally", "Team": 2}]})", creature);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    EXPECT_EQ(Count(log, ELogLevel::Error, "SetTeamTask #0 of Test: no entity under \"Ally\""), 1);
    EXPECT_EQ(creature.team().Value, ETeam::Mutants);
}

// Reading alone has to throw; no tree is run. This separates a misspelt name from a known
// component the creature lacks, which is reported through the status.
TEST(ComponentTasks, ARemovalOfANameThatIsNoGameComponentIsRefusedAtLoad) {
    TaskWorld world;
    try {
        world.Read(R"({"nodes": [{"kind": "RemoveComponentTask", "ComponentName": "Angri"}]})");
        ADD_FAILURE() << "an unknown component was read";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("\"Angri\" is no Game component"), std::string::npos) << error.what();
    }
}

// Builds a creature with everything SetDeadTask may touch and runs the task in the constructor, so
// a test only has to compare the outcome for its team. world must stay the first member: creature
// and spawn are references into it and are initialised in order of declaration.
struct OutOfPlay {
    TaskWorld world;
    GameEntity& creature = world.Creature(1, {});
    StructureEntity& spawn = *world.contexts.structure().CreateEntity();
    CommandEntity* command = nullptr;

    explicit OutOfPlay(ETeam team) {
        creature.ReplaceTeam(team);
        spawn.AddName("Spawn.Cellar");
        spawn.isOccupied(true);
        // The creature knows its spawn point by name only, so this must match the name given to
        // the structure for the task to find it and free it.
        creature.AddSpawnPoint("Spawn.Cellar");
        creature.AddHearingList({});
        creature.AddVisionList({});
        creature.AddVigilantTarget(::InstanceId(5));
        creature.isHostile(true);
        creature.isAttacks(true);
        creature.isFsm(true);
        creature.AddPause(1.0f, 2.0f);
        // The pointer is kept because the tests read the command after the task has ended it.
        command = &Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, creature.id().Value,
                                                                          ::Plan::EActionType::Goto);
        BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "SetDeadTask"}]})", creature);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test carries on.
        EXPECT_EQ(world.Step(tree), Status::Success);
    }
};

// On a team other than the player's everything goes: the spawn point is freed, the senses and
// hostility are removed, and movement is both marked as arrived and interrupted. The creature
// becomes unselectable, yet the dead flag stays unset.
TEST(SetDeadTask, TakesACreatureOutOfPlayWithoutKillingIt) {
    OutOfPlay out(ETeam::Mutants);
    GameEntity& c = out.creature;
    EXPECT_EQ(c.team().Value, ETeam::Unselectable);
    EXPECT_FALSE(out.spawn.isOccupied());
    EXPECT_FALSE(c.hasHearingList() || c.hasVisionList() || c.hasVigilantTarget());
    EXPECT_FALSE(c.isHostile());
    EXPECT_TRUE(c.isDestinationReached());
    EXPECT_TRUE(c.isMovementInterrupted());
    EXPECT_FALSE(c.isAttacks() || c.isFsm());
    // The command is closed as failed and marked destroyed, but the entity can still be read at
    // this point.
    EXPECT_EQ(out.command->stateStatus().Value, Ecs::Humans::Enums::EStateStatus::Failure);
    EXPECT_TRUE(out.command->isDestroyed());
    EXPECT_FALSE(c.hasPause());
    EXPECT_FALSE(c.isDead());
}

// The same set-up with the player's team: team, spawn point, senses and hostility must all
// survive. What the two cases share is that attacks, the state machine, the command and the pause
// end.
TEST(SetDeadTask, OnThePlayersTeamOnlyStopsAttacksStatesAndCommands) {
    OutOfPlay out(ETeam::Player);
    GameEntity& c = out.creature;
    EXPECT_EQ(c.team().Value, ETeam::Player);
    EXPECT_TRUE(out.spawn.isOccupied());
    EXPECT_TRUE(c.hasHearingList() && c.hasVisionList() && c.hasVigilantTarget());
    EXPECT_TRUE(c.isHostile());
    EXPECT_FALSE(c.isAttacks() || c.isFsm());
    EXPECT_TRUE(out.command->isDestroyed());
    EXPECT_FALSE(c.hasPause());
    EXPECT_FALSE(c.isDead());
}

TEST(PickUpStructureTask, MarksTheStructureUsedAndSignalledOrFailsNamingIt) {
    TaskWorld world;
    GameEntity& creature = world.Creature(1, {});
    StructureEntity& crate = *world.contexts.structure().CreateEntity();
    crate.AddName("Crate.Cellar");
    BehaviourTree& tree =
        world.Run(R"({"nodes": [{"kind": "PickUpStructureTask", "StructureName": "Crate.Cellar"}]})", creature);
    EXPECT_EQ(world.Step(tree), Status::Success);
    EXPECT_EQ(crate.operate().Type, Ecs::Structures::EStructureOperate::Used);
    // A used structure also gets a signal of 1, so picking it up changes two components and both
    // are checked.
    EXPECT_EQ(crate.signal().Value, 1.0);

    // Capturing starts only now, so the count covers the failing tree and not the successful one
    // before it.
    Platform::LogCapture log;
    BehaviourTree& missing =
        world.Run(R"({"nodes": [{"kind": "PickUpStructureTask", "StructureName": "Crate.Attic"}]})", creature);
    EXPECT_EQ(world.Step(missing), Status::Failure);
    EXPECT_EQ(Count(log, ELogLevel::Error, "no structure \"Crate.Attic\""), 1);
}

} // namespace
} // namespace TreeTasksTests
