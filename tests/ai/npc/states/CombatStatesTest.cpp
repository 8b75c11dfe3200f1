// Pursuit, the strike, abilities and minions.

#include "StatesWorld.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/trees/TreeTable.h"
#include "commands/listeners/CommandListeners.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace {

using Arbolet::Core::BehaviourTree;

// Drives four combat states by hand, pursuit, strike, ability tree and minion spawning, and checks
// what each leaves on the entities. A fixture builds a StatesWorld first, then an agent, a player,
// a brain and a state entity inside it; a test calls Enter, Update and Exit directly, so no state
// machine runs between the calls. Results are read from the agent's components, from the commands
// it owns and from the words gathered on the brain. Nothing here consumes those words, so they
// pile up in call order and a repeated one shows up twice. Time, randomness and the end of a
// command come from the test itself.
std::vector<std::string> Triggers(const FsmEntity& brain) { return brain.transitionTriggers().List; }

// Pursuit ----------------------------------------------------------------------------------------

class PursueTargetStateTest : public testing::Test {
protected:
    // Returns what the agent owns at the moment of the call, so the count grows as the state plans
    // again. The pursuit tests give the agent no other commands, which is why the size can stand
    // for the number of plans.
    std::vector<CommandEntity*> Walks() { return world.CommandsOf(agent); }

    // Declared first because the references below are made from it in declaration order; moving it
    // down would use it before it is built.
    StatesWorld world;
    // Agent and player share z 2 and stand 8 apart along x, so a straight walk changes x alone and
    // a shift in z can only come from prediction.
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
    GameEntity& player = world.Player({9.0f, 0.0f, 2.0f});
    // The state entity receives this same shared pointer before a test body runs, so the bodies
    // set Pause or ShouldPredictPath through it instead of making a new state.
    std::shared_ptr<PursueStateSettings> settings = std::make_shared<PursueStateSettings>();
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
};

TEST_F(PursueTargetStateTest, EnteringTurnsHostileAndWalksShortOfAStillTarget) {
    StatesWorld::Sees(agent, {&player});
    world.pursue.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isHostile());
    EXPECT_EQ(agent.vigilantTarget().Id, player.id().Value);
    ASSERT_EQ(Walks().size(), 1u);
    const CommandEntity& walk = *Walks().front();
    EXPECT_EQ(walk.interactAction().Type, Plan::EActionType::Goto);
    // The player is at x 9 and the agent at x 1, so stopping 0.8 short on the agent's side gives 9
    // - 0.8 = 8.2.
    EXPECT_NEAR(walk.position().Vector.x, 8.2f, 1e-4f) << "0.8 short of the target, on the agent's side";
}

// Counts walks over two pursuits. Enter makes the first, the update after it adds none, and frames
// 2 to 4 add one each, which makes four. The second pursuit adds one on Enter and one on its first
// update, which makes six.
TEST_F(PursueTargetStateTest, PauseZeroReplansEveryFrameAfterTheFirstRequest) {
    StatesWorld::Sees(agent, {&player});
    world.pursue.Enter(brain, state, agent);
    world.Advance(0.1);
    world.pursue.Update(brain, state, agent);
    EXPECT_EQ(Walks().size(), 1u) << "the first request only starts the timer";
    for (int frame = 2; frame <= 4; ++frame) {
        world.Advance(0.1);
        world.pursue.Update(brain, state, agent);
        EXPECT_EQ(Walks().size(), static_cast<std::size_t>(frame));
    }
    world.pursue.Exit(brain, state, agent);
    // The pause entry on the blackboard is what tells a later pursuit from the first one. If Exit
    // removed it, the next first update would again only start the timer and the total would stay
    // at five.
    EXPECT_NE(agent.blackboard().Link->Floats.Find(PursueTargetState::PauseId), nullptr) << "kept on exit";
    world.pursue.Enter(brain, state, agent);
    world.Advance(0.1);
    world.pursue.Update(brain, state, agent);
    EXPECT_EQ(Walks().size(), 6u) << "a later pursuit re-plans on its first update";
}

