// The movement and targeting nodes as frame scripts over the Command context.

#include "TaskWorld.h"

#include "ai/npc/perception/WarinessExtensions.h"
#include "ai/npc/trees/MovementTasks.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TreeTasksTests {
namespace {

using Ecs::Humans::Enums::EStateStatus;
using Ecs::Npc::Ai::BehaviourTrees::DistanceToAgentCondition;
using Ecs::Npc::Ai::BehaviourTrees::GoToPositionTask;
using Ecs::Npc::Ai::BehaviourTrees::PursueToAttackRangeTask;
using Platform::ELogLevel;

// The node files its request on the first step and answers on a later one. No planner runs in
// these tests, so Plan adds the state a planner would add, and the arrival flag is set by hand.
TEST(GoToTask, RunsUntilItsPlannedStatesAreGoneThenAnswersByTheArrival) {
    for (const bool reached : {true, false}) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "GoToPositionTask", "Position": [3, 0, 4]}]})", agent);

        EXPECT_EQ(world.Step(tree), Status::Running);
        // CommandsOf looks requests up by their owner. The state that Plan adds further down
        // carries no owner, so it would not show up in such a list.
        const auto requests = world.CommandsOf(agent);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]->interactAction().Type, ::Plan::EActionType::Goto);
        EXPECT_EQ(requests[0]->position().Vector, (Vector3{3.0f, 0.0f, 4.0f}));

        // Planned states keep it running; once the planner's batch is gone the flag answers.
        CommandEntity& planned = world.Plan(requests[0]->id().Value);
        EXPECT_EQ(world.Step(tree), Status::Running);
        // Both changes come before the next step: with the planned state gone there is nothing
        // left to wait for, so that step reads the flag, true giving Success and false giving
        // Failure.
        planned.Destroy();
        agent.isDestinationReached(reached);
        EXPECT_EQ(world.Step(tree), reached ? Status::Success : Status::Failure) << reached;
    }
}

// Here Plan is not called at all. The first step files the request; the second finds no state made
// from it and goes straight to the arrival flag, so an unplanned request cannot hold the tree up
// for good.
TEST(GoToTask, ARequestNeverPlannedEndsAtTheSecondRun) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "GoToPositionTask", "Position": [1, 0, 0]}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Running);
    agent.isDestinationReached(true);
    EXPECT_EQ(world.Step(tree), Status::Success);
}

// Interrupting a walk touches neither the request nor the states planned from it, unlike the
// pursuit and the flight below, which mark their planned states as failed.
TEST(GoToTask, AnInterruptedWalkLeavesItsRequestAndPlannedStates) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "GoToPositionTask", "Position": [1, 0, 0]}]})", agent);
    world.Step(tree);
    const ::InstanceId request = world.CommandsOf(agent).at(0)->id().Value;
    CommandEntity& planned = world.Plan(request);
    // Plan gives the state no status, so one is set here; the check after the interrupt can then
    // tell an untouched state from a failed one.
    planned.AddStateStatus(EStateStatus::Running);
    tree.Interrupt();
    EXPECT_EQ(world.CommandsOf(agent).size(), 1u);
    EXPECT_EQ(planned.stateStatus().Value, EStateStatus::Running);
    // The next entry waits for the same request rather than ordering another.
    tree.BeginTraversal();
    EXPECT_EQ(world.Step(tree), Status::Running);
    EXPECT_EQ(world.CommandsOf(agent).size(), 1u);
}

// Both failures come on the very first step, before anything is filed, so one check on the agent's
// requests at the end covers the two trees together.
TEST(GoToTask, ADeadCreatureOrAMissingOwnerFailsWithoutARequest) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    agent.isDead(true);
    BehaviourTree& dead = world.Run(R"({"nodes": [{"kind": "GoToPositionTask"}]})", agent);
    EXPECT_EQ(world.Step(dead), Status::Failure);

    // The capture starts after the dead creature's tree has run, so the count below concerns the
    // orphan tree alone. Its "Owner" field names the key "Walker", which nobody sets on the
    // blackboard; in the message #0 is the node's index and Test the tree name given by
    // TaskWorld::Read.
    Platform::LogCapture log;
    BehaviourTree& orphan = world.Run(R"({"nodes": [{"kind": "GoToPositionTask", "Owner": "Walker"}]})", agent);
    EXPECT_EQ(world.Step(orphan), Status::Failure);
    EXPECT_EQ(Count(log, ELogLevel::Error, "GoToPositionTask #0 of Test: no entity under \"Walker\""), 1);
    EXPECT_TRUE(world.CommandsOf(agent).empty());
}

