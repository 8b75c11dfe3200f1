// The flight of a scared creature and the timed turn towards an enemy.

#include "StatesWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/states/ScaredStates.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace NpcStatesTests {
namespace {

// Drives the scared and the turning state on a creature near a threat, with scripted random
// numbers and a clock that moves only through Advance(). In the flight tests, the commands the
// creature owns stand for its plans: an update either adds one with a destination or leaves the
// count alone, and the number of draws shows how far the planning got. Random values have to be
// queued before the update that consumes them, in the order it asks. The turning tests follow one
// path instead: Enter fixes angles and duration, Update moves between them, Exit restores the
// senses.
class ScaredStateTest : public testing::Test {
protected:
    // The creature walks already: it has a live command of its own.
    void Walking() {
        // No destination is passed, so this command counts in Plans() but is passed over by
        // LastDestination(). After Walking() the count starts at 1.
        Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, agent.id().Value,
                                                               Plan::EActionType::Goto);
    }
    // Earlier commands stay in the count when a new plan is made, so each successful re-plan
    // raises it by one.
    std::size_t Plans() { return world.CommandsOf(agent).size(); }
    // The highest id marks the newest command, because the order of the owner index is not relied
    // on. With no destination found, x is -1000, far from every expected value, so the comparison
    // fails plainly.
    Vector3 LastDestination() {
        const CommandEntity* newest = nullptr;
        for (CommandEntity* command : world.CommandsOf(agent))
            if (command->hasPosition() && (newest == nullptr || command->id().Value > newest->id().Value))
                newest = command;
        return newest != nullptr ? newest->position().Vector : Vector3{-1000.0f, 0.0f, 0.0f};
    }

    StatesWorld world;
    // The threat stands two metres east, so fleeing straight away means a falling x with z
    // unchanged.
    GameEntity& agent = world.Creature(1, {6.5f, 0.0f, 2.5f});
    GameEntity& threat = world.Creature(2, {8.5f, 0.0f, 2.5f}, ETeam::Player);
    // The defaults: re-plans every half second, flights of 2 to 6 metres.
    std::shared_ptr<ScaredStateSettings> settings = std::make_shared<ScaredStateSettings>();
    FsmEntity& brain = world.Brain(agent);
    // The state entity shares the settings object, so a test can still change the distance range
    // through settings before it calls Update.
    FsmStateEntity& state = world.State(settings);
};

TEST_F(ScaredStateTest, EnteringMakesTheCreatureVigilantAndScaredAndLeavingForgetsThePause) {
    world.scared.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isVigilant());
    EXPECT_TRUE(agent.isScared());
    // Placed by hand so that Exit has an entry under PauseId to erase from the blackboard.
    GameContextExtensions::Pause(agent, ScaredState::PauseId, 5.0f, true, 10.0f);
    world.scared.Exit(brain, state, agent);
    EXPECT_TRUE(agent.isMovementInterrupted());
    EXPECT_EQ(agent.blackboard().Link->Floats.Find(ScaredState::PauseId), nullptr);
}