TEST_F(PursueTargetStateTest, ArrivalReplansWhileThePauseRuns) {
    // Long enough that the timer cannot be the cause of a second walk; the clock is not advanced
    // in this test either.
    settings->Pause = 5.0f;
    StatesWorld::Sees(agent, {&player});
    world.pursue.Enter(brain, state, agent);
    world.pursue.Update(brain, state, agent);
    EXPECT_EQ(Walks().size(), 1u);
    // Raising the arrival flag is the only change between the two updates, so the second walk must
    // come from it.
    agent.isDestinationReached(true);
    world.pursue.Update(brain, state, agent);
    EXPECT_EQ(Walks().size(), 2u);
}

TEST_F(PursueTargetStateTest, ATargetInReachIsKeptButNotWalkedTo) {
    // One unit from the agent at x 1, close enough that no walk is needed. The target must still
    // be stored even though no command is made.
    player.ReplacePosition({2.0f, 0.0f, 2.0f});
    StatesWorld::Sees(agent, {&player});
    world.pursue.Enter(brain, state, agent);
    EXPECT_EQ(agent.vigilantTarget().Id, player.id().Value);
    EXPECT_TRUE(Walks().empty());
}

TEST_F(PursueTargetStateTest, NobodyToPursueChangesNothing) {
    // The id 4242 belongs to no entity in the world, so looking it up finds nothing. The player
    // exists but is not put in the agent's sight, and its mere presence must not start a walk.
    agent.AddVigilantTarget(InstanceId(4242));
    world.pursue.Enter(brain, state, agent);
    EXPECT_EQ(agent.vigilantTarget().Id, InstanceId(4242)) << "a kept id naming no creature is skipped";
    EXPECT_TRUE(Walks().empty());
}

TEST_F(PursueTargetStateTest, LeavingStopsTheWalkWithoutSuccess) {
    agent.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    // Exit runs here with no Enter before it, so clearing the movement desire may not depend on a
    // walk having been planned.
    world.pursue.Exit(brain, state, agent);
    EXPECT_EQ(agent.movementDesire().Direction, (Vector2{}));
}

TEST_F(PursueTargetStateTest, AMovingTargetIsLedFromASquaredGroundSpeedOfOneHalf) {
    player.ReplacePosition({9.0f, 0.0f, 2.0f});
    // The desire points along z while agent and player are lined up along x, so leading the target
    // shows as a destination with z above 2.
    player.ReplaceMovementDesire(Vector2{0.0f, 3.0f});
    struct Case {
        float speed;
        bool predict;
        bool led;
    };
    // The first two speeds lie on either side of the limit: 0.7 squared is 0.49, below one half,
    // and 0.7072 squared is about 0.5001, just above it. The third is well over the limit but has
    // prediction switched off, so the destination stays the straight one at x 8.2.
    for (const Case& c : {Case{0.7f, true, false}, Case{0.7072f, true, true}, Case{2.0f, false, false}}) {
        player.ReplaceMovementTangentSpeed(c.speed, 0.0f);
        settings->ShouldPredictPath = c.predict;
        // Asked for directly, without Enter, so no target choice or command takes part in the
        // result.
        const Vector3 destination = world.pursue.GetDestination(*settings, agent, player);
        if (c.led) {
            // On the intercept course at the agent's speed of 2: 1.6 from the agent, ahead of the target.
            EXPECT_NEAR((destination - agent.position().Vector).Magnitude(), 1.6f, 1e-3f) << c.speed;
            EXPECT_GT(destination.z, 2.0f) << c.speed;
        } else {
            EXPECT_NEAR(destination.x, 8.2f, 1e-4f) << c.speed;
            EXPECT_NEAR(destination.z, 2.0f, 1e-4f) << c.speed;
        }
    }
}

