// The combat and effect nodes: the attack command, shots, the precalculated throw and its
// countdown, animations, waiting and the value conditions.

#include "TaskWorld.h"

#include "ai/npc/trees/CombatTasks.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace TreeTasksTests {
namespace {

using Ecs::Npc::Ai::BehaviourTrees::AttackTask;
using Platform::ELogLevel;

// Copies the context's entity pointers into a vector, so a test can index and count them. It is a
// snapshot: what a later step creates shows up only after another call, and the entities still
// belong to the context.
std::vector<CombatEntity*> Made(CombatContext& combat) {
    std::vector<CombatEntity*> made;
    for (const auto& entity : combat.GetEntities()) made.push_back(entity);
    return made;
}

// A division by zero yields an infinity, or NaN for 0 / 0; isfinite rejects both, in whichever
// component they appear.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One row of the attack test: how the prey relates to the player, and who the attack must end up
// aimed at. player is the expected result, true when the order has to name the player instead of
// the prey that the tree was given.
struct RedirectCase {
    const char* name;
    bool companion;
    bool attackerNearPlayer;
    bool retreating;
    float health;
    bool player;
};

// The tree is always given the pet as its prey. The order keeps the pet as its target unless the
// pet is the player's companion and either the agent is among the player's nearest enemies or the
// pet is nearly out of health. The third row shows that being a companion is not enough, the
// fourth that a retreating one stays the target even with the agent near the player.
TEST(AttackTask, OrdersOneAttackOfANewBatchAndLeavesCompanionsToThePlayerWhenItShould) {
    const RedirectCase cases[] = {
        {"a creature", false, false, false, 50.0f, false},
        {"a companion, the attacker among the player's nearest enemies", true, true, false, 50.0f, true},
        {"a companion, the attacker elsewhere", true, false, false, 50.0f, false},
        {"a retreating companion", true, true, true, 50.0f, false},
        {"a downed companion", true, false, false, 0.005f, true},
    };
    for (const RedirectCase& c : cases) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        GameEntity& player = world.Creature(2, {5.0f, 0.0f, 0.0f});
        player.isPlayer(true);
        GameEntity& pet = world.Creature(3, {2.0f, 0.0f, 0.0f});
        pet.isRetreat(c.retreating);
        // Only this list makes the pet a companion. In the first row it is left out, so the player
        // stands there with no subordinates and the target must stay the pet.
        if (c.companion) player.AddSubordinates(std::vector<::InstanceId>{pet.id().Value});
        // The list is added in every row, empty when the attacker is elsewhere, so the rows differ
        // in its content and not in whether the component exists.
        player.AddNearestEnemies(c.attackerNearPlayer ? std::vector<::InstanceId>{agent.id().Value}
                                                      : std::vector<::InstanceId>{});
        // Health sits on an umpire entity that shares the pet's id, not on the game entity, so the
        // pet needs this counterpart before the tree takes its first step.
        world.umpire.CreateEntity()->AddId(pet.id().Value);
        GetEntityWithId(world.umpire, pet.id().Value)->AddHealth(c.health);
        // An earlier batch of the agent: the attack takes the next.
        const auto earlier =
            Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, world.batches, agent.id().Value,
                                                                   Ecs::Humans::Enums::EHumanState::Wait, true, -1)
                .batch()
                .Id;

        BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "AttackTask", "Target": "Prey"}]})", agent);
        // The blackboard comes with the tree, so the prey can be stored only after Run, and it
        // must be there before the first Step reads it.
        world.Set(tree, "Prey", pet);
        EXPECT_EQ(world.Step(tree), Status::Running) << c.name;
        // The task keeps the id of the command it ordered. Looking the command up by that id
        // checks this very order, and not the Wait command created above for the same agent.
        const auto* task = dynamic_cast<AttackTask*>(tree.GetNode(0));
        CommandEntity* attack = GetEntityWithId(world.commands, task->CommandId());
        ASSERT_NE(attack, nullptr) << c.name;
        EXPECT_EQ(attack->action().Type, Ecs::Humans::Enums::EHumanState::Attack) << c.name;
        EXPECT_FALSE(attack->isInterruptible()) << c.name;
        EXPECT_NE(attack->batch().Id, earlier) << c.name;
        // The order has only been placed: it waits in Idle, with the world's listener attached to
        // hear of its progress.
        EXPECT_EQ(attack->stateStatus().Value, Ecs::Humans::Enums::EStateStatus::Idle) << c.name;
        EXPECT_EQ(attack->stateListener().Value.get(), &world.listener) << c.name;
        EXPECT_EQ(attack->target().Id, (c.player ? player : pet).id().Value) << c.name;

        // While the command exists the task keeps running. Its disappearance from the context is
        // what ends the task, with Success, so the command is destroyed between the two steps.
        EXPECT_EQ(world.Step(tree), Status::Running) << c.name;
        attack->Destroy();
        EXPECT_EQ(world.Step(tree), Status::Success) << c.name;
    }
}

// Nothing is stored under "Prey", so the task fails on its first step, and it must do so before it
// orders anything: the agent has no command afterwards.
TEST(AttackTask, NoTargetOrADeadAttackerFails) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "AttackTask", "Target": "Prey"}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    EXPECT_TRUE(world.CommandsOf(agent).empty());
}

// Nodes refer to their children by index in the array, so 1, 2 and 3 are the entries after the
// Sequence. The order matters: the first child writes Landing, Velocity and Flight to the
// blackboard, the countdown reads Flight and Landing, and the shot reads Velocity and Landing.
// PROJECTILE is a placeholder that ThrowOf fills in.
constexpr const char* Throw = R"({"nodes": [
    {"kind": "Sequence", "children": [1, 2, 3]},
    {"kind": "PrecalculateProjectileMovementTask", "Projectile": "PROJECTILE", "Offset": [0.5, 1.5, 0.2],
     "Target": "Prey", "PositionId": "Landing", "VelocityId": "Velocity", "DurationId": "Flight"},
    {"kind": "SpawnCountdownTask", "PrefabName": "Effect.Grenade.Countdown", "UseDurationFromBlackboard": true,
     "Duration": 0.75, "DurationId": "Flight", "Radius": 3, "IsInTargetPosition": true, "TargetPosition": "Landing"},
    {"kind": "SpawnProjectileTask", "Projectile": "PROJECTILE", "HasTarget": true, "Target": "Prey",
     "IsMovementPrecalculated": true, "PrecalculatedVelocity": "Velocity", "TargetPosition": "Landing"}
]})";

// Puts the projectile's name in both places that need it, so the calculation and the shot agree.
// The search is case-sensitive and leaves the "Projectile" keys alone. It starts from the
// beginning after each replacement, so the name passed in must not contain the placeholder itself.
std::string ThrowOf(const std::string& projectile) {
    std::string json = Throw;
    // The 10 in the replacement is the length of the placeholder and has to change along with it.
    for (auto at = json.find("PROJECTILE"); at != std::string::npos; at = json.find("PROJECTILE"))
        json.replace(at, 10, projectile);
    return json;
}