TEST_F(ScaredStateTest, AWalkingCreatureReplansOnlyWhenFullyAlarmedAtOnceAndThenEveryPause) {
    StatesWorld::Sees(agent, {&threat});
    Walking();
    // 0.97 and 0.98 enclose the alarm limit from both sides. Nothing is queued in the random
    // source for this update, because it must stop before drawing.
    agent.ReplaceVisionWariness(0.97f, {});
    world.scared.Update(brain, state, agent);
    EXPECT_EQ(Plans(), 1u) << "0.97 is not alarmed enough to drop the running walk";

    agent.ReplaceVisionWariness(0.98f, {});
    // The draw is the length of the flight: 6.5 - 3 = 3.5 for the new x.
    world.random.PushFloat(3.0f);
    world.scared.Update(brain, state, agent);
    ASSERT_EQ(Plans(), 2u) << "the first pause fires at once";
    EXPECT_NEAR(LastDestination().x, 3.5f, 1e-4f) << "three metres straight away from the threat";
    EXPECT_EQ(agent.vigilantTarget().Id, threat.id().Value);

    // The steps of 0.4 and 0.1 add up to the default pause of half a second, so the first update
    // falls inside it and the second just at its end.
    world.Advance(0.4);
    world.scared.Update(brain, state, agent);
    EXPECT_EQ(Plans(), 2u) << "the pause still runs";
    world.Advance(0.1);
    // The creature itself has not been moved, so the new flight again starts at 6.5 and ends at
    // 6.5 - 2 = 4.5.
    world.random.PushFloat(2.0f);
    world.scared.Update(brain, state, agent);
    EXPECT_EQ(Plans(), 3u);
    EXPECT_NEAR(LastDestination().x, 4.5f, 1e-4f);
    // Three accepted or refused updates after the first leave two draws in all, one for each plan
    // made. Refused updates draw nothing.
    EXPECT_EQ(world.random.FloatCalls(), 2);
}

TEST_F(ScaredStateTest, AnIdleCreatureReplansWhateverItsWariness) {
    StatesWorld::Sees(agent, {&threat});
    // No command is running, so no wariness has to be set. The flight goes to 6.5 - 4 = 2.5.
    world.random.PushFloat(4.0f);
    world.scared.Update(brain, state, agent);
    ASSERT_EQ(Plans(), 1u);
    const CommandEntity& walk = *world.CommandsOf(agent).front();
    EXPECT_EQ(walk.interactAction().Type, Plan::EActionType::Goto);
    EXPECT_NEAR(walk.position().Vector.x, 2.5f, 1e-4f);
    EXPECT_EQ(world.random.LastMin(), 2.0f);
    EXPECT_EQ(world.random.LastMax(), 6.0f);
    EXPECT_EQ(agent.blackboard().Link->Floats.Find(ScaredState::PauseId), nullptr)
        << "an idle creature does not use the pause up";
}

TEST_F(ScaredStateTest, ADeadTargetAndNobodyElseLeaveTheCreatureWithoutATarget) {
    // The target is set directly and the vision list names nobody, so once the dead target is
    // dropped there is no replacement. The update has to end before it draws a length.
    agent.AddVigilantTarget(threat.id().Value);
    threat.isDead(true);
    world.scared.Update(brain, state, agent);
    EXPECT_FALSE(agent.hasVigilantTarget());
    EXPECT_TRUE(world.CommandsOf(agent).empty());
    EXPECT_EQ(world.random.FloatCalls(), 0);
}

TEST_F(ScaredStateTest, ADeadVigilantTargetGivesWayToTheHeaviestPerceived) {
    // The new threat stands to the west at 4.5, so the flight turns east to 6.5 + 3 = 9.5. Fleeing
    // from the dead target would have led west instead.
    GameEntity& other = world.Creature(3, {4.5f, 0.0f, 2.5f}, ETeam::Player);
    agent.AddVigilantTarget(threat.id().Value);
    threat.isDead(true);
    StatesWorld::Sees(agent, {&other});
    world.random.PushFloat(3.0f);
    world.scared.Update(brain, state, agent);
    EXPECT_EQ(agent.vigilantTarget().Id, other.id().Value);
    EXPECT_NEAR(LastDestination().x, 9.5f, 1e-4f) << "away from the one it now fears";
}