TEST_F(PursueTargetStateTest, ThePlayersFollowerNearThePlayerOrDownTurnsThePursuerOnThePlayer) {
    // Three units from the agent at x 1. It is the only creature put in sight below, so an answer
    // of the player comes through the follower link and not from sight.
    GameEntity& pet = world.Creature(50, {4.0f, 0.0f, 2.0f}, ETeam::Pet);
    GameContextExtensions::SetAsSeniorFor(player, pet);
    struct Case {
        const char* name;
        Vector3 playerAt;
        float petHealth;
        bool retreating;
        bool onPlayer;
    };
    // The agent's senior range is 4: the player at x 4.5 is near it, at x 9 far.
    for (const Case& c : {Case{"pet down", {9.0f, 0.0f, 2.0f}, 0.0f, false, true},
                          Case{"player near", {4.5f, 0.0f, 2.0f}, 30.0f, false, true},
                          Case{"player far", {9.0f, 0.0f, 2.0f}, 30.0f, false, false},
                          Case{"pet retreating", {4.5f, 0.0f, 2.0f}, 30.0f, true, false}}) {
        // Position, health and the retreat flag are all set again for each case, because the same
        // pet and player serve the whole table and nothing may carry over.
        player.ReplacePosition(c.playerAt);
        world.Sheet(pet).ReplaceHealth(c.petHealth);
        pet.isRetreat(c.retreating);
        StatesWorld::Sees(agent, {&pet});
        // With the player at x 4.5 the distance is 3.5, inside the range of 4; at x 9 it is 8,
        // outside. A pet with no health hands over to the player even at 8, while a retreating pet
        // stays the target even with the player at 3.5.
        EXPECT_EQ(world.pursue.FindTarget(agent), c.onPlayer ? &player : &pet) << c.name;
    }
}

TEST_F(PursueTargetStateTest, AKeptTargetWithFollowersOutOfSeniorRangeIsDropped) {
    GameEntity& pet = world.Creature(50, {20.0f, 0.0f, 2.0f}, ETeam::Pet);
    // The link makes the player a target with followers, and it is for such a target that the kept
    // id is tested against the senior range.
    GameContextExtensions::SetAsSeniorFor(player, pet);
    GameEntity& other = world.Creature(60, {3.0f, 0.0f, 3.0f}, ETeam::Player);
    agent.AddVigilantTarget(player.id().Value);
    StatesWorld::Sees(agent, {&other});
    // The kept player is 8 units away, beyond the range of 4, so the creature in sight is taken
    // instead.
    EXPECT_EQ(world.pursue.FindTarget(agent), &other);
    player.ReplacePosition({4.0f, 0.0f, 2.0f});
    // At x 4 the player is 3 units away. It was never put in sight, so it is the kept id that
    // brings it back, and the earlier call must have left that id in place.
    EXPECT_EQ(world.pursue.FindTarget(agent), &player) << "within the senior range it is kept";
}

TEST_F(PursueTargetStateTest, AForcedTargetWinsWhileValidAndIsDroppedOnceDead) {
    GameEntity& other = world.Creature(60, {3.0f, 0.0f, 3.0f}, ETeam::Player);
    // The forced target is not in the sight list, which holds the player alone, so this also shows
    // that being seen is not a condition for it.
    agent.AddAngry(other.id().Value);
    StatesWorld::Sees(agent, {&player});
    EXPECT_EQ(world.pursue.FindTarget(agent), &other);
    other.isDead(true);
    EXPECT_EQ(world.pursue.FindTarget(agent), &player);
    // FindTarget has a side effect: it removes the forced target it rejects, so a later call does
    // not consider the dead creature again.
    EXPECT_FALSE(agent.hasAngry());
}