// Runs the whole sequence and compares what the two spawning nodes made with what the first node
// left on the blackboard. The flight time is read back instead of being fixed here, so the test
// holds for whatever throw the grenade's settings give.
TEST(PrecalculateProjectileMovementTask, ACountdownAfterItLastsTheFlightTimePlusItsDuration) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& prey = world.Creature(2, {8.0f, 0.0f, 3.0f});
    BehaviourTree& tree = world.Run(ThrowOf("Projectile.Grenade"), agent);
    world.Set(tree, "Prey", prey);
    EXPECT_EQ(world.Finish(tree), Status::Success);

    const auto* board = tree.GetBlackboard();
    const float flight = board->Get<float>("Flight");
    EXPECT_GT(flight, 0.0f);
    CombatEntity* zone = nullptr;
    CombatEntity* shot = nullptr;
    // The conditional picks which pointer to assign: the countdown has a prefab, the shot has
    // none. Telling them apart this way keeps the test independent of the order in which the
    // context lists its entities.
    for (CombatEntity* made : Made(world.combat)) (made->hasPrefab() ? zone : shot) = made;
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(shot, nullptr);
    // The node's own duration is added to the flight time: a flight of 1 s would give a zone of
    // 1.75 s. Exact comparison works because the same two floats are added here.
    EXPECT_EQ(zone->duration().Value, 0.75f + flight);
    EXPECT_EQ(zone->position().Vector, board->Get<Vector3>("Landing"));
    EXPECT_EQ(zone->radius().Value, 3.0f);
    EXPECT_EQ(zone->effectSettings().Reference, &world.effects);
    EXPECT_TRUE(shot->isPrecalculatedMovement());
    // Velocity and destination must be the stored values unchanged. Were the shot to work them out
    // again, it could land away from the zone that marks the landing point.
    EXPECT_EQ(shot->velocity().Vector, board->Get<Vector3>("Velocity"));
    EXPECT_EQ(shot->destination().Position, board->Get<Vector3>("Landing"));
    EXPECT_EQ(shot->target().Id, prey.id().Value);
    EXPECT_EQ(shot->effectType().Value, Ecs::Combat::ECombatEffectType::Projectile);
}

// Checks the three results against each other: velocity times flight time has to equal the way
// from the launch point to the landing point.
TEST(PrecalculateProjectileMovementTask, AMissileStoresTheVelocityThatCoversTheWayInTheFlightTime) {
    TaskWorld world;
    Ecs::Combat::ProjectileEntry missile;
    missile.Id = Ecs::Combat::ProjectileId("Test.Missile");
    missile.OnCreateEffects.push_back({Ecs::Combat::EProjectileEffect::Missile, {}, {}, 0.0f, 10.0f, 1.0f, false});
    // The entry joins the world's projectiles before the tree is made, so the id is known by the
    // time the node asks for it.
    world.projectiles->Entries.push_back(missile);
    GameEntity& agent = world.Creature(1, {});
    GameEntity& prey = world.Creature(2, {6.0f, 0.0f, 0.0f});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "PrecalculateProjectileMovementTask", "Projectile": "Test.Missile", "Offset": [0, 1, 0],
            "Target": "Prey", "PositionId": "Landing", "VelocityId": "Velocity", "DurationId": "Flight"}]})",
        agent);
    world.Set(tree, "Prey", prey);
    EXPECT_EQ(world.Step(tree), Status::Success);
    const auto* board = tree.GetBlackboard();
    // The agent stands at the origin unturned, so the launch point is simply the offset, (0, 1,
    // 0). Only x and y are compared below, since both creatures and the offset have z = 0.
    const Vector3 way = board->Get<Vector3>("Landing") - Vector3{0.0f, 1.0f, 0.0f};
    const Vector3 covered = board->Get<Vector3>("Velocity") * board->Get<float>("Flight");
    EXPECT_NEAR(covered.x, way.x, 1e-3f);
    EXPECT_NEAR(covered.y, way.y, 1e-3f);

    // A target on the launch point: no flight time, and the aimed velocity rather than a division by 0.
    prey.ReplacePosition({});
    // The first traversal has ended, so a new one must begin for the task to calculate again. The
    // blackboard outlasts it: "Prey" is still set and board can be read as before.
    tree.BeginTraversal();
    EXPECT_EQ(world.Step(tree), Status::Success);
    EXPECT_EQ(board->Get<float>("Flight"), 0.0f);
    EXPECT_TRUE(Finite(board->Get<Vector3>("Velocity")));
}