TEST_F(ScaredStateTest, AFlightClampedTooCloseByTheMeshBreaksPastTheThreat) {
    // Against the floor's west edge: four metres west clamp to the edge, half a metre away.
    agent.ReplacePosition({0.5f, 0.0f, 2.5f});
    // The threat is three metres east, on the side with free floor, so the second flight has room
    // when it runs towards it.
    threat.ReplacePosition({3.5f, 0.0f, 2.5f});
    StatesWorld::Sees(agent, {&threat});
    // The queue order is the state's draw order: length, the two offsets, then the second length.
    // A changed order in the state would hand these values to the wrong steps.
    world.random.PushFloat(4.0f);  // the first flight
    world.random.PushFloat(0.0f);  // a
    world.random.PushFloat(-1.0f); // b: the second try looks from (0.5, 0, 1.5)
    world.random.PushFloat(3.0f);  // the second flight
    world.scared.Update(brain, state, agent);
    ASSERT_EQ(Plans(), 1u);
    const Vector3 start{0.5f, 0.0f, 1.5f};
    // The direction is measured from the shifted start but applied from the real position. From
    // (0.5, 1.5) to (3.5, 2.5) is (3, 1), which at length 3 becomes about (2.85, 0.95), so the
    // creature ends near x 3.35 and z 3.45.
    const Vector3 expected = Vector3{0.5f, 0.0f, 2.5f} + (threat.position().Vector - start).Normalized() * 3.0f;
    EXPECT_NEAR(LastDestination().x, expected.x, 1e-3f);
    EXPECT_NEAR(LastDestination().z, expected.z, 1e-3f);
    EXPECT_EQ(world.random.LastMin(), 2.0f) << "the second flight draws from the same range";
}

TEST_F(ScaredStateTest, BothTriesUnreachableMakeNoCommandButKeepTheTarget) {
    // On a rock: the flight south lands on the island, the break north on the ledge,
    // both joined to nothing the rock is joined to.
    settings->Distance = {20.0f, 20.0f};
    // With both ends of the range at 20, the flight aims at z = 51 - 20 = 31 and the break at z =
    // 51 + 20 = 71.
    agent.ReplacePosition({51.0f, 0.0f, 51.0f});
    threat.ReplacePosition({51.0f, 0.0f, 60.0f});
    StatesWorld::Sees(agent, {&threat});
    world.random.PushFloat(20.0f);
    world.random.PushFloat(0.0f);
    world.random.PushFloat(0.0f);
    world.random.PushFloat(20.0f);
    world.scared.Update(brain, state, agent);
    EXPECT_TRUE(world.CommandsOf(agent).empty()) << LastDestination().x << "," << LastDestination().z;
    ASSERT_TRUE(agent.hasVigilantTarget());
    EXPECT_EQ(agent.vigilantTarget().Id, threat.id().Value);
    // Four draws mean both tries were made in full and no third one followed.
    EXPECT_EQ(world.random.FloatCalls(), 4);
}

TEST_F(ScaredStateTest, WithoutSettingsOfItsKindTheStateRefuses) {
    // The settings are present but belong to the pursuing state, so what is checked is their type,
    // not a missing component.
    FsmStateEntity& bare = world.State(std::make_shared<PursueStateSettings>());
    EXPECT_THROW(world.scared.Update(brain, bare, agent), Platform::Exception);
}

// Turning ----------------------------------------------------------------------------------------

class TurningToEnemyStateTest : public testing::Test {
protected:
    StatesWorld world;
    GameEntity& agent = world.Creature(1, {5.0f, 0.0f, 2.0f});
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(std::make_shared<TurningToEnemyStateSettings>());
};

// The three cases fit 0.06 + angle / 360 seconds: 0 degrees gives 0.06, 90 gives 0.31 and 180
// gives 0.56. Even a creature that already faces its target gets the short base time.
TEST_F(TurningToEnemyStateTest, ATurnTakesAFixedShareOfASecondPerDegree) {
    struct Case {
        Vector3 at;
        float to;
        float duration;
    };
    for (const Case& c : {Case{{5.0f, 0.0f, 9.0f}, 0.0f, 0.06f}, Case{{5.0f, 0.0f, -3.0f}, 180.0f, 0.56f},
                          Case{{9.0f, 1.0f, 2.0f}, 90.0f, 0.31f}}) {
        // The ids become 10, 190 and 100, which keeps the targets apart from each other and from
        // creature 1. Angle 0 looks along +z and 90 along +x; the last target's extra metre of
        // height does not alter its angle.
        GameEntity& target = world.Creature(static_cast<int>(c.to) + 10, c.at, ETeam::Player);
        StatesWorld::Sees(agent, {&target});
        world.turning.Enter(brain, state, agent);
        ASSERT_TRUE(agent.hasFaceAt()) << c.to;
        EXPECT_FLOAT_EQ(agent.faceAt().From, 0.0f);
        EXPECT_NEAR(agent.faceAt().To, c.to, 1e-3f);
        // 10 is the time StatesWorld starts its manual clock at, and this test never advances it.
        EXPECT_FLOAT_EQ(agent.pause().BeginAt, 10.0f);
        EXPECT_NEAR(agent.pause().Duration, c.duration, 1e-5f) << c.to;
    }
}