TEST_F(PursueTargetStateTest, AKeptTargetAtNoHealthGivesWayToThePlayer) {
    GameEntity& other = world.Creature(60, {3.0f, 0.0f, 3.0f}, ETeam::Survivors);
    agent.AddVigilantTarget(other.id().Value);
    // A health of 0.005 is above zero yet already counts as none, so the check works with a small
    // margin and not with an exact comparison to zero.
    world.Sheet(other).ReplaceHealth(0.005f);
    StatesWorld::Sees(agent, {&other});
    // The kept target and the only creature in sight are the same one, and it is down. The player
    // is returned although it was never put in sight, so it serves as the last choice.
    EXPECT_EQ(world.pursue.FindTarget(agent), &player) << "the heaviest seen is down too";
}

// Attack -----------------------------------------------------------------------------------------

class AttackStateTest : public testing::Test {
protected:
    StatesWorld world;
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
    // One unit from the agent. The strike tests do not move either creature.
    GameEntity& player = world.Player({2.0f, 0.0f, 2.0f});
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(std::make_shared<AttackStateSettings>());
};

TEST_F(AttackStateTest, EnteringStrikesTheKeptTargetThroughOneCommand) {
    agent.AddVigilantTarget(player.id().Value);
    world.attack.Enter(brain, state, agent);
    const auto owned = world.CommandsOf(agent);
    ASSERT_EQ(owned.size(), 1u);
    const CommandEntity& strike = *owned.front();
    EXPECT_EQ(strike.action().Type, Ecs::Humans::Enums::EHumanState::Attack);
    EXPECT_EQ(strike.target().Id, player.id().Value);
    EXPECT_FALSE(strike.isInterruptible());
    EXPECT_EQ(strike.stateListener().Value.get(), &world.listener);
    // The state entity remembers its strike by command id; Update depends on this to tell its own
    // strike from another command of the same agent.
    EXPECT_EQ(state.commandId().Value, strike.id().Value);
    EXPECT_FALSE(world.batches.Dirty()) << "no batch is left open";

    world.attack.Update(brain, state, agent);
    EXPECT_TRUE(Triggers(brain).empty()) << "the strike still runs";
}

// Success is not latched: each update that finds the command gone adds the word again. Two updates
// therefore leave two words, since nothing takes them off the brain here.
TEST_F(AttackStateTest, EveryUpdateAfterTheCommandIsGoneSaysSuccess) {
    agent.AddVigilantTarget(player.id().Value);
    world.attack.Enter(brain, state, agent);
    // Ends the strike from outside, standing in for whatever completes commands while the game
    // runs.
    world.CommandsOf(agent).front()->Destroy();
    world.attack.Update(brain, state, agent);
    world.attack.Update(brain, state, agent);
    EXPECT_EQ(Triggers(brain), (std::vector<std::string>{"Success", "Success"}));
}

TEST_F(AttackStateTest, WithoutATargetNoCommandIsMadeAndTheNextUpdateSaysSuccess) {
    agent.AddVigilantTarget(player.id().Value);
    world.attack.Enter(brain, state, agent);
    // Taken away between two entries of the same state entity, which still holds the command id
    // from the first entry at this point.
    agent.RemoveVigilantTarget();
    // The earlier strike still runs, but this entry has none of its own.
    world.attack.Enter(brain, state, agent);
    EXPECT_EQ(world.CommandsOf(agent).size(), 1u);
    // The second entry must have let go of the earlier id. Had it kept it, this update would find
    // the first strike still running and stay silent, and the brain would get no word to leave the
    // state on.
    world.attack.Update(brain, state, agent);
    EXPECT_EQ(Triggers(brain), (std::vector<std::string>{"Success"}));
}

TEST_F(AttackStateTest, LeavingDropsTheAttackTarget) {
    agent.AddAttackTarget(player.id().Value);
    world.attack.Exit(brain, state, agent);
    EXPECT_FALSE(agent.hasAttackTarget());
    // The attack target is already gone here, so a second Exit must accept an agent without one;
    // an exception would fail the test.
    world.attack.Exit(brain, state, agent);
}

// Ability ----------------------------------------------------------------------------------------