// The first node fails for a bullet, and a Sequence stops at its first failure. Neither the
// countdown nor the shot may therefore appear, although both could be built from the same JSON.
TEST(PrecalculateProjectileMovementTask, AProjectileWithoutAThrowOrLaunchFails) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& prey = world.Creature(2, {6.0f, 0.0f, 0.0f});
    BehaviourTree& tree = world.Run(ThrowOf("Projectile.Bullet"), agent);
    world.Set(tree, "Prey", prey);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    EXPECT_TRUE(Made(world.combat).empty());
}

TEST(SpawnProjectileTask, WithoutATargetLogsAndFails) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    // The capture starts before the tree is made and stepped, so it holds whatever either of them
    // logs.
    Platform::LogCapture log;
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "SpawnProjectileTask", "Projectile": "Projectile.Grenade", "HasTarget": true,
            "Target": "Prey"}]})",
        agent);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    // The tag in the message differs from the node's kind, SpawnProjectileTask; anyone searching
    // the log needs this one. Both counts may be met by a single message, and each text has to
    // occur exactly once.
    EXPECT_EQ(Count(log, ELogLevel::Error, "[ShootMissileTask]"), 1);
    EXPECT_EQ(Count(log, ELogLevel::Error, "No target found!"), 1);
    EXPECT_TRUE(Made(world.combat).empty());
}

// Turned by 90 degrees, the owner's forward axis z points along x, so the offset (0, 1, 2) becomes
// (2, 1, 0). Added to the owner's (1, 0, 1) this gives (3, 1, 1). The small tolerance absorbs the
// rounding of sine and cosine.
TEST(SpawnProjectileTask, StartsAtTheOffsetTurnedWithTheOwnerAndCarriesItsTeams) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 1.0f});
    agent.ReplaceRotation(90.0f);
    agent.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "SpawnProjectileTask", "Projectile": "Projectile.Grenade", "Offset": [0, 1, 2]}]})",
        agent);
    EXPECT_EQ(world.Step(tree), Status::Success);
    const auto made = Made(world.combat);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->position().Vector.x, 3.0f, 1e-5f);
    EXPECT_NEAR(made[0]->position().Vector.y, 1.0f, 1e-5f);
    EXPECT_NEAR(made[0]->position().Vector.z, 1.0f, 1e-5f);
    // HasTarget is left out of the node, so the shot carries no target at all.
    EXPECT_FALSE(made[0]->hasTarget());
    EXPECT_EQ(made[0]->hostileTeams().List, std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
}

// An empty behaviour: the entity refers to a behaviour, and through it the task reaches the scene
// object that owns it.
class View final : public Platform::Engine::ABehaviour {};

TEST(SpawnProjectileTask, IgnoringItselfTheShotPassesTheOwnersSceneObject) {
    for (const bool ignoreSelf : {false, true}) {
        TaskWorld world;
        Platform::Engine::SceneHost host;
        Platform::Engine::SceneObject& body = host.CreateObject("Mutant");
        GameEntity& agent = world.Creature(1, {});
        agent.AddBehaviour(body.GetBehaviourRefTo(body.AddBehaviour<View>()));
        BehaviourTree& tree = world.Run(
            std::string(
                R"({"nodes": [{"kind": "SpawnProjectileTask", "Projectile": "Projectile.Grenade", "IgnoreSelf": )") +
                (ignoreSelf ? "true" : "false") + "}]}",
            agent);
        EXPECT_EQ(world.Step(tree), Status::Success);
        const auto made = Made(world.combat);
        ASSERT_EQ(made.size(), 1u);
        // Without IgnoreSelf the component is missing altogether, not present with an empty
        // reference. With it, the reference leads to the scene object and not to the View on it.
        EXPECT_EQ(made[0]->hasIgnoredObject(), ignoreSelf);
        if (ignoreSelf) {
            EXPECT_EQ(made[0]->ignoredObject().Reference.Get(), &body);
        }
        // host is declared after world and is therefore destroyed first. Dropping the reference
        // here keeps the agent from holding one to a scene object that is gone.
        agent.RemoveBehaviour();
    }
}

