// The waiting states and the few that change a creature's standing: the player's passage that an
// enemy waits for (also when that walk is gone), the timed wait, the main screen, the push force
// and leaving the map.

#include "StatesWorld.h"

#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "commands/states/WaitingStates.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace StatesTest {
namespace {

// --- EnemyWaitPlayer ---

struct PlayerPassage : StatesWorld {
    // Both are run by the machine and both stand on the long floor. The isPlayer flag tells the
    // player from the other walkers.
    PlayerPassage() {
        player = &Walker({2.0f, 0.0f, 1.0f});
        player->isPlayer(true);
        enemy = &Walker({9.0f, 0.0f, 1.0f});
    }
    // Gives the command but steps no frame, so the walk starts with the caller's next Frame.
    // Nothing in these tests moves the player, so the walk goes on until a test sets
    // isDestinationReached or removes the command.
    CommandEntity& PlayerWalks() {
        CommandEntity& walk = One(*player, EHumanState::WalkTrough);
        walk.AddOffset(Vector3{6.0f, 0.0f, 1.0f});
        return walk;
    }
    GameEntity* player = nullptr;
    GameEntity* enemy = nullptr;
};

// The first frame gets the Goto going, so the player is busy when the enemy begins to wait and
// only the kind of the command can decide the outcome.
TEST_F(PlayerPassage, WithThePlayerNotInAPassageItEndsAtOnceAndStillTogglesInput) {
    // A walk of another kind is not waited for.
    One(*player, EHumanState::Goto).AddPosition(Vector3{5.0f, 0.0f, 1.0f});
    Frame();
    CommandEntity& wait = One(*enemy, EHumanState::EnemyWaitPlayer);
    // Forgets earlier writes, so the list below holds just those of the wait's own frame: off as
    // it starts, on again as it ends.
    input.writes.clear();
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    EXPECT_EQ(input.writes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(input.enabled);
}

// The walk gets a frame of its own before the wait is given, so the wait finds it already running
// whichever of the two creatures is stepped first.
TEST_F(PlayerPassage, ItHoldsTheEnemyUntilThePlayersWalkEnds) {
    PlayerWalks();
    Frame();
    CommandEntity& wait = One(*enemy, EHumanState::EnemyWaitPlayer);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Running);
    EXPECT_FALSE(input.enabled);

    player->isDestinationReached(true);
    Frame(); // the walk ends and its command goes
    // The second frame lets the enemy see the ended walk even if it was stepped before the player
    // in the frame above.
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    EXPECT_TRUE(input.enabled);
}

TEST_F(PlayerPassage, AWalkDestroyedMeanwhileReadsAsEnded) {
    PlayerWalks();
    Frame();
    CommandEntity& wait = One(*enemy, EHumanState::EnemyWaitPlayer);
    Frame();
    // An assertion that stops the test: if the wait had already ended, losing the walk would show
    // nothing.
    ASSERT_EQ(StatusOf(wait), EStateStatus::Running);

    // The player's commands are dropped and cleared: the remembered one is gone for good.
    Ecs::Handlers::CommandContextExtensions::RemoveCommands(commands, *player);
    // Takes the player out of the machine, so the next frame steps the enemy alone and the wait
    // can end only because its walk no longer exists.
    player->isFsm(false);
    clear->Execute();
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    EXPECT_TRUE(input.enabled);
}

// One state object serves both enemies, so whatever it remembers of the walk is shared between
// them. The second wait must not end or strand the first: both run while the player walks, both
// succeed afterwards, and input ends up on.
TEST_F(PlayerPassage, ASecondWaiterTakesOverTheWait) {
    GameEntity& other = Walker({10.0f, 0.0f, 2.0f});
    PlayerWalks();
    Frame();
    CommandEntity& first = One(*enemy, EHumanState::EnemyWaitPlayer);
    CommandEntity& second = One(other, EHumanState::EnemyWaitPlayer);
    Frame();
    EXPECT_EQ(StatusOf(first), EStateStatus::Running);
    EXPECT_EQ(StatusOf(second), EStateStatus::Running);
    player->isDestinationReached(true);
    Frame();
    Frame();
    EXPECT_EQ(StatusOf(first), EStateStatus::Success);
    EXPECT_EQ(StatusOf(second), EStateStatus::Success);
    EXPECT_TRUE(input.enabled);
}

// --- Wait ---

TEST_F(StatesWorld, AWaitLastsItsDurationInRealTime) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& wait = One(agent, EHumanState::Wait);
    wait.AddDuration(2.0f);
    // The clock is set before the first frame because the wait counts from the step that starts
    // it, here 1.0.
    At(1.0);
    Frame();
    // Exactly 2.0 seconds have passed, and that is not yet enough: the wait ends only once more
    // than its duration has gone by, as at 3.01.
    At(3.0);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Running);
    At(3.01);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    // A finished wait takes its timer off the creature.
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(StatesWorld, AReplacedWaitTakesItsTimerAway) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    One(agent, EHumanState::Wait).AddDuration(60.0f);
    Frame();
    One(agent, EHumanState::Wait).AddDuration(1.0f);
    Frame();
    // The frame that drops the old wait removes its 60 second timer but does not start the new
    // one, so for one frame there is no timer at all. The next frame starts the new wait.
    EXPECT_FALSE(agent.hasPause());
    Frame();
    EXPECT_EQ(agent.pause().Duration, 1.0f);
}