TEST_F(TurningToEnemyStateTest, WithoutATargetNothingHappens) {
    world.turning.Enter(brain, state, agent);
    EXPECT_FALSE(agent.hasFaceAt());
    EXPECT_FALSE(agent.hasPause());
    // Enter left neither angles nor a pause behind, so Update has to cope with both being absent.
    world.turning.Update(brain, state, agent);
    EXPECT_FLOAT_EQ(agent.rotation().Angle, 0.0f);
}

TEST_F(TurningToEnemyStateTest, TheCreatureTurnsAlongTheWayAndStopsFacingItsTarget) {
    GameEntity& target = world.Creature(2, {9.0f, 0.0f, 2.0f}, ETeam::Player);
    StatesWorld::Sees(agent, {&target});
    world.turning.Enter(brain, state, agent);
    // A quarter turn lasts 0.31 seconds, so 0.155 is its middle and the angle there is 45 degrees.
    world.Advance(0.155);
    world.turning.Update(brain, state, agent);
    EXPECT_NEAR(agent.rotation().Angle, 45.0f, 0.01f) << "half-way through the quarter turn";
    EXPECT_NEAR(agent.movementDesireLerp().Direction.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(agent.movementDesireLerp().Direction.z, std::sqrt(0.5f), 1e-4f);
    // 1.155 seconds have now passed, well over the 0.31 needed. The progress has to stop at the
    // full turn.
    world.Advance(1.0);
    world.turning.Update(brain, state, agent);
    EXPECT_NEAR(agent.rotation().Angle, 90.0f, 0.01f) << "never beyond the target";
}

TEST_F(TurningToEnemyStateTest, LeavingGivesBackSightTheRowsExecutionFlagAndWakefulness) {
    GameEntity& rat = world.Creature(3, {1.0f, 0.0f, 1.0f}, ETeam::Mutants, "Rat");
    for (GameEntity* creature : {&agent, &rat}) {
        GameContextExtensions::SetBlind(*creature);
        creature->isSleeping(true);
        creature->ReplaceFaceAt(0.0f, 90.0f);
        creature->ReplacePause(10.0f, 0.31f);
        // The flag starts as the opposite of the row's value: false for the Mutant, true for the
        // Rat. Exit must therefore write it in both directions, and an Exit that only raised it
        // would fail on the Rat.
        world.Sheet(*creature).isExecutable(!world.database.GetNpc(creature->npc().Id).IsExecutable);
        world.turning.Exit(brain, state, *creature);
        EXPECT_FALSE(creature->hasFaceAt());
        EXPECT_FALSE(creature->hasPause());
        EXPECT_FALSE(creature->isSleeping());
        EXPECT_FLOAT_EQ(creature->vision().Distance, 15.0f);
        EXPECT_FLOAT_EQ(creature->vision().Angle, 120.0f);
        EXPECT_FLOAT_EQ(creature->vision().ReactionTime, 0.4f);
        EXPECT_FLOAT_EQ(creature->vision().CooldownTime, 2.0f);
    }
    EXPECT_TRUE(world.Sheet(agent).isExecutable());
    EXPECT_FALSE(world.Sheet(rat).isExecutable());
}

} // namespace
} // namespace NpcStatesTests