TEST(GotoStructureTask, WalksToTheNamedStructure) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    // The structure lives in the scene's structure context and is found by its name, so the node
    // needs no blackboard key for it. The request must then carry the structure's own position.
    StructureEntity& gate = *world.contexts.structure().CreateEntity();
    gate.AddName("Gate");
    gate.AddPosition({7.0f, 0.0f, -2.0f});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "GotoStructureTask", "StructureName": "Gate"}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Running);
    EXPECT_EQ(world.CommandsOf(agent).at(0)->position().Vector, (Vector3{7.0f, 0.0f, -2.0f}));
}

TEST(RemovePathTask, StopsTheAgentsWish) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    // The wish starts out non-zero, so the zero direction checked below can only come from the
    // task.
    agent.AddMovementDesire(Platform::Vector2{0.0f, 1.0f});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "RemovePathTask"}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Success);
    EXPECT_EQ(agent.movementDesire().Direction, (Platform::Vector2{0.0f, 0.0f}));
}

// The same tree as in the walking test, but no structure entity exists: the step fails at once,
// logs the missing name and files no request.
TEST(GotoStructureTask, AStructureThatIsNotThereFailsNamingIt) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    Platform::LogCapture log;
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "GotoStructureTask", "StructureName": "Gate"}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    EXPECT_EQ(Count(log, ELogLevel::Error, "no structure \"Gate\""), 1);
    EXPECT_TRUE(world.CommandsOf(agent).empty());
}

// "Target" holds a blackboard key, not a creature. Chase fills "Prey" after the tree has begun and
// before its first step, which is early enough because the pursuit looks its target up while
// stepping.
constexpr const char* Pursuit = R"({"nodes": [{"kind": "PursueToAttackRangeTask", "Target": "Prey"}]})";

// Member order matters: world must be built before agent and prey, which are references into it.
// The tree pointer stays valid as long as world, which keeps the handle.
struct Chase {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& prey = world.Creature(2, {});
    BehaviourTree* tree = nullptr;

    explicit Chase(float distance) {
        prey.ReplacePosition({distance, 0.0f, 0.0f});
        // The first weapon value is the attack range of 4 and the first movement value the walking
        // speed of 3; the tests below count on both. The wariness of 0.5 lies above the tenth
        // under which the pursuit gives up, so a fresh chase is not dropped at once.
        agent.AddWeaponParameters(4.0f, 1.0f, 1.0f, 1.0f);
        agent.AddMovementParameters(3.0f, 1.0f, 1.0f);
        agent.AddVisionWariness(0.5f, Ecs::Npc::WarinessMap{});
        tree = &world.Run(Pursuit, agent);
        world.Set(*tree, "Prey", prey);
    }
};

// The square of the distance is held against the plain range, so a range of 4 lets the creature
// attack from 2 units away, not 4. Changing either side of the comparison changes how close
// creatures come before they strike.
TEST(PursueToAttackRangeTask, ComparesTheSquaredDistanceWithTheRangeItself) {
    Chase near(1.9f); // 3.61 < 4
    EXPECT_EQ(near.world.Step(*near.tree), Status::Success);
    EXPECT_TRUE(near.world.CommandsOf(near.agent).empty());

    // The prey stands at 2.1 while the request goes to 0.8 * 3 = 2.4, a little past it: the lead
    // point is not cut short at the target.
    Chase far(2.1f); // 4.41 > 4
    EXPECT_EQ(far.world.Step(*far.tree), Status::Running);
    const auto requests = far.world.CommandsOf(far.agent);
    ASSERT_EQ(requests.size(), 1u);
    // A standing target: the lead point lies 0.8 of a second's walk towards it.
    EXPECT_NEAR(requests[0]->position().Vector.x, 0.8f * 3.0f, 1e-4f);
}