// A length of zero or less needs its own rule. With the clock still at 4.0 no time has passed, and
// the test above shows that time equal to the duration does not end an ordinary wait.
TEST_F(StatesWorld, AWaitOfNoLengthEndsInTheStepItStarts) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
        CommandEntity& wait = One(agent, EHumanState::Wait);
        wait.AddDuration(duration);
        At(4.0);
        // The clock does not move: the wait is over from its start on.
        Frame();
        EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
        EXPECT_FALSE(agent.hasPause());
    }
}

TEST_F(StatesWorld, AWaitReplacesATimerLeftBehindByAStateThatThrew) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    // A timer that no running command owns, begun at 0 and 60 seconds long. The wait must
    // overwrite both values, not keep them or trip over them.
    agent.AddPause(0.0f, 60.0f);
    CommandEntity& wait = One(agent, EHumanState::Wait);
    wait.AddDuration(1.0f);
    At(5.0);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Running);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_EQ(agent.pause().BeginAt, 5.0f);
    EXPECT_EQ(agent.pause().Duration, 1.0f);
    // 1.01 seconds after the start at 5.0, just past the new duration; the old timer would have
    // held until after 60.
    At(6.01);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    EXPECT_FALSE(agent.hasPause());
}

// --- WaitRoot ---

TEST_F(StatesWorld, WaitRootWaitsForTheMainScreen) {
    // The screen is found by its name and exists from the start, but is not active. Existing is
    // not enough to end the wait; becoming active is.
    DuderoEntity& hud = *dudero.CreateEntity();
    hud.AddName(std::string("Root.Hud"));
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& wait = One(agent, EHumanState::WaitRoot);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Running);
    hud.isActive(true);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
}

TEST_F(StatesWorld, WaitRootWithoutTheMainScreenIsAFaultOfTheScene) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& wait = One(agent, EHumanState::WaitRoot);
    // The exception travels out through Frame. It is caught by hand so that its text can be
    // checked as well as its type.
    try {
        Frame();
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No root!");
    }
    // The machine failed the command before the exception went on.
    EXPECT_EQ(StatusOf(wait), EStateStatus::Failure);
}

// --- SetPushForce ---

struct PushForceCase {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    std::string name;
    bool on;
    // Whether the turret starts with a force. It is then 1.0, so that the table's 4.5 can be told
    // from a value merely left in place.
    bool hadForce;
    bool hasForce;
};

// The fixture is already a GoogleTest test, so only the parameter interface is added to it.
class PushForce : public StatesWorld, public ::testing::WithParamInterface<PushForceCase> {};