// The fixture trees: "Ability.AtOnce" succeeds at its first step once "Owner" is set,
// "Ability.Fails" fails at it, "Ability.Wait" runs one second and succeeds, "Ability.Empty" has no node.
class UseAbilityStateTest : public testing::Test {
protected:
    // Writes the tree name before making the state. One settings object serves all states of a
    // test, so a test that needs two trees at once cannot get them by calling this twice.
    FsmStateEntity& StateFor(const std::string& tree) {
        settings->Tree = tree;
        return world.State(settings);
    }
    // Gives null when the state entity has no tree component yet, so a test can assert on the
    // pointer before using it. The pointer is borrowed from the state entity.
    static BehaviourTree* TreeOf(const FsmStateEntity& state) {
        return state.hasBehaviourTree() ? state.behaviourTree().Reference.get() : nullptr;
    }
    void Frame(FsmStateEntity& state) {
        // An eighth of a second is exact in binary floating point, so eight frames add up to
        // exactly one second and the frame counts below do not hang on rounding.
        world.time.SetUnscaledDelta(0.125f);
        world.useAbility.Update(brain, state, agent);
    }

    StatesWorld world;
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
    std::shared_ptr<UseAbilityStateSettings> settings = std::make_shared<UseAbilityStateSettings>();
    FsmEntity& brain = world.Brain(agent);
};

TEST_F(UseAbilityStateTest, TheTreesEndIsTheTriggerOfTheUpdateThatEndsIt) {
    struct Case {
        const char* tree;
        std::vector<std::string> triggers;
        const char* logged; // a warning or error line holding this, or none
    };
    for (const Case& c :
         {Case{"Ability.AtOnce", {"Ability.Success"}, nullptr}, Case{"Ability.Fails", {"Ability.Failure"}, nullptr},
          Case{"Ability.Empty", {"Ability.Failure"}, "Cannot start tree with a null root."},
          Case{"Ability.Missing", {"Ability.Failure"}, "no behaviour tree \"Ability.Missing\""}}) {
        SCOPED_TRACE(c.tree);
        // Each case takes a new brain because words are never cleared; with the fixture's brain
        // the second case would start with the first one's trigger.
        FsmEntity& own = world.Brain(agent);
        FsmStateEntity& state = StateFor(c.tree);
        // Made inside the loop so that each case counts its own lines only, from Enter and the one
        // Update.
        Platform::LogCapture log;
        world.useAbility.Enter(own, state, agent);
        EXPECT_TRUE(own.transitionTriggers().List.empty()) << "nothing before the first step";
        world.useAbility.Update(own, state, agent);
        EXPECT_EQ(Triggers(own), c.triggers);
        // Warnings and errors are added together, so a failing tree may complain at either level
        // but must do so exactly once.
        const std::size_t complaints = log.Count(Platform::ELogLevel::Warning) + log.Count(Platform::ELogLevel::Error);
        if (c.logged == nullptr) {
            EXPECT_EQ(complaints, 0u);
            // A tree that fails as designed is no fault to report: "Ability.Fails" gives the same
            // trigger as the empty and missing trees but must log nothing.
            continue;
        }
        ASSERT_EQ(complaints, 1u);
        bool found = false;
        for (const auto& line : log.Lines()) found = found || line.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
    }
}