// Reaching the range ends the pursuit with Success, yet the states planned for the walk are marked
// Failure, so the creature does not go on walking towards an old point.
TEST(PursueToAttackRangeTask, StopsOnceInRangeAndFailsItsStates) {
    Chase chase(6.0f);
    ASSERT_EQ(chase.world.Step(*chase.tree), Status::Running);
    // Index 0 is the first entry of the JSON node list. The cast gives access to the id of the
    // request the task filed, which links the planned state to it.
    auto* task = dynamic_cast<PursueToAttackRangeTask*>(chase.tree->GetNode(0));
    CommandEntity& planned = chase.world.Plan(task->CommandId());
    EXPECT_EQ(chase.world.Step(*chase.tree), Status::Running);
    // At 6 the squared distance is 36, well above 4; at 1 it is 1, so the next step finds the prey
    // in range.
    chase.prey.ReplacePosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(chase.world.Step(*chase.tree), Status::Success);
    EXPECT_EQ(planned.stateStatus().Value, EStateStatus::Failure);
    // The task also lets go of its request id, so a finished pursuit no longer refers to the old
    // request.
    EXPECT_EQ(task->CommandId(), ::InstanceId::None());
}

// The prey stays at 6 throughout, out of range, so the drop in wariness from 0.5 to 0.09 is the
// sole reason for the end. The creature turns from hostile to vigilant, and its planned states
// fail as they do on arrival.
TEST(PursueToAttackRangeTask, LosesInterestWhenWarinessFallsBelowATenth) {
    Chase chase(6.0f);
    chase.agent.isHostile(true);
    ASSERT_EQ(chase.world.Step(*chase.tree), Status::Running);
    auto* task = dynamic_cast<PursueToAttackRangeTask*>(chase.tree->GetNode(0));
    CommandEntity& planned = chase.world.Plan(task->CommandId());
    chase.agent.ReplaceVisionWariness(0.09f, Ecs::Npc::WarinessMap{});
    EXPECT_EQ(chase.world.Step(*chase.tree), Status::Failure);
    EXPECT_FALSE(chase.agent.isHostile());
    EXPECT_TRUE(chase.agent.isVigilant());
    EXPECT_EQ(planned.stateStatus().Value, EStateStatus::Failure);
}

// An interrupt from outside cleans up just as the node's own endings do. The planned state had no
// status before, so the Failure read here was put there by the task.
TEST(PursueToAttackRangeTask, AnAbortedPursuitFailsItsPlannedStates) {
    Chase chase(6.0f);
    ASSERT_EQ(chase.world.Step(*chase.tree), Status::Running);
    auto* task = dynamic_cast<PursueToAttackRangeTask*>(chase.tree->GetNode(0));
    CommandEntity& planned = chase.world.Plan(task->CommandId());
    chase.tree->Interrupt();
    EXPECT_EQ(planned.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(task->IsRunning());
}

// With both creatures on one spot the difference between them is zero and gives no direction to
// flee in. The request is still filed, with the agent's own position as its goal, and the threat
// still becomes the vigilant target.
TEST(RunAwayFromTargetTask, ATargetOnTheAgentGivesNoOffsetAndItsLogLines) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {2.0f, 0.0f, 2.0f});
    GameEntity& threat = world.Creature(2, {2.0f, 0.0f, 2.0f});
    Platform::LogCapture log;
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "RunAwayFromTargetTask", "Target": "Threat"}]})", agent);
    world.Set(tree, "Threat", threat);
    EXPECT_EQ(world.Step(tree), Status::Running);
    const auto requests = world.CommandsOf(agent);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->position().Vector, (Vector3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(agent.vigilantTarget().Id, threat.id().Value);
    EXPECT_EQ(Count(log, ELogLevel::Log, "Create run away!"), 1);
    CommandEntity& planned = world.Plan(requests[0]->id().Value);
    tree.Interrupt();
    EXPECT_EQ(planned.stateStatus().Value, EStateStatus::Failure);
    EXPECT_EQ(Count(log, ELogLevel::Log, "Aborting?"), 1);
}

// The threat stands at the origin and the agent at x = 1, so straight away means along +x. A
// flight of 4 to 7 from there ends between 5 and 8, and z must stay 0. The test checks these
// bounds rather than one exact length.
TEST(RunAwayFromTargetTask, FleesFourToSevenMetresStraightAway) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 0.0f});
    GameEntity& threat = world.Creature(2, {});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "RunAwayFromTargetTask", "Target": "Threat"}]})", agent);
    world.Set(tree, "Threat", threat);
    world.Step(tree);
    const Vector3 destination = world.CommandsOf(agent).at(0)->position().Vector;
    EXPECT_GE(destination.x, 5.0f);
    EXPECT_LE(destination.x, 8.0f);
    EXPECT_FLOAT_EQ(destination.z, 0.0f);
}