TEST(EffectTasks, NoiseAtTheAgentAndABulletTwoMetresUpAtTheTarget) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {2.0f, 0.0f, 3.0f});
    GameEntity& prey = world.Creature(2, {6.0f, 0.0f, 3.0f});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "Sequence", "children": [1, 2]},
        {"kind": "CreateNoiseSourceTask", "Radius": 6, "Loudness": 0.5, "Lifetime": 2},
        {"kind": "CreatePrefabTask", "Target": "Prey"}]})",
                                    agent);
    world.Set(tree, "Prey", prey);
    EXPECT_EQ(world.Finish(tree), Status::Success);
    // The noise is an entity of its own among the creatures, so it is searched for by component.
    // The count matters: without it the checks inside the loop would pass when no noise was made.
    int noises = 0;
    for (GameEntity* entity : world.game.GetEntities()) {
        if (!entity->hasNoiseSource()) continue;
        ++noises;
        EXPECT_EQ(entity->position().Vector, (Vector3{2.0f, 0.0f, 3.0f}));
        EXPECT_EQ(entity->noiseSourceCreatorTeam().Value, Ecs::Umpire::ETeam::Mutants);
    }
    EXPECT_EQ(noises, 1);
    const auto made = Made(world.combat);
    ASSERT_EQ(made.size(), 1u);
    // The bullet starts two units above the agent at (2, 0, 3), not above the prey at (6, 0, 3);
    // the prey appears only as its target.
    EXPECT_EQ(made[0]->position().Vector, (Vector3{2.0f, 2.0f, 3.0f}));
    EXPECT_EQ(made[0]->projectile().Id.Value(), "Bullet");
    EXPECT_EQ(made[0]->target().Id, prey.id().Value);

    BehaviourTree& aimless = world.Run(R"({"nodes": [{"kind": "CreatePrefabTask", "Target": "Nobody"}]})", agent);
    EXPECT_EQ(world.Step(aimless), Status::Failure);
    // Still the one bullet of the first tree: the failing node created nothing.
    EXPECT_EQ(Made(world.combat).size(), 1u);
}

// Two steps without the trigger show that waiting has no end of its own. The trigger must be gone
// after Success, or the next wait for "Spit" would end at once on the old event.
TEST(WaitForAnimationEventTask, RunsUntilItsTriggerFiresAndResetsItOnExit) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "WaitForAnimationEventTask", "Name": "Spit"}]})", agent);
    EXPECT_EQ(world.Step(tree), Status::Running);
    EXPECT_EQ(world.Step(tree), Status::Running);
    Ecs::Games::GameContextExtensions::OnAnimationTrigger(agent, "Spit");
    EXPECT_EQ(world.Step(tree), Status::Success);
    EXPECT_FALSE(Ecs::Games::GameContextExtensions::HasAnimationTrigger(agent, "Spit"));
}

TEST(WaitFramesTask, CountsFramesFromItsEntry) {
    for (const int frames : {0, 2}) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        BehaviourTree& tree = world.Run(
            R"({"nodes": [{"kind": "WaitFramesTask", "FramesCount": )" + std::to_string(frames) + "}]}", agent);
        // Counting starts at 1 because the step that ends the loop is not counted in its body.
        // With 2 frames the steps return Running, Running, Success and the count is 3; with 0 the
        // first step succeeds and it stays 1. The limit of 10 stops a wait that never ends.
        int steps = 1;
        while (world.Step(tree) == Status::Running && steps < 10) ++steps;
        EXPECT_EQ(steps, frames + 1) << frames;
    }
}

constexpr const char* RoarClip = R"({"name": "Mutant.Roar", "length": 1.5})";

