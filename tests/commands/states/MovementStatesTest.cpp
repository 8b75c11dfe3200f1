// The walking states on a small mesh: how a walk's end decides success, the passage's input and
// cut, following, pursuing into range and the switch to a ranged weapon.

#include "StatesFakes.h"
#include "StatesWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/PathPoints.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StatesTest {
namespace {

using Platform::Vector2;

// Runs the walking states one Frame at a time, with the test standing in for whatever moves the
// agent. A Frame starts the command and gives the agent a destination; the test then sets the
// arrived or interrupted flag, or replaces the position, and the next Frame turns that into a
// status. Flags, destination and path sit on the agent and outlast a single command, so the tests
// also check what an ending leaves behind. Random draws are pushed before the Frame that uses
// them. Passage and Pursuit build the larger scenes their groups share.
struct WalkEnd {
    std::string name;
    bool reached;
    bool interrupted;
    EStateStatus status;
    // A successful walk leaves the destination on the agent, a failed one removes it.
    bool keepsDestination;
};

class GotoEnds : public StatesWorld, public ::testing::WithParamInterface<WalkEnd> {};

TEST_P(GotoEnds, OnlyAnUninterruptedArrivalSucceeds) {
    const WalkEnd& end = GetParam();
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    agent.isDestinationReached(true); // left from an earlier walk
    auto batch = Batch(agent, {EHumanState::Goto, EHumanState::Wait});
    batch[0]->AddPosition(Vector3{6.0f, 0.0f, 1.0f});
    batch[1]->AddDuration(5.0f);
    Frame();
    ASSERT_EQ(StatusOf(*batch[0]), EStateStatus::Running);
    EXPECT_EQ(agent.destination().Position, (Vector3{6.0f, 0.0f, 1.0f}));
    // Starting the walk clears the stale arrival. If it stayed set, the next Frame would take the
    // walk for finished before the agent had moved.
    EXPECT_FALSE(agent.isDestinationReached());

    // Both flags are written between the two Frames, so the second one sees them together. When
    // both are true the interruption wins and the walk fails.
    agent.isDestinationReached(end.reached);
    agent.isMovementInterrupted(end.interrupted);
    Frame();
    EXPECT_EQ(StatusOf(*batch[0]), end.status);
    EXPECT_EQ(agent.hasDestination(), end.keepsDestination);
    if (end.status == EStateStatus::Failure) {
        // After a failure the interrupted flag stays set, while the arrival is cleared even in the
        // row that had set it.
        EXPECT_TRUE(agent.isMovementInterrupted());
        EXPECT_FALSE(agent.isDestinationReached());
        // The rest of the batch went with it.
        EXPECT_FALSE(agent.hasPause());
        EXPECT_TRUE(batch[1]->isDestroyed());
    } else {
        // After a success the wait starts in the same Frame that ended the walk.
        EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Running);
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Walks, GotoEnds,
                         ::testing::Values(WalkEnd{"Arrived", true, false, EStateStatus::Success, true},
                                           WalkEnd{"Interrupted", false, true, EStateStatus::Failure, false},
                                           WalkEnd{"ArrivedButInterrupted", true, true, EStateStatus::Failure, false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(StatesWorld, ASupersededGotoStopsTheWalk) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    One(agent, EHumanState::Goto).AddPosition(Vector3{6.0f, 0.0f, 1.0f});
    Frame();
    CommandEntity& turn = One(agent, EHumanState::HardSetRotation);
    turn.AddRotation(90.0f);
    // This Frame only ends the old walk: the destination goes and the interrupted flag is raised.
    // The rotation is applied in the Frame after it, so the angle is checked last.
    Frame();
    EXPECT_FALSE(agent.hasDestination());
    EXPECT_TRUE(agent.isMovementInterrupted());
    Frame();
    EXPECT_EQ(agent.rotation().Angle, 90.0f);
}

TEST_F(StatesWorld, TheGoToExitListenerDecidesWhenTheWalkIsDone) {
    struct Listener final : Ecs::Humans::IStateListener {
        void Enter(GameEntity&, CommandEntity&) override { calls.push_back("Enter"); }
        void Exit(GameEntity&, CommandEntity&, bool success) override {
            calls.push_back(success ? "Exit success" : "Exit failure");
        }
        // Receives the state's own verdict in complete, and its return value decides whether the
        // command ends. With release false an arrived walk is held open.
        bool UntilComplete(GameEntity&, CommandEntity&, bool complete) override {
            seen.push_back(complete);
            return complete && release;
        }
        std::vector<std::string> calls;
        bool release = false;
        std::vector<bool> seen;
    };
    // Shared ownership lets the test go on reading the records and flipping release after the
    // command has been given the listener.
    auto listener = std::make_shared<Listener>();
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& exit = One(agent, EHumanState::GotoExit);
    exit.AddPosition(Vector3{10.0f, 0.0f, 1.0f});
    exit.AddStateListener(listener);
    Frame();
    // The walk's start reaches the listener, so the go-to-exit button shows the player on the way.
    EXPECT_EQ(listener->calls, std::vector<std::string>{"Enter"});
    // The state now reports complete, but release is still false, so the command keeps running.
    agent.isDestinationReached(true);
    Frame();
    EXPECT_EQ(StatusOf(exit), EStateStatus::Running);
    listener->release = true;
    Frame();
    EXPECT_EQ(StatusOf(exit), EStateStatus::Success);
    // One entry for each Frame: not arrived, arrived but held back, arrived and released. The
    // listener is thus asked in the starting Frame too.
    EXPECT_EQ(listener->seen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Enter", "Exit success"}));
}

// --- WalkTrough ---

struct Passage : StatesWorld {
    // Links the pieces the walk has to follow: the command targets the action, the action targets
    // the stairs, and the stairs refer to the behaviour that records the cuts. The player stands
    // on the action's spot with the command queued, so a test's first Frame starts the walk.
    Passage() {
        Platform::Engine::SceneObject& object = world.Object("Stairs");
        cut = &object.AddBehaviour<FakeCut>();
        stairs = structures.CreateEntity();
        stairs->AddId(Gaming::InstanceIdGenerator::GetNext());
        stairs->AddBehaviour(Ecs::Games::SceneBehaviourRef(object.GetBehaviourRefTo(*cut)));
        ActionsEntity& action = Action({2.0f, 0.0f, 1.0f}, 0.0f);
        action.AddActionTarget(stairs->id().Value);
        player = &Walker({2.0f, 0.0f, 1.0f});
        player->isPlayer(true);
        walk = &One(*player, EHumanState::WalkTrough);
        walk->AddTarget(action.id().Value);
        // The offset is used as a world position, not added to anything: the player at (2, 0, 1)
        // is sent to (8, 0, 1), not to (10, 0, 2).
        walk->AddOffset(Vector3{8.0f, 0.0f, 1.0f});
    }
    FakeCut* cut = nullptr;
    StructureEntity* stairs = nullptr;
    GameEntity* player = nullptr;
    CommandEntity* walk = nullptr;
};

TEST_F(Passage, InputAndCutAreOffOnTheWayAndOnAfterwards) {
    Frame();
    EXPECT_FALSE(input.enabled);
    // The record grows by one value per call, so comparing the whole list also catches a repeated
    // switch.
    EXPECT_EQ(cut->cuts, (std::vector<bool>{false}));
    EXPECT_EQ(player->destination().Position, (Vector3{8.0f, 0.0f, 1.0f}));
    player->isDestinationReached(true);
    Frame();
    EXPECT_EQ(StatusOf(*walk), EStateStatus::Success);
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(cut->cuts, (std::vector<bool>{false, true}));
    EXPECT_TRUE(player->hasDestination());
}

TEST_F(Passage, AnInterruptedWalkStillSucceedsAndKeepsItsDestination) {
    Frame();
    // Unlike a Goto, this walk counts an interruption as success and leaves the destination in
    // place.
    player->isMovementInterrupted(true);
    Frame();
    EXPECT_EQ(StatusOf(*walk), EStateStatus::Success);
    EXPECT_TRUE(player->hasDestination());
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(cut->cuts, (std::vector<bool>{false, true}));
}

TEST_F(Passage, ArrivedAndInterruptedSucceedsButStops) {
    Frame();
    // With both flags set the status is still success, but the destination and the arrival are
    // cleared, which neither flag does to the destination alone.
    player->isDestinationReached(true);
    player->isMovementInterrupted(true);
    Frame();
    EXPECT_EQ(StatusOf(*walk), EStateStatus::Success);
    EXPECT_FALSE(player->hasDestination());
    EXPECT_FALSE(player->isDestinationReached());
}

TEST_F(Passage, ASupersededWalkTurnsInputAndCutBackOn) {
    Frame();
    // The angle does not matter here; queuing another command is what supersedes the walk. The
    // walk then fails, yet input and cut must come back, or the player would be left without
    // control.
    One(*player, EHumanState::HardSetRotation).AddRotation(0.0f);
    Frame();
    EXPECT_EQ(StatusOf(*walk), EStateStatus::Failure);
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(cut->cuts, (std::vector<bool>{false, true}));
    EXPECT_FALSE(player->hasDestination());
}

TEST_F(Passage, APassageGoneMeanwhileOnlyLosesItsCut) {
    Frame();
    // The stairs vanish after the cut was switched off, so there is nothing left to switch on
    // again: the record keeps its single false, while input is still restored.
    stairs->Destroy();
    player->isDestinationReached(true);
    Frame();
    EXPECT_EQ(StatusOf(*walk), EStateStatus::Success);
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(cut->cuts, (std::vector<bool>{false}));
}

// --- Follow ---

TEST_F(StatesWorld, FollowStartedWithinThreeEndsAtOnce) {
    // The two stand 2 apart, inside the limit of 3.
    GameEntity& target = Creature({4.0f, 0.0f, 1.0f});
    GameEntity& agent = Walker({2.0f, 0.0f, 1.0f});
    agent.isMovementInterrupted(true); // an old walk's end does not count
    CommandEntity& follow = One(agent, EHumanState::Follow);
    follow.AddTarget(target.id().Value);
    Frame();
    EXPECT_EQ(StatusOf(follow), EStateStatus::Success);
    EXPECT_FALSE(agent.hasDestination());
    // No draw was made, so no point around the target was chosen.
    EXPECT_EQ(random.FloatCalls(), 0);
}

TEST_F(StatesWorld, FollowStartedFartherNeverEndsByItself) {
    GameEntity& target = Creature({9.0f, 0.0f, 1.0f});
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& follow = One(agent, EHumanState::Follow);
    follow.AddTarget(target.id().Value);
    // r = 1 + 2 sqrt(0.25) = 2 at angle 2 pi 0.25: straight along +z.
    random.PushFloat(0.25f);
    random.PushFloat(0.25f);
    Frame();
    const Vector3 point = follow.position().Vector;
    EXPECT_NEAR(point.x, 9.0f, 1e-4f);
    EXPECT_NEAR(point.z, 3.0f, 1e-4f);
    EXPECT_EQ(agent.destination().Position, point);

    // It arrives, holding no path: it stands and goes on waiting.
    agent.ReplacePosition(point);
    agent.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(StatusOf(follow), EStateStatus::Running);
    EXPECT_EQ(agent.movementDesire().Direction, Vector2{});

    // The target moves away from the point: a new one is chosen around it.
    target.ReplacePosition(Vector3{3.0f, 0.0f, 1.0f});
    random.PushFloat(0.0f);
    random.PushFloat(0.0f);
    Frame();
    EXPECT_NEAR(follow.position().Vector.x, 4.0f, 1e-4f);
    EXPECT_EQ(StatusOf(follow), EStateStatus::Running);
}

TEST_F(StatesWorld, AFollowerThatArrivesHoldingItsPathFailsNextStep) {
    GameEntity& target = Creature({9.0f, 0.0f, 1.0f});
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& follow = One(agent, EHumanState::Follow);
    follow.AddTarget(target.id().Value);
    random.PushFloat(0.25f);
    random.PushFloat(0.25f);
    Frame();
    agent.ReplacePosition(follow.position().Vector);
    // Holding a path is the only difference from the arrival in the test before. The first Frame
    // takes the path away and keeps running; the second fails the command and drops the
    // destination.
    agent.AddPath(Ecs::Games::PathPoints{});
    Frame();
    EXPECT_EQ(StatusOf(follow), EStateStatus::Running);
    EXPECT_FALSE(agent.hasPath());
    Frame();
    EXPECT_EQ(StatusOf(follow), EStateStatus::Failure);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.hasDestination());
}

TEST_F(StatesWorld, FollowFailsForAMissingOrUnreachableTarget) {
    GameEntity& island = Creature({31.0f, 0.0f, 31.0f});
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& missing = One(agent, EHumanState::Follow);
    missing.AddTarget(InstanceId(987654));
    Frame();
    EXPECT_EQ(StatusOf(missing), EStateStatus::Failure);

    // The same agent is used again, since the failed command before it leaves the way free for a
    // new one.
    CommandEntity& unreachable = One(agent, EHumanState::Follow);
    unreachable.AddTarget(island.id().Value);
    random.PushFloat(0.5f);
    random.PushFloat(0.5f);
    Frame();
    EXPECT_EQ(StatusOf(unreachable), EStateStatus::Failure);
    EXPECT_FALSE(agent.hasDestination());
    EXPECT_TRUE(agent.isMovementInterrupted());
}

// --- Pursue ---

struct Pursuit : StatesWorld {
    // The target stands 2.05 away along +x, the way the agent faces, and the tests rely on that
    // still counting as within the weapon's range of 2. Tests that need a longer chase move the
    // target before the first Frame.
    Pursuit() {
        agent = &Walker({1.0f, 0.0f, 1.0f}, 90.0f);
        agent->AddWeaponParameters(2.0f, 2.0f, 1.0f, 1.0f);
        agent->AddWeaponActive(0, Zelk::Storekeeper::ItemId("Knife"), EWeaponType::Melee);
        target = &Creature({3.05f, 0.0f, 1.0f});
    }
    // Queues the command without running it, so a test can still change the scene before its
    // Frame.
    CommandEntity& Pursue() {
        CommandEntity& pursue = One(*agent, EHumanState::Pursue);
        pursue.AddTarget(target->id().Value);
        return pursue;
    }
    // Makes a rifle with the given rounds in a magazine of 10. The items context owns it, and it
    // is not equipped until the caller points equipment at it.
    ItemsEntity& Rifle(int rounds) {
        ItemsEntity& rifle = *items.CreateEntity();
        rifle.AddWeaponAmmo(Zelk::Storekeeper::ItemId("Ammo.Rifle"));
        rifle.AddWeaponMagazine(rounds, 10);
        return rifle;
    }
    GameEntity* agent = nullptr;
    GameEntity* target = nullptr;
};

TEST_F(Pursuit, ItEndsInSightWithinRangeAndStops) {
    // The path and the walking input are there to be removed; without them the checks for stopping
    // would prove nothing.
    agent->AddPath(Ecs::Games::PathPoints{});
    agent->AddMovementDesire(Vector2{1.0f, 0.0f});
    CommandEntity& pursue = Pursue();
    Frame();
    EXPECT_EQ(StatusOf(pursue), EStateStatus::Success);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->movementDesire().Direction, Vector2{});
}

TEST_F(Pursuit, AWallBetweenKeepsItWalking) {
    // The wall crosses the line between agent and target at x = 2, so distance alone would end the
    // pursuit but sight does not.
    world.Wall("Wall", {2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, 3.0f});
    // A walking input of zero marks the target as standing still. The agent then aims the full 2
    // short of it: 3.05 - 2 = 1.05.
    target->AddMovementDesire(Vector2{});
    CommandEntity& pursue = Pursue();
    Frame();
    EXPECT_EQ(StatusOf(pursue), EStateStatus::Running);
    // A target that stands still is approached to the full range.
    EXPECT_NEAR(agent->destination().Position.x, 1.05f, 1e-4f);
}

TEST_F(Pursuit, OutOfRangeItWalksToThePursuitPoint) {
    target->ReplacePosition(Vector3{9.0f, 0.0f, 1.0f});
    CommandEntity& pursue = Pursue();
    Frame();
    EXPECT_EQ(StatusOf(pursue), EStateStatus::Running);
    // A target without a walking input counts as moving: a quarter of the offset.
    EXPECT_NEAR(agent->destination().Position.x, 8.5f, 1e-4f);
    // The point goes straight to the agent's destination. Follow, by contrast, also keeps its
    // point on the command.
    EXPECT_FALSE(pursue.hasPosition());
}

TEST_F(Pursuit, AnUnreachableTargetFails) {
    target->ReplacePosition(Vector3{31.0f, 0.0f, 31.0f});
    CommandEntity& pursue = Pursue();
    Frame();
    EXPECT_EQ(StatusOf(pursue), EStateStatus::Failure);
    EXPECT_TRUE(agent->isMovementInterrupted());
}

// One row: who pursues, what is in hand, what is equipped, and whether a switch is expected.
struct RangedCase {
    std::string name;
    bool isPlayer;
    EWeaponType inHand;
    int rounds; // -1: no ranged weapon equipped
    // Read only when rounds is not negative, as otherwise no rifle is made.
    bool broken;
    bool switches;
};

class RangedSwitch : public Pursuit, public ::testing::WithParamInterface<RangedCase> {};

TEST_P(RangedSwitch, OnlyAnNpcWithAUsableRangedWeaponSwitchesAndFails) {
    const RangedCase& c = GetParam();
    agent->isPlayer(c.isPlayer);
    // The fixture has already added an active weapon, so it is replaced. Only the type changes
    // from row to row; the item stays the knife.
    agent->ReplaceWeaponActive(0, Zelk::Storekeeper::ItemId("Knife"), c.inHand);
    if (c.rounds >= 0) {
        ItemsEntity& rifle = Rifle(c.rounds);
        rifle.isBroken(c.broken);
        equipment.ranged = &rifle;
    }
    // Out of range on purpose: at 2.05 the pursuit would succeed in its first Frame, leaving no
    // reason to switch.
    target->ReplacePosition(Vector3{9.0f, 0.0f, 1.0f});
    // The second command would turn the agent to 0. An angle still at 90 shows that the failed
    // pursuit did not let the batch go on.
    auto batch = Batch(*agent, {EHumanState::Pursue, EHumanState::HardSetRotation});
    batch[0]->AddTarget(target->id().Value);
    batch[1]->AddRotation(0.0f);
    Frame();
    if (c.switches) {
        EXPECT_EQ(weapons.switches, (std::vector<EWeaponType>{EWeaponType::Ranged}));
        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Failure);
        EXPECT_EQ(agent->rotation().Angle, 90.0f);
        EXPECT_FALSE(agent->hasDestination());
    } else {
        EXPECT_TRUE(weapons.switches.empty());
        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Running);
    }
}