// node holds the fields of a JSON object without its braces, which the loop adds. goal serves both
// as a creature's position and as a stored point; startYaw and yaw are in degrees, 0 facing +z and
// 90 facing +x.
struct LookCase {
    const char* name;
    const char* node;
    Vector3 goal;
    float startYaw;
    Status status;
    float yaw;
};

TEST(LookAtTasks, TurnTable) {
    // The turning row shows what RotationSpeed means: 15 * 1/30 of a second = 0.5, so one frame
    // covers half of the 90 degrees left and stops at 45, still Running. In the row within 3
    // degrees the goal is 0.03 radians off, about 1.7 degrees, which counts as facing it, and the
    // yaw is left alone.
    const LookCase cases[] = {
        // Straight above: no ground offset, the facing stays.
        {"target above, instant",
         R"("kind": "LookAtTargetTask", "Target": "Goal", "IsInstant": true)",
         {0.0f, 5.0f, 0.0f},
         30.0f,
         Status::Success,
         30.0f},
        {"target within 3 degrees",
         R"("kind": "LookAtTargetTask", "Target": "Goal", "RotationSpeed": 1)",
         {std::sin(0.03f), 0.0f, std::cos(0.03f)},
         0.0f,
         Status::Success,
         0.0f},
        {"target instant",
         R"("kind": "LookAtTargetTask", "Target": "Goal", "IsInstant": true)",
         {2.0f, 0.0f, 0.0f},
         0.0f,
         Status::Success,
         90.0f},
        {"target turning",
         R"("kind": "LookAtTargetTask", "Target": "Goal", "RotationSpeed": 15)",
         {2.0f, 0.0f, 0.0f},
         0.0f,
         Status::Running,
         45.0f},
        {"position instant",
         R"("kind": "LookAtPositionTask", "PositionId": "Spot", "IsInstant": true)",
         {0.0f, 0.0f, -3.0f},
         0.0f,
         Status::Success,
         180.0f},
        // On the agent's own spot: the facing stays, no NaN.
        {"position on the spot",
         R"("kind": "LookAtPositionTask", "PositionId": "Spot", "IsInstant": true)",
         {0.0f, 0.0f, 0.0f},
         30.0f,
         Status::Success,
         30.0f},
        {"position on the spot, turning",
         R"("kind": "LookAtPositionTask", "PositionId": "Spot")",
         {0.0f, 0.0f, 0.0f},
         30.0f,
         Status::Success,
         30.0f},
    };
    for (const LookCase& c : cases) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        agent.ReplaceRotation(c.startYaw);
        GameEntity& goal = world.Creature(2, c.goal);
        BehaviourTree& tree = world.Run(std::string(R"({"nodes": [{)") + c.node + "}]}", agent);
        // Both keys are filled for every row, so the rows need no setup of their own: the target
        // nodes read the creature under "Goal", the position nodes the vector under "Spot".
        world.Set(tree, "Goal", goal);
        tree.GetBlackboard()->Set("Spot", Arbolet::Core::BlackboardValue(c.goal));
        // The frame length is spelled out because the turning row's 45 degrees depend on it.
        EXPECT_EQ(world.Step(tree, 1.0f / 30.0f), c.status) << c.name;
        EXPECT_NEAR(agent.rotation().Angle, c.yaw, 1e-3f) << c.name;
        EXPECT_FALSE(std::isnan(agent.rotation().Angle)) << c.name;
    }
}

TEST(DistanceToAgentCondition, MeasuresOnceOnEntry) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& other = world.Creature(2, {2.0f, 0.0f, 0.0f});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "DistanceToAgentCondition", "Variable": "Other", "Distance": 3, "abortType": 2,
                       "children": [1]}, {"kind": "Idle"}]})",
        agent);
    world.Set(tree, "Other", other);
    // Run has already begun the tree, before "Other" was set. Since the distance is taken on
    // entry, the tree is interrupted and begun again so that the entry finds the creature.
    tree.Interrupt();
    tree.BeginTraversal();
    EXPECT_EQ(world.Step(tree), Status::Running);
    // At 10 the creature is far outside the distance of 3, yet the branch keeps running and the
    // measured value stays at 2: later steps do not measure again.
    other.ReplacePosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Step(tree), Status::Running);
    const auto* gate = dynamic_cast<DistanceToAgentCondition*>(tree.GetNode(0));
    EXPECT_FLOAT_EQ(gate->MeasuredDistance(), 2.0f);
    std::string text;
    gate->Description(text);
    EXPECT_NE(text.find("Distance: 2.00s"), std::string::npos) << text;
}