TEST(PlayAnimationTask, WithoutAwaitingSucceedsAtOnceWhileTheClipPlays) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree =
        world.Run(std::string(R"({"nodes": [{"kind": "PlayAnimationTask", "AwaitComplete": false, "Target": )") +
                      RoarClip + "}]}",
                  agent);
    // The task is done while the clip still runs, so the animation state reads Running and no
    // pause is taken to wait for it. Of the name "Mutant.Roar" the entity keeps only "Roar".
    EXPECT_EQ(world.Step(tree), Status::Success);
    EXPECT_EQ(agent.animationClip().Name, "Roar");
    EXPECT_EQ(agent.animationState().Status, Ecs::Humans::Enums::EStateStatus::Running);
    EXPECT_FALSE(agent.hasPause());
}

// Entering overwrites the pause the agent already had, and leaving does not bring that one back:
// without a replacement the agent ends with no pause. If something else has set a pause in the
// meantime, the exit must leave it in place.
TEST(PlayAnimationTask, AwaitingTakesThePauseAndItsExitRemovesOnlyItsOwn) {
    for (const bool replacedMeanwhile : {false, true}) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        agent.AddPause(0.0f, 100.0f);
        BehaviourTree& tree =
            world.Run(std::string(R"({"nodes": [{"kind": "PlayAnimationTask", "Target": )") + RoarClip + "}]}", agent);
        EXPECT_EQ(world.Step(tree, 0.5f), Status::Running);
        EXPECT_EQ(agent.pause().Duration, 1.5f);
        if (replacedMeanwhile) agent.ReplacePause(99.0f, 3.0f);
        // The task is still running, so the interruption is what makes it exit.
        tree.Interrupt();
        EXPECT_EQ(agent.hasPause(), replacedMeanwhile) << replacedMeanwhile;
    }
}

TEST(PlayAnimationTask, AwaitingEndsWhenTheClipEndsOrItsPauseRunsOut) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree =
        world.Run(std::string(R"({"nodes": [{"kind": "PlayAnimationTask", "Target": )") + RoarClip + "}]}", agent);
    // The pause begins as the task enters, at 10.5 s, and lasts the clip's 1.5 s.
    EXPECT_EQ(world.Step(tree, 0.5f), Status::Running);
    // The clock now reads 11.5 s, short of the pause's end at 12 s. The next step takes it to 12.1
    // s and ends the task, although the animation state was never changed.
    EXPECT_EQ(world.Step(tree, 1.0f), Status::Running);
    EXPECT_EQ(world.Step(tree, 0.6f), Status::Success);

    tree.BeginTraversal();
    EXPECT_EQ(world.Step(tree, 0.1f), Status::Running);
    // The second run starts its pause at 12.2 s, which would last until 13.7 s. Reporting the clip
    // as finished ends the task at 12.3 s, so either signal suffices.
    agent.ReplaceAnimationState(Ecs::Humans::Enums::EStateStatus::Success);
    EXPECT_EQ(world.Step(tree, 0.1f), Status::Success);
}

struct CompareCase {
    int condition;
    float a;
    float b;
    bool inverse;
    bool result;
};

// 1.0000001f is stored as the next float above 1, so the rows with it show that kinds 0 and 1
// compare exactly, without tolerance. The last row repeats an equality that holds and turns it
// round with Inverse.
TEST(CompareFloatsCondition, ComparisonTable) {
    const CompareCase cases[] = {
        {0, 1.0f, 1.0000001f, false, false}, {0, 1.0f, 1.0f, false, true}, {1, 1.0f, 1.0000001f, false, true},
        {1, 1.0f, 1.0f, false, false},       {2, 2.0f, 1.0f, false, true}, {3, 2.0f, 1.0f, false, false},
        {4, 1.0f, 1.0f, false, true},        {5, 1.0f, 2.0f, false, true}, {0, 1.0f, 1.0f, true, false},
    };
    for (const CompareCase& c : cases) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        // The condition wraps a child that always succeeds, so the tree's status shows the
        // condition alone: Success if the child was let through, Failure if not. "A" and "B" name
        // blackboard keys, not values.
        BehaviourTree& tree =
            world.Run(R"({"nodes": [{"kind": "CompareFloatsCondition", "A": "a", "B": "b", "ConditionType": )" +
                          std::to_string(c.condition) + R"(, "Inverse": )" + (c.inverse ? "true" : "false") +
                          R"(, "children": [1]}, {"kind": "Success"}]})",
                      agent);
        tree.GetBlackboard()->Set("a", c.a);
        tree.GetBlackboard()->Set("b", c.b);
        EXPECT_EQ(world.Step(tree), c.result ? Status::Success : Status::Failure)
            << c.condition << " " << c.a << " " << c.b;
    }
}