// The first two rows switch with a melee weapon or fists in hand. Each row after them changes one
// condition of LoadedRifle, and that alone must prevent the switch.
INSTANTIATE_TEST_SUITE_P(Weapons, RangedSwitch,
                         ::testing::Values(RangedCase{"LoadedRifle", false, EWeaponType::Melee, 5, false, true},
                                           RangedCase{"FistsAndRifle", false, EWeaponType::Fists, 5, false, true},
                                           RangedCase{"EmptyRifle", false, EWeaponType::Melee, 0, false, false},
                                           RangedCase{"BrokenRifle", false, EWeaponType::Melee, 5, true, false},
                                           RangedCase{"NoRifle", false, EWeaponType::Melee, -1, false, false},
                                           RangedCase{"RifleInHand", false, EWeaponType::Ranged, 5, false, false},
                                           RangedCase{"ThePlayer", true, EWeaponType::Melee, 5, false, false}),
                         [](const auto& row) { return row.param.name; });

// --- Waypoint ---

TEST_F(StatesWorld, AWaypointWalksUpToTheTargetAndEndsNearIt) {
    GameEntity& target = Creature({6.0f, 0.0f, 1.0f});
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f});
    CommandEntity& waypoint = One(agent, EHumanState::Waypoint);
    waypoint.AddTarget(target.id().Value);
    Frame();
    // The point lies 0.5 short of the target on the agent's side: 6 - 0.5 = 5.5.
    EXPECT_NEAR(waypoint.position().Vector.x, 5.5f, 1e-4f);
    EXPECT_EQ(agent.destination().Position, waypoint.position().Vector);
    // 0.3 from the point and 0.8 from the target is near enough to end, with no arrival flag set.
    agent.ReplacePosition(Vector3{5.2f, 0.0f, 1.0f});
    Frame();
    EXPECT_EQ(StatusOf(waypoint), EStateStatus::Success);
}

} // namespace
} // namespace StatesTest