TEST_F(UseAbilityStateTest, EachCreatureKeepsOneCopyWithItsBlackboardAcrossEntries) {
    GameEntity& other = world.Creature(2, {3.0f, 0.0f, 2.0f});
    FsmStateEntity& state = StateFor("Ability.AtOnce");
    world.useAbility.Enter(brain, state, agent);
    BehaviourTree* tree = TreeOf(state);
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(tree, world.trees.Find("Ability.AtOnce")) << "a copy, not the stored tree";
    // The run must not touch the tree in the table, since other creatures' copies are taken from
    // it.
    EXPECT_FALSE(world.trees.Find("Ability.AtOnce")->IsInitialized());
    world.useAbility.Update(brain, state, agent);
    world.useAbility.Exit(brain, state, agent);

    // What the first run left on the blackboard stays; "Owner" is the agent again at every entry
    // and every step.
    tree->GetBlackboard()->Set("Mark", 3.0f);
    // Another creature is written over the owner on purpose; otherwise the old value would still
    // be right and the check after Enter would prove nothing.
    tree->GetBlackboard()->Set("Owner", Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&other)));
    world.useAbility.Enter(brain, state, agent);
    EXPECT_EQ(TreeOf(state), tree);
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), &agent);
    EXPECT_FLOAT_EQ(tree->GetBlackboard()->Get<float>("Mark"), 3.0f);
    // Spoiled once more after Enter, so that the next check can pass only if Update sets the owner
    // by itself before or during the step.
    tree->GetBlackboard()->Set("Owner", Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&other)));
    world.useAbility.Update(brain, state, agent);
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), &agent);
    EXPECT_EQ(Triggers(brain), (std::vector<std::string>{"Ability.Success", "Ability.Success"}))
        << "the second entry began a new run";

    // Another creature of the same blueprint runs a copy of its own.
    FsmEntity& otherBrain = world.Brain(other);
    // Same settings, hence the same tree name, but a different state entity and owner. Sharing one
    // copy would mix the two creatures' blackboards and running nodes.
    FsmStateEntity& otherState = world.State(settings);
    world.useAbility.Enter(otherBrain, otherState, other);
    ASSERT_NE(TreeOf(otherState), nullptr);
    EXPECT_NE(TreeOf(otherState), tree);
    EXPECT_EQ(TreeOf(otherState)->GetBlackboard()->Get<GameEntity*>("Owner"), &other);
}

TEST_F(UseAbilityStateTest, ARunningTreeSaysNothingUntilItEnds) {
    FsmStateEntity& state = StateFor("Ability.Wait");
    world.useAbility.Enter(brain, state, agent);
    int frames = 0;
    // The bound of 30 frames turns a tree that never ends into a failed count instead of an
    // endless loop.
    while (Triggers(brain).empty() && frames < 30) {
        Frame(state);
        ++frames;
    }
    EXPECT_EQ(frames, 9) << "eight frames to wait the second out, then the step after the wait";
    EXPECT_EQ(Triggers(brain), (std::vector<std::string>{"Ability.Success"}));
}

TEST_F(UseAbilityStateTest, LeavingARunningTreeInterruptsItAndCleansUpAsSet) {
    struct Case {
        bool cleanUp;
        int framesBeforeExit;
        bool destroyed;
    };
    // Three frames are 0.375 seconds, so the wait is still running and Exit interrupts it. Twelve
    // frames are 1.5 seconds; the tree ended at the ninth, so Exit interrupts nothing and the
    // combat entity stays even with clean-up on.
    for (const Case& c : {Case{true, 3, true}, Case{false, 3, false}, Case{true, 12, false}}) {
        SCOPED_TRACE(testing::Message() << "clean up " << c.cleanUp << ", frames " << c.framesBeforeExit);
        settings->IsCleanUpCombatEntitiesOnInterruption = c.cleanUp;
        FsmStateEntity& state = StateFor("Ability.Wait");
        CombatEntity& own = *world.combat.CreateEntity();
        own.AddOwner(agent.id().Value);
        CombatEntity& foreign = *world.combat.CreateEntity();
        // The id 77 is not the agent's, so this entity shows that clean-up goes by owner and does
        // not sweep the whole context.
        foreign.AddOwner(InstanceId(77));
        world.useAbility.Enter(brain, state, agent);
        for (int frame = 0; frame < c.framesBeforeExit; ++frame) Frame(state);
        // Read before Exit, which stops the tree and would make the answer false in all cases.
        const bool wasRunning = TreeOf(state)->IsRunning();
        world.useAbility.Exit(brain, state, agent);
        EXPECT_FALSE(TreeOf(state)->IsRunning());
        EXPECT_EQ(own.isDestroyed(), c.destroyed);
        EXPECT_FALSE(foreign.isDestroyed());

        // The next entry runs the whole second again.
        if (!wasRunning) continue;
        world.useAbility.Enter(brain, state, agent);
        EXPECT_TRUE(TreeOf(state)->IsRunning());
        // Six frames are 0.75 seconds. Had the three frames before the interruption been kept,
        // these would bring the total to nine, the count at which this tree ends.
        for (int frame = 0; frame < 6; ++frame) Frame(state);
        EXPECT_TRUE(TreeOf(state)->IsRunning()) << "the wait started over";
        world.useAbility.Exit(brain, state, agent);
    }
}