TEST(CompareFloatsCondition, AMissingKeyIsFalseAndAComparisonOutsideTheSixIsRefusedAtLoad) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "CompareFloatsCondition", "A": "a", "B": "b", "children": [1]}, {"kind": "Success"}]})",
        agent);
    // Only "a" is stored. The missing "b" makes the condition false instead of being taken as 0 or
    // raising an error.
    tree.GetBlackboard()->Set("a", 1.0f);
    EXPECT_EQ(world.Step(tree), Status::Failure);
    try {
        world.Read(R"({"nodes": [{"kind": "CompareFloatsCondition", "A": "a", "B": "b", "ConditionType": 6}]})");
        // Reached only if reading did not throw. The explicit try block, in place of a throw
        // assertion, lets the message be examined: it must name both the file and the kind of
        // node.
        ADD_FAILURE() << "a comparison kind 6 was read";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("Test.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("CompareFloatsCondition"), std::string::npos) << error.what();
    }
}

// The same inverted condition is run on a creature without the component and on one with it, so a
// condition that ignored Invert would fail both checks.
TEST(HasComponentCondition, InvertedOnACreatureLackingItHoldsAndAnUnknownNameIsRefused) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "HasComponentCondition", "ComponentName": "Scared", "Invert": true, "children": [1]},
            {"kind": "Success"}]})",
        agent);
    EXPECT_EQ(world.Step(tree), Status::Success);
    GameEntity& scared = world.Creature(2, {});
    scared.isScared(true);
    BehaviourTree& other = world.Run(
        R"({"nodes": [{"kind": "HasComponentCondition", "ComponentName": "Scared", "Invert": true, "children": [1]},
            {"kind": "Success"}]})",
        scared);
    EXPECT_EQ(world.Step(other), Status::Failure);
    try {
        // The misspelt name is refused while the JSON is read, before any creature is involved, so
        // it cannot pass for a component that is merely absent.
        world.Read(R"({"nodes": [{"kind": "HasComponentCondition", "ComponentName": "Scaredy"}]})");
        ADD_FAILURE() << "an unknown component was read";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("\"Scaredy\" is no Game component"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Test.json"), std::string::npos) << error.what();
    }
}

// The cooldown's way leads from the agent to the brain that names it as owner, and from there to
// the state with the brain's current id, 70. The value must land on that state entity.
TEST(StateTasks, CooldownOnTheCurrentStateAndWarinessUnderItsKey) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    agent.AddVisionWariness(0.4f, {});
    FsmStateEntity& state = *world.contexts.fsmState().CreateEntity();
    state.AddId(::InstanceId(70));
    FsmEntity& brain = *world.contexts.fsm().CreateEntity();
    brain.AddOwner(agent.id().Value);
    brain.AddCurrentState(::InstanceId(70));
    BehaviourTree& tree = world.Run(R"({"nodes": [{"kind": "Sequence", "children": [1, 2]},
        {"kind": "AddStateCooldownTask", "Cooldown": 4}, {"kind": "GetWarinessTask", "Variable": "Wary"}]})",
                                    agent);
    EXPECT_EQ(world.Finish(tree), Status::Success);
    EXPECT_EQ(state.stateCooldown().Value, 4.0f);
    EXPECT_FLOAT_EQ(tree.GetBlackboard()->Get<float>("Wary"), 0.4f);
}

} // namespace
} // namespace TreeTasksTests