// DURATION is a placeholder for LeapOf, left unquoted so that the text put in its place is read as
// a JSON number. The curve gives the height over the leap's progress: 0 at the start, 2 half way,
// 0 at the end.
constexpr const char* Leap = R"({"nodes": [{"kind": "HookToTargetPositionState", "TargetPosition": "Goal",
    "Duration": DURATION, "HeightCurve": [[0, 0], [0.5, 2], [1, 0]]}]})";

std::string LeapOf(const char* duration) {
    std::string json = Leap;
    // 8 is the length of the placeholder. The search minds upper and lower case, so it passes over
    // the "Duration" key just before it.
    json.replace(json.find("DURATION"), 8, duration);
    return json;
}

TEST(HookToTargetPositionState, InterruptedHalfwayEndsAtTheGoal) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(LeapOf("1"), agent);
    tree.GetBlackboard()->Set("Goal", Arbolet::Core::BlackboardValue(Vector3{4.0f, 0.0f, 0.0f}));
    // The first step starts the leap without moving it on. Were its half second counted, the two
    // steps would add up to the whole duration of 1 and the leap would be over.
    EXPECT_EQ(world.Step(tree, 0.5f), Status::Running);
    EXPECT_EQ(world.Step(tree, 0.5f), Status::Running);
    // Half way: half the way along, raised by the curve.
    EXPECT_NEAR(agent.position().Vector.x, 2.0f, 1e-4f);
    EXPECT_NEAR(agent.position().Vector.y, 2.0f, 1e-3f);
    // The interrupt puts the creature on the goal itself, at height 0, so it is not left hanging 2
    // units up in the middle of the curve.
    tree.Interrupt();
    EXPECT_EQ(agent.position().Vector, (Vector3{4.0f, 0.0f, 0.0f}));
}

// A duration of 0 or less leaves no progress to work out: dividing zero by zero would give NaN.
// The node ends on its first step with the creature exactly on the goal.
TEST(HookToTargetPositionState, ALeapOfNoLengthLandsAtOnce) {
    for (const char* duration : {"0", "-1"}) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        BehaviourTree& tree = world.Run(LeapOf(duration), agent);
        tree.GetBlackboard()->Set("Goal", Arbolet::Core::BlackboardValue(Vector3{1.0f, 2.0f, 3.0f}));
        EXPECT_EQ(world.Step(tree), Status::Success) << duration;
        EXPECT_EQ(agent.position().Vector, (Vector3{1.0f, 2.0f, 3.0f})) << duration;
        EXPECT_FALSE(std::isnan(agent.position().Vector.y)) << duration;
    }
}

TEST(TargetTasks, StoreTheTargetsPositionOrNothingWhenNoneIsPerceived) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& prey = world.Creature(2, {5.0f, 0.0f, 1.0f});
    BehaviourTree& store =
        world.Run(R"({"nodes": [{"kind": "SetTargetPositionTask", "Target": "Prey", "Variable": "Spot"}]})", agent);
    world.Set(store, "Prey", prey);
    EXPECT_EQ(world.Step(store), Status::Success);
    EXPECT_EQ(store.GetBlackboard()->Get<Vector3>("Spot"), (Vector3{5.0f, 0.0f, 1.0f}));

    // The agent has been given nothing it perceives, so the search fails, and reading its variable
    // as a creature yields null. Whoever reads "Found" after a failure must expect that.
    BehaviourTree& find =
        world.Run(R"({"nodes": [{"kind": "FindTargetWithMostWeightTask", "Variable": "Found"}]})", agent);
    EXPECT_EQ(world.Step(find), Status::Failure);
    EXPECT_EQ(find.GetBlackboard()->Get<GameEntity*>("Found"), nullptr);
}

} // namespace
} // namespace TreeTasksTests