// The player runs the command, but the change lands on the turret named as its target, which the
// machine does not step itself.
TEST_P(PushForce, FollowsTheCharacterRowOrGoes) {
    const PushForceCase& c = GetParam();
    GameEntity& turret = Creature({5.0f, 0.0f, 1.0f});
    turret.AddNpc(Ecs::Npc::NpcId("Raider"));
    if (c.hadForce) turret.AddPushForce(1.0f);
    GameEntity& player = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& set = One(player, EHumanState::SetPushForce);
    set.AddTarget(turret.id().Value);
    set.AddBoolean(c.on);
    Frame();
    EXPECT_EQ(StatusOf(set), EStateStatus::Success);
    // Stops the test on a mismatch, so the value below is read only when the force is there.
    ASSERT_EQ(turret.hasPushForce(), c.hasForce);
    if (c.hasForce) {
        EXPECT_EQ(turret.pushForce().Value, 4.5f);
    }
}

// Covers both settings with and without an earlier force: on always ends with 4.5, off always ends
// with none, and removing a force that is not there still succeeds.
INSTANTIATE_TEST_SUITE_P(Switches, PushForce,
                         ::testing::Values(PushForceCase{"OnReplaces", true, true, true},
                                           PushForceCase{"OnAdds", true, false, true},
                                           PushForceCase{"OffRemoves", false, true, false},
                                           PushForceCase{"OffWithoutAny", false, false, false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(StatesWorld, SetPushForceOnAMissingCreatureFails) {
    GameEntity& player = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& set = One(player, EHumanState::SetPushForce);
    // An id that belongs to no creature in this world. The missing target fails the command and
    // does not throw.
    set.AddTarget(InstanceId(987654));
    set.AddBoolean(true);
    Frame();
    EXPECT_EQ(StatusOf(set), EStateStatus::Failure);
}

// A manned turret's body has no character row: putting its force back leaves it without one, and
// the batch that ends with this step goes on.
TEST_F(StatesWorld, SetPushForceOnABodyWithoutACharacterRowSucceedsWithoutAForce) {
    GameEntity& turret = Creature({5.0f, 0.0f, 1.0f});
    GameEntity& player = Walker({1.0f, 0.0f, 1.0f});
    // Each call gives one new command and runs it to its end in a single frame, so the status is
    // read before the next call's frame clears it.
    const auto set = [&](bool on) {
        CommandEntity& command = One(player, EHumanState::SetPushForce);
        command.AddTarget(turret.id().Value);
        command.AddBoolean(on);
        Frame();
        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
    };
    // No character at all, then one the table lacks.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        if (named) turret.AddNpc(Ecs::Npc::NpcId("Npc.NotInTheTable"));
        // Puts a force back for each round, so that switching off has something to remove.
        // Switching on afterwards adds nothing, as there is no row to take a value from.
        turret.ReplacePushForce(1.0f);
        set(false);
        EXPECT_FALSE(turret.hasPushForce());
        set(true);
        EXPECT_FALSE(turret.hasPushForce());
    }
}

// --- BecomeHidden ---

TEST_F(StatesWorld, BecomeHiddenTakesTheCreatureOffTheMap) {
    GameEntity& helper = Walker({1.0f, 0.0f, 1.0f});
    helper.isVisible(true);
    // The loot is empty but present, so the check below shows that the component itself is removed
    // and not just emptied.
    helper.AddLoot(std::vector<Blueprints::Ingredient>{});
    CommandEntity& hide = One(helper, EHumanState::BecomeHidden);
    Frame();
    EXPECT_EQ(StatusOf(hide), EStateStatus::Success);
    EXPECT_TRUE(helper.isHiddenForever());
    EXPECT_FALSE(helper.isVisible());
    EXPECT_FALSE(helper.hasLoot());
    EXPECT_TRUE(helper.isDead());
}

// Calls Exit directly, without a frame, on a command already marked as failed: the hiding is done
// on the way out, whatever the status. This creature has no loot, so Exit must also cope with
// that.
TEST_F(StatesWorld, BecomeHiddenHidesAlsoAfterAFailure) {
    GameEntity& helper = Walker({1.0f, 0.0f, 1.0f});
    helper.isVisible(true);
    CommandEntity& hide = One(helper, EHumanState::BecomeHidden);
    hide.ReplaceStateStatus(EStateStatus::Failure);
    hiddenState.Exit(helper, hide);
    EXPECT_TRUE(helper.isHiddenForever());
    EXPECT_TRUE(helper.isDead());
    EXPECT_FALSE(helper.isVisible());
}

} // namespace
} // namespace StatesTest
