// The families that move other characters or wait for them: an NPC sent to a point (by hand and
// over the walking systems), whereabouts, following, pursuit, the gate line and the trigger.

#include "GoingWorld.h"

#include "ai/navigation/PathFollowingFixture.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

namespace Tests::TutorialFamilies {
namespace MoveFamiliesTest {

namespace {

using R = EPathProcessResult;

// Each test gets a fresh world as its base. The table-driven tests below build a further
// FamilyWorld for each row, so that creatures and structures of one row can't answer for the next.
class MoveFamilies : public ::testing::Test, public FamilyWorld {};

// --- AAgentMoveToPointTutorialStep ---

TEST_F(MoveFamilies, MoveToPointWithoutWaitingPassesAtOnceAndLeavesTheWalkGoing) {
    GameEntity& ellie = Creature(Ecs::Npc::NpcId("Ellie"), {0.0f, 0.0f, 0.0f});
    // Set beforehand so that the last check means something: the flag is false at the end because
    // sending her to a new point cleared it.
    ellie.isDestinationReached(true);
    MoveToPointStep step{game, navigator};
    step.wait = false;
    // She is still 10 away from the point, so the success comes from not waiting and not from
    // arrival.
    EXPECT_EQ(Play(step), R::Success);
    ASSERT_TRUE(ellie.hasDestination());
    EXPECT_EQ(ellie.destination().Position, (Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(ellie.isDestinationReached());
}

TEST_F(MoveFamilies, MoveToPointResendsUntilArrivalAndWaitsWithoutResendingWhenStoppedShort) {
    GameEntity& ellie = Creature(Ecs::Npc::NpcId("Ellie"), {0.0f, 0.0f, 0.0f});
    MoveToPointStep step{game, navigator};
    step.Enter();
    EXPECT_EQ(ellie.destination().Position, step.position);
    // Something else sent her elsewhere: not yet arrived, the step sends her again.
    ellie.ReplaceDestination({-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_EQ(ellie.destination().Position, step.position);
    // The point is read at every use: one the step computes anew is the one sent.
    step.position = {10.0f, 0.0f, 2.0f};
    EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_EQ(ellie.destination().Position, (Vector3{10.0f, 0.0f, 2.0f}));
    step.position = {10.0f, 0.0f, 0.0f};
    // Stopped 1.5 short: the step waits and sends nothing.
    ellie.ReplacePosition({8.5f, 0.0f, 0.0f});
    // A false destination is planted together with the reached flag. If the step sent her again,
    // the destination would turn back to the point and the check after the loop would catch it.
    ellie.ReplaceDestination({-5.0f, 0.0f, 0.0f});
    ellie.isDestinationReached(true);
    // Several frames, so that a resend delayed past the first one would show as well.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_EQ(ellie.destination().Position, (Vector3{-5.0f, 0.0f, 0.0f}));
    // The flag gives a second sign that nothing was sent, since a new order clears it.
    EXPECT_TRUE(ellie.isDestinationReached());
    // Arrived exactly 1 away.
    ellie.ReplacePosition({10.0f, 0.0f, 1.0f});
    // From (10, 0, 1) to (10, 0, 0) is exactly 1, so the arrival distance is inclusive, while the
    // 1.5 above was too far. The reached flag is still set from before.
    EXPECT_EQ(step.Execute(), R::Success);
}

// Eva stands in the world under another id, so a step that took whichever NPC it found would give
// her a destination. With waiting on, the missing NPC holds the step; with waiting off it passes.
TEST_F(MoveFamilies, MoveToPointWithoutItsNpcChangesNothing) {
    GameEntity& eva = Creature(Ecs::Npc::NpcId("Eva"), {0.0f, 0.0f, 0.0f});
    MoveToPointStep step{game, navigator};
    EXPECT_EQ(Play(step, 3), R::InProgress);
    step.wait = false;
    EXPECT_EQ(Play(step), R::Success);
    EXPECT_FALSE(eva.hasDestination());
}

// The NPC walks over the navigation mesh by the walking systems of a gameplay frame.
class MoveOverPaths : public ::testing::Test, public NavigationTests::PathFollowing {
protected:
    MoveOverPaths() {
        // The floor comes before the scan, which builds the navigation mesh from what is already
        // laid.
        Floor("Square", 0.0f, 0.0f, 14, 6);
        Scan();
    }
    ::Contexts& contexts = scene.Contexts();
    // Declared after contexts because members are initialised in order of declaration and this one
    // reads that reference.
    Ecs::Structures::LocationNavigator navigator{
        {contexts.building(), contexts.structure(), contexts.actions(), game, contexts.umpire()}};
};

TEST_F(MoveOverPaths, AnNpcSentTenMetresArrivesAndTheStepPasses) {
    GameEntity& ellie = Walker({1.0f, 0.0f, 3.0f});
    // A walker has no NPC id of its own here; without this the step would not find her and the
    // loop below would run to its limit.
    ellie.AddNpc(Ecs::Npc::NpcId("Ellie"));
    MoveToPointStep step{game, navigator};
    step.position = {11.0f, 0.0f, 3.0f};
    step.Enter();
    R result = R::InProgress;
    int frames = 0;
    // The step answers first, then the systems run and the body moves, so an arrival made in one
    // pass is noticed at the start of the next.
    while ((result = step.Execute()) == R::InProgress) {
        Frame();
        Move(ellie);
        // Ends the test at the 600th frame if she gets stuck, where the loop would otherwise spin
        // forever.
        ASSERT_LT(++frames, 600) << "never arrived";
    }
    EXPECT_EQ(result, R::Success);
    EXPECT_TRUE(ellie.isDestinationReached());
    // Arrival is within 1 of the point, so the walk may end short of it and exact equality would
    // be too strict.
    EXPECT_LE((ellie.position().Vector - step.position).Magnitude(), 1.0f);
    step.Exit();
}

// --- AAgentChangeWhereaboutsTutorialStep ---

TEST_F(MoveFamilies, ChangeWhereaboutsPlacesTheNpcAndPassesAndWithoutItChangesNothing) {
    ChangeWhereaboutsStep step{*this};
    EXPECT_EQ(Play(step), R::Success); // no record yet
    NpcEntity& eva = NpcRecord(Ecs::Npc::NpcId("Eva"));
    // Both the location and the point start out different from what is expected below, so a step
    // that changed just one of them fails.
    eva.AddWhereabouts(Plan::LocationId("Location.City"), "Street");
    EXPECT_EQ(Play(step), R::Success);
    EXPECT_EQ(eva.whereabouts().Name, Plan::LocationId("Location.Base"));
    EXPECT_EQ(eva.whereabouts().Point, "Helicopter");
}

// --- AFollowToTutorialStep ---

TEST_F(MoveFamilies, FollowPassesNearTheCreatureAndWhenAskedOnlyOnceItHasArrived) {
    struct Case {
        float distance;
        bool wait;
        bool reached;
        R result;
    };
    // The limit of 2.5 is inclusive. Waiting adds a condition and replaces none: at 2.5 with wait
    // set, the result turns on the reached flag, while at 2.6 a reached destination does not help.
    const Case cases[] = {
        {2.5f, false, false, R::Success},   {2.5f, true, false, R::InProgress}, {2.5f, true, true, R::Success},
        {2.6f, false, true, R::InProgress}, {2.6f, true, true, R::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " wait " << c.wait << " reached " << c.reached);
        FamilyWorld world;
        // The distance is used as the creature's z, which holds as long as the world's player
        // starts at the origin.
        GameEntity& ellie = world.Creature(Ecs::Npc::NpcId("Ellie"), {0.0f, 0.0f, c.distance});
        ellie.isDestinationReached(c.reached);
        FollowStep step{world};
        step.target = ellie.id().Value;
        step.wait = c.wait;
        EXPECT_EQ(world.Play(step), c.result);
    }
    // Uses the fixture's own world, where this test has created nobody: a missing creature is
    // waited for, not passed over.
    FollowStep lost{*this};
    EXPECT_EQ(Play(lost), R::InProgress); // no such creature
}

// --- APursueTutorialStep, ARemovePursueTutorialStep ---

TEST_F(MoveFamilies, PursuitIsSetAndCalledOffAndAMissingAgentChangesNothing) {
    GameEntity& eva = Creature(Ecs::Npc::NpcId("Eva"));
    PursueStep pursue{*this};
    pursue.agent = eva.id().Value;
    pursue.target = player->id().Value;
    EXPECT_EQ(Play(pursue), R::Success);
    ASSERT_TRUE(eva.hasNpcPursueTarget());
    EXPECT_EQ(eva.npcPursueTarget().Id, player->id().Value);
    RemovePursueStep remove{*this};
    remove.agent = eva.id().Value;
    EXPECT_EQ(Play(remove), R::Success);
    EXPECT_FALSE(eva.hasNpcPursueTarget());
    EXPECT_EQ(Play(remove), R::Success); // nothing to remove
    // Unlike following, an unknown agent does not hold these steps up: both still succeed. Eva
    // must stay without a target, though pursue still names the player.
    pursue.agent = InstanceId(999999);
    remove.agent = InstanceId(999999);
    EXPECT_EQ(Play(pursue), R::Success);
    EXPECT_EQ(Play(remove), R::Success);
    EXPECT_FALSE(eva.hasNpcPursueTarget());
}

// --- ACharactersCrossLineTutorialStep ---

TEST_F(MoveFamilies, CrossLinePassesOnceEveryCreatureIsOnTheAskedSide) {
    // The line runs along x: left of it is z above 0.
    struct Case {
        const char* name;
        std::vector<Vector3> positions;
        bool right;
        R result;
    };
    // A creature at z 0 counts as right: with the other at z -1 the right side passes, and with
    // the other at z 1 the left side does not. The line has no ends, so x -20 and 40 are judged
    // like points between the posts at 0 and 10. With no creatures there is nobody on the wrong
    // side, and either side passes.
    const Case cases[] = {
        {"all left", {{1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 0.1f}}, false, R::Success},
        {"all left, asked right", {{1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 0.1f}}, true, R::InProgress},
        {"one on the line, asked right", {{2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, -1.0f}}, true, R::Success},
        {"one on the line, asked left", {{2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 1.0f}}, false, R::InProgress},
        {"mixed, asked left", {{1.0f, 0.0f, 1.0f}, {3.0f, 0.0f, -1.0f}}, false, R::InProgress},
        {"mixed, asked right", {{1.0f, 0.0f, 1.0f}, {3.0f, 0.0f, -1.0f}}, true, R::InProgress},
        {"beyond the gate's ends", {{-20.0f, 0.0f, 1.0f}, {40.0f, 0.0f, 2.0f}}, false, R::Success},
        {"height ignored", {{1.0f, -50.0f, 0.5f}, {5.0f, 80.0f, 0.5f}}, false, R::Success},
        {"empty list", {}, false, R::Success},
        {"empty list, asked right", {}, true, R::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyWorld world;
        world.Structure("Gate.Point1", {0.0f, 0.0f, 0.0f});
        world.Structure("Gate.Point2", {10.0f, 3.0f, 0.0f}); // a raised second post tilts nothing
        CrossLineStep step{world};
        step.right = c.right;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            // Numbered names keep the creatures apart, so each target finds its own position from
            // the row.
            step.targets.push_back("Survivor" + std::to_string(i));
            world.Creature(step.targets.back(), c.positions[i]);
        }
        EXPECT_EQ(world.Play(step), c.result);
    }
}

TEST_F(MoveFamilies, CrossLineWaitsWithoutAGatePointOrACreature) {
    CrossLineStep step{*this};
    step.targets = {"Ellie"};
    Creature("Ellie", {1.0f, 0.0f, 1.0f});
    Structure("Gate.Point1", {0.0f, 0.0f, 0.0f});
    // One post gives no line to judge by, so the step waits though Ellie already stands on the
    // left. Adding the second post is enough to pass.
    EXPECT_EQ(Play(step), R::InProgress);
    Structure("Gate.Point2", {10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Play(step), R::Success);
    step.targets.push_back("Eva");
    // A listed creature that is missing blocks the step, whereas an empty list passes it.
    EXPECT_EQ(Play(step), R::InProgress);
}

// --- AEnterTriggerTutorialStep ---

TEST_F(MoveFamilies, EnterTriggerPassesOnlyForItsOwnTriggersCollider) {
    Support::Physics::TestWorld physics;
    auto& gateZone = physics.Zone("GateTrigger", {5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    auto& yardZone = physics.Zone("YardTrigger", {9.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The instance id is the link between the two worlds: the step gets from the collider touched
    // to its owner's id, and from that to the structure with the same id.
    Structure("City.GateTrigger", {5.0f, 0.0f, 0.0f}).AddInstanceId(gateZone.Owner().InstanceId());
    Structure("City.YardTrigger", {9.0f, 0.0f, 0.0f}).AddInstanceId(yardZone.Owner().InstanceId());
    EnterTriggerStep step{*this};
    step.Enter();
    EXPECT_EQ(ArrowTarget(), "City.GateTrigger");
    EXPECT_EQ(step.Execute(), R::InProgress); // no contact yet
    // The contact is written by hand, so no physics step has to run. The yard's trigger is a real
    // structure too, which shows that the step compares which trigger it is and not merely whether
    // one was touched.
    player->ReplaceLastCollisionEnter(yardZone.GetRef());
    EXPECT_EQ(step.Execute(), R::InProgress);
    player->ReplaceLastCollisionEnter(gateZone.GetRef());
    EXPECT_EQ(step.Execute(), R::Success);
    step.Exit();
    EXPECT_FALSE(ArrowOn());
    EXPECT_TRUE(UiPath().empty());
}

TEST_F(MoveFamilies, EnterTriggerWaitsForAColliderOfNoStructureOrOneDestroyed) {
    Support::Physics::TestWorld physics;
    auto& loose = physics.Zone("Loose", {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    EnterTriggerStep step{*this};
    step.Enter();
    EXPECT_FALSE(ArrowOn()); // no such trigger
    player->ReplaceLastCollisionEnter(loose.GetRef());
    EXPECT_EQ(step.Execute(), R::InProgress);
    auto& gate = physics.Zone("Gate", {5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The trigger's structure appears after Enter and still counts, so the step looks it up while
    // running and does not rely on what Enter found.
    Structure("City.GateTrigger", {5.0f, 0.0f, 0.0f}).AddInstanceId(gate.Owner().InstanceId());
    player->ReplaceLastCollisionEnter(gate.GetRef());
    EXPECT_EQ(step.Execute(), R::Success);
    gate.Owner().Destroy();
    // The player still holds the reference that passed a moment ago, but its collider's owner is
    // gone. The step has to cope with the dead reference and go back to waiting, without
    // remembering the earlier success.
    EXPECT_EQ(step.Execute(), R::InProgress);
}

} // namespace

} // namespace MoveFamiliesTest
} // namespace Tests::TutorialFamilies