// Uses a plain test with a new world per case because Exit changes the agent for good. Enter is
// never called, so Exit must also cope with a state that has no tree, even with clean-up switched
// on.
TEST(UseAbilityStateExitTest, LeavingRestoresPushForceStopsAndFreesTheAgentAsSet) {
    struct Case {
        bool flags;
        float push;
        Vector2 desire;
        bool agentFlag;
    };
    // With the flags on, the push force goes from 0.1 to 0.5, the desire becomes zero and the
    // agent flag is raised. With them off, the values set below must come through unchanged.
    for (const Case& c : {Case{true, 0.5f, {}, true}, Case{false, 0.1f, {1.0f, 0.0f}, false}}) {
        StatesWorld world;
        GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
        agent.AddPushForce(0.1f);
        agent.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
        auto settings = std::make_shared<UseAbilityStateSettings>();
        settings->IsRestorePushForce = settings->IsStopMovement = settings->IsEnableNavigationAgent = c.flags;
        settings->IsCleanUpCombatEntitiesOnInterruption = c.flags;
        FsmEntity& brain = world.Brain(agent);
        FsmStateEntity& state = world.State(settings);
        world.useAbility.Exit(brain, state, agent);
        EXPECT_FLOAT_EQ(agent.pushForce().Value, c.push);
        EXPECT_EQ(agent.movementDesire().Direction, c.desire);
        EXPECT_EQ(agent.isNavigationAgent(), c.agentFlag);
    }
}

// Minions ----------------------------------------------------------------------------------------

class SpawnMinionsStateTest : public testing::Test {
protected:
    // Makes the rat's template available. Without it the spawns below would be skipped, as happens
    // to the mutant in a later test.
    SpawnMinionsStateTest() { world.prefabs.Load("Creature.Rat"); }

    // One minion's draws: its ring share, its point in the circle (angle, reach) and its turn.
    void Draws(float share, float angle, float reach, float turn) {
        // The order must match the order in which the state draws; a swapped pair would turn, say,
        // an angle into a distance without an error.
        for (float value : {share, angle, reach, turn}) world.random.PushFloat(value);
    }

    StatesWorld world;
    // Raised to y 0.5 while the player stands at 0, so that the height check can tell the
    // spawner's level from the ground.
    GameEntity& agent = world.Creature(1, {6.0f, 0.5f, 2.0f});
    GameEntity& player = world.Player({9.0f, 0.0f, 2.0f});
    std::shared_ptr<SpawnMinionsStateSettings> settings = std::make_shared<SpawnMinionsStateSettings>();
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
};

TEST_F(SpawnMinionsStateTest, ThreeMinionsLandOneToThreeUnitsAwayAngryAtThePlayerAndJoinTheList) {
    settings->Spawned = {{NpcId("Rat"), 3}};
    agent.AddMinions({InstanceId(777)});
    // The ring's inside edge, its outside edge and its middle.
    Draws(0.0f, 1.0f, 0.5f, 0.25f);
    // With the default ring the distance is 1 plus twice the share: shares 0, 1 and 0.5 give 1, 3
    // and 2. The first minion's reach of 0.5 does not shorten its distance of 1. The turn is a
    // share of 360 degrees, so 0.25 gives 90.
    Draws(1.0f, 3.0f, 1.0f, 0.5f);
    Draws(0.5f, 5.0f, 1.0f, 1.0f);
    world.spawnMinions.Enter(brain, state, agent);
    const std::vector<InstanceId>& minions = agent.minions().List;
    ASSERT_EQ(minions.size(), 4u);
    EXPECT_EQ(minions[0], InstanceId(777));
    const float distances[] = {1.0f, 3.0f, 2.0f};
    const float turns[] = {90.0f, 180.0f, 360.0f};
    // Starts at 1 because entry 0 is the minion the agent already had; the expected arrays hold
    // new minions only, hence the index less one.
    for (std::size_t i = 1; i < minions.size(); ++i) {
        const GameEntity& minion = *GetEntityWithId(world.game, minions[i]);
        EXPECT_EQ(minion.npc().Id, NpcId("Rat"));
        EXPECT_EQ(minion.team().Value, ETeam::Mutants) << "the spawner's team";
        EXPECT_EQ(minion.angry().Target, player.id().Value);
        const Vector3 offset = minion.position().Vector - agent.position().Vector;
        EXPECT_FLOAT_EQ(offset.y, 0.0f) << "at the spawner's height";
        EXPECT_NEAR(offset.Magnitude(), distances[i - 1], 1e-4f) << i;
        EXPECT_FLOAT_EQ(minion.rotation().Angle, turns[i - 1]);
    }
}

TEST_F(SpawnMinionsStateTest, TheSpawnersRadiusShapesTheRing) {
    settings->Spawned = {{NpcId("Rat"), 1}};
    // The first number is the inner edge and the second the width added to it, not the outer edge.
    // A share of 0.5 gives 0.5 + 0.5 * 4 = 2.5, while a range from 0.5 to 4 would give 2.25.
    agent.AddSpawnRadius(0.5f, 4.0f);
    // An angle of zero points along x, so the whole 2.5 shows there and z keeps the spawner's 2.
    Draws(0.5f, 0.0f, 1.0f, 0.0f);
    world.spawnMinions.Enter(brain, state, agent);
    const GameEntity& minion = *GetEntityWithId(world.game, agent.minions().List.at(0));
    EXPECT_NEAR(minion.position().Vector.x, 6.0f + 2.0f + 0.5f, 1e-4f);
    EXPECT_NEAR(minion.position().Vector.z, 2.0f, 1e-4f);
}

TEST_F(SpawnMinionsStateTest, AMinionWhoseTemplateIsNotLoadedIsSkippedAndTheRestAreMade) {
    // Two mutants without a loaded template, a row with a count of zero, then one rat: only the
    // last may produce a creature.
    settings->Spawned = {{NpcId("Mutant"), 2}, {NpcId("Rat"), 0}, {NpcId("Rat"), 1}};
    Draws(0.5f, 0.0f, 1.0f, 0.0f);
    world.spawnMinions.Enter(brain, state, agent);
    ASSERT_EQ(agent.minions().List.size(), 1u);
    EXPECT_EQ(GetEntityWithId(world.game, agent.minions().List[0])->npc().Id, NpcId("Rat"));
    // Four draws are one minion's worth. If a skipped mutant drew as well, it would use up the
    // numbers meant for the rat.
    EXPECT_EQ(world.random.FloatCalls(), 4) << "nothing is drawn for a skipped minion";
}

TEST_F(SpawnMinionsStateTest, NothingSpawnedStillLeavesAnEmptyList) {
    world.spawnMinions.Enter(brain, state, agent);
    // The component must exist even when empty, so that code reading the minions after this state
    // need not check for it first.
    ASSERT_TRUE(agent.hasMinions());
    EXPECT_TRUE(agent.minions().List.empty());
}

TEST_F(SpawnMinionsStateTest, ARowTheTableLacksIsRefused) {
    settings->Spawned = {{NpcId("Ghost"), 1}};
    // An id without a table row throws, unlike a known creature whose template is not loaded,
    // which is passed over quietly.
    EXPECT_THROW(world.spawnMinions.Enter(brain, state, agent), Platform::Exception);
}

} // namespace
} // namespace NpcStatesTests
