// Root motion, facing, speed scales and the joystick over a walkable floor.

#include "MotionFixture.h"
#include "creatures/motion/SpeedSystems.h"
#include "creatures/motion/TransformSystems.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/nav/NavCutBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

using MotionTests::MotionWorld;
using Platform::Vector2;
using Platform::Vector3;
namespace Agents = Ecs::Games::Agents;

// Drives the joystick, rotation and translation systems by hand over a world each test furnishes,
// and reads the results from the creatures' components. The joystick writes a movement desire;
// rotation blends that desire, turns the creature and sets its tangent speed; translation moves it
// by the animation's root motion along the desire and puts the result on the walkable mesh. A
// walking test therefore lays the floor, creates the walker, sets its desire and advances its
// animation before it runs translation. Further tests cover the speeds taken from a creature's
// sheet, the switching of structures on and off, and the casts against the mesh's border.
class RootMotion : public ::testing::Test, public MotionWorld {
protected:
    // Stays above the rotate member, whose initializer uses it: members are built in the order of
    // their declaration.
    Agents::AgentRotateByRootMotionSystem::Settings settings;
    Agents::PlayerMovementJoystickExecuteSystem joystick{{game, axis}};
    Agents::AgentRotateByRootMotionSystem rotate{{settings}, game};
    // Takes its navigation service through active, which is how a test can swap the service
    // between two runs.
    Agents::AgentTranslateByRootMotionSystem translate{{game, navigation, active}};
};

// The joystick compares the stick with the value it last applied and writes only on a difference,
// so a stick at rest never overwrites what another system put into the desire.
TEST_F(RootMotion, AStickHeldStillWritesTheDesireOnce) {
    GameEntity& player = Creature({});
    player.isPlayer(true);
    Steer({0.5f, 0.5f});
    joystick.Execute();
    EXPECT_EQ(player.movementDesire().Direction, (Vector2{0.5f, 0.5f}));

    // Someone else writes the desire; the resting stick leaves it, even jittering below the
    // engine's equality.
    player.ReplaceMovementDesire(Vector2{});
    joystick.Execute();
    // Floats near 0.5 lie about 6e-8 apart, so this is a different number from 0.5 and an exact
    // comparison would write the desire again.
    Steer({0.5f + 1e-6f, 0.5f});
    joystick.Execute();
    EXPECT_EQ(player.movementDesire().Direction, Vector2{});

    // A move of 0.1 is far beyond the tolerance, so the stick takes the desire back.
    Steer({0.6f, 0.5f});
    joystick.Execute();
    EXPECT_EQ(player.movementDesire().Direction, (Vector2{0.6f, 0.5f}));
}

TEST_F(RootMotion, MovingTheStickDuringATappedWalkInterruptsIt) {
    joystick.Execute(); // no player: nothing to do, nothing remembered
    GameEntity& player = Creature({});
    player.isPlayer(true);
    // This run has to come before the path is added. The first value seen for a player counts as a
    // change, and applied later it would overwrite the walk's desire.
    joystick.Execute(); // the stick at rest is applied once
    player.AddPath(Ecs::Games::PathPoints());
    player.isDestinationReached(false);
    player.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    joystick.Execute();
    EXPECT_TRUE(player.hasPath()) << "a resting stick lets the walk go on";
    EXPECT_EQ(player.movementDesire().Direction, (Vector2{1.0f, 0.0f}));

    Steer({0.0f, -1.0f});
    joystick.Execute();
    EXPECT_FALSE(player.hasPath());
    EXPECT_TRUE(player.isMovementInterrupted());
    // Interrupted is not the same as arrived: the path goes, yet the destination must not be
    // reported as reached.
    EXPECT_FALSE(player.isDestinationReached());
    EXPECT_EQ(player.movementDesire().Direction, (Vector2{0.0f, -1.0f}));
}

TEST_F(RootMotion, AZeroDesireStillSnapsOntoTheMeshAndWritesOnlyAChange) {
    Floor(0.0f, 0.0f, 10, 10);
    GameEntity& agent = Walker({5.0f, 0.5f, 5.0f}, false);
    // Created after the walker, so the position given at its creation is not collected and the
    // count covers the system's own writes.
    auto moved = game.CreateCollector(GameMatcher::Position());
    const Vector3 onMesh = navigation.ClosestPointOnNavmesh(service.get(), {5.0f, 0.5f, 5.0f});
    // Guards the premise: the start has to lie clearly off the mesh's height, or the first snap
    // would be no change at all.
    ASSERT_GT(std::fabs(onMesh.y - 0.5f), 0.1f);
    translate.Execute();
    EXPECT_EQ(agent.position().Vector, onMesh);
    EXPECT_EQ(moved->count(), 1u);
    // Emptied so that the next count belongs to the second run alone.
    moved->ClearCollectedEntities();
    translate.Execute();
    EXPECT_EQ(moved->count(), 0u) << "a snap that lands where the creature stands writes nothing";
}

// A creature that stands still asks the mesh once; whatever could change the answer asks again.
TEST_F(RootMotion, ARememberedSnapHoldsOnlyWhileItsInputsAndTheGraphsStay) {
    Floor(0.0f, 0.0f, 10, 10);
    GameEntity& agent = Walker({5.0f, 0.5f, 5.0f}, false);
    translate.Execute(); // snapped onto the mesh
    const Vector3 standing = agent.position().Vector;
    ASSERT_EQ(navigation.ClosestPointOnNavmesh(service.get(), standing), standing);
    // The first run remembered an answer for the height of 0.5, not for the snapped place. A
    // second run is needed before the memory matches where the creature now stands.
    translate.Execute(); // from where it stands now
    // Sums both kinds of mesh question, so a run that swaps one kind for the other still shows up.
    const auto asked = [this] { return service->Counters().nearestQueries + service->Counters().linecasts; };
    std::uint64_t before = asked();
    translate.Execute();
    EXPECT_EQ(asked(), before) << "the same inputs on the same graphs";

    // Moved: the new place is snapped.
    agent.ReplacePosition(Vector3{7.0f, 0.5f, 3.0f});
    translate.Execute();
    EXPECT_EQ(agent.position().Vector, navigation.ClosestPointOnNavmesh(service.get(), {7.0f, 0.5f, 3.0f}));
    agent.ReplacePosition(standing);
    // Leaves an answer remembered for this very spot. The creature does not move during the
    // carving below, so only the graphs' version can make the system ask again.
    translate.Execute();
    EXPECT_EQ(agent.position().Vector, standing);

    // The floor under it carved away: the graphs' version moved on, and the snap with it.
    Platform::Nav::CutShape hole;
    // Spans 3 m in x and z around (5, 5), which puts the nearest point left on the mesh more than
    // 1 m away.
    hole.size = {3.0f, 2.0f, 3.0f};
    world.Object("Hole", {5.0f, 0.0f, 5.0f}).AddBehaviour<Platform::Nav::NavCutBehaviour>(*service, hole);
    // The cut reaches the graphs when the service steps, so the step comes before the new closest
    // point is asked for.
    service->Step();
    const Vector3 beside = navigation.ClosestPointOnNavmesh(service.get(), standing);
    ASSERT_GT((beside - standing).Magnitude(), 1.0f);
    // Read again after the test's own query above, so the increase can come only from translate.
    before = asked();
    translate.Execute();
    EXPECT_GT(asked(), before);
    EXPECT_EQ(agent.position().Vector, beside);

    // Another service, even with the same graphs' version: its own answer.
    Support::Physics::TestWorld other;
    // This floor lies 2 m up, so the height of an answer tells which service gave it.
    Platform::Nav::WalkableSurfaceBehaviour::AddGrid(other.Object("High", {0.0f, 2.0f, 0.0f}), 10, 10, 1.0f, {}, 0);
    Support::Nav::FakeNavigationService otherService(other.host, other.Physics().Layers());
    otherService.Scan();
    otherService.Step();
    // Raises the second service's version until it equals the first's. A memory that compared
    // versions alone would then take the old answer for a current one. The assertion after the
    // loop rejects an overshoot.
    while (otherService.Version() < service->Version()) {
        otherService.UpdateGraphs({{5.0f, 2.0f, 5.0f}, {1.0f, 1.0f, 1.0f}});
        otherService.Step();
    }
    ASSERT_EQ(otherService.Version(), service->Version());
    translate.Execute(); // remembered on the first service
    active.Service(&otherService);
    translate.Execute();
    EXPECT_EQ(agent.position().Vector, navigation.ClosestPointOnNavmesh(&otherService, beside));
    EXPECT_GT(agent.position().Vector.y, 1.5f);
    // The second service is a local, while active belongs to the fixture and outlives it; the
    // first service goes back before the local is destroyed.
    active.Service(service.get());
}

TEST_F(RootMotion, AStructuresBodyStaysOnItsMountWhereACreatureIsSnappedOntoTheMesh) {
    Floor(0.0f, 0.0f, 10, 10);
    // Both stand off the floor, both with a step to take: the turret's body is held by its mount.
    GameEntity& turret = Walker({20.0f, 0.0f, 5.0f});
    turret.isStructure(true);
    GameEntity& walker = Walker({20.0f, 0.0f, 6.0f});
    for (GameEntity* agent : {&turret, &walker}) {
        agent->ReplaceMovementDesire(Vector2{1.0f, 0.0f});
        // Gives both bodies root motion to spend, so the turret is shown to refuse the step as
        // well as the snap.
        Support::Anim::Step(PlayerOf(*agent), FrameTime);
    }
    translate.Execute();
    EXPECT_EQ(turret.position().Vector, (Vector3{20.0f, 0.0f, 5.0f}));
    EXPECT_LE(walker.position().Vector.x, 10.0f) << "the creature is put back on the walkable floor";
}

TEST_F(RootMotion, TheStepIsTheMeanRootMotionAlongTheDesireNotTheFacing) {
    Floor(0.0f, 0.0f, 10, 10);
    GameEntity& agent = Walker({2.0f, 0.0f, 5.0f});
    // Without normalizing, the half-length desire would give half a step and x would end at 2.025
    // instead of 2.05.
    agent.ReplaceMovementDesire(Vector2{0.5f, 0.0f}); // normalized: a full step along +x
    Support::Anim::Step(PlayerOf(agent), FrameTime);
    translate.Execute();
    // One sample of the six: 3 m/s over 0.1 s, averaged with five empty slots.
    const float mean = WalkSpeed * FrameTime / 6.0f;
    EXPECT_NEAR(agent.position().Vector.x, 2.0f + mean, 1e-5f);
    EXPECT_NEAR(agent.position().Vector.z, 5.0f, 1e-5f);
}

TEST_F(RootMotion, OnlyHoldsOtherThanCaptureStopTheStep) {
    Floor(0.0f, 0.0f, 10, 10);
    struct Case {
        const char* name;
        // An empty value adds no component at all, and a number is cast to the reason.
        std::optional<int> reason;
        bool moves;
    };
    const Case cases[] = {{"free", std::nullopt, true}, {"captured", 0, true}, {"held", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Walkers of earlier cases stay in the world and are moved too, but the check reads only
        // the one created here.
        GameEntity& agent = Walker({2.0f, 0.0f, 5.0f});
        if (c.reason) agent.AddImmobilized(static_cast<Ecs::Games::EImmobilizedReasonType>(*c.reason));
        agent.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
        Support::Anim::Step(PlayerOf(agent), FrameTime);
        translate.Execute();
        // The full step is 0.05 m, so a margin of 0.001 m tells it apart from rounding in the
        // snap.
        EXPECT_EQ(agent.position().Vector.x > 2.001f, c.moves);
    }
}

// Angle 0 faces +z, so the desire (0.2, -1) points almost straight back. The creature should back
// away while it slowly turns, not spin round first.
TEST_F(RootMotion, ADesireBehindTheFacingPlaysTheLocomotionBackwardAndTurnsByTheOrientationBlend) {
    GameEntity& agent = Creature({}, 0.0f);
    const float b = 2.0f;
    Agents::SetMovementSpeed(agent, b);
    agent.ReplaceMovementDesire(Vector2{0.2f, -1.0f});
    rotate.Execute();

    // With a blend of 0.4 this becomes (0.08, -0.4).
    const Vector3 smoothed = agent.movementDesireLerp().Direction;
    // From no smoothed desire yet, the blend is a straight line toward the desire.
    EXPECT_NEAR(smoothed.x, 0.4f * 0.2f, 1e-5f);
    EXPECT_NEAR(smoothed.z, 0.4f * -1.0f, 1e-5f);
    // Angles are measured from +z toward +x, which is why x comes first. Here atan2(0.08, -0.4) is
    // about 168.7 degrees, and one run covers only the OrientationLerp share of it.
    const float target = std::atan2(smoothed.x, smoothed.z) * Platform::Mathf::Rad2Deg;
    EXPECT_NEAR(agent.rotation().Angle, settings.OrientationLerp * target, 1e-2f);

    const float a = agent.rotation().Angle * Platform::Mathf::Deg2Rad;
    // Projects the smoothed desire on the facing after the turn, (sin a, cos a). Using the angle
    // from before the turn would give another speed.
    const float f = smoothed.x * std::sin(a) + smoothed.z * std::cos(a);
    // Makes sure the turn has not yet carried the facing past the desire's side, since the factor
    // of 0.75 belongs to backward movement.
    ASSERT_LT(f, 0.0f);
    EXPECT_NEAR(agent.movementTangentSpeed().Forward, 0.75f * b * f, 1e-5f);
    // The sideways part of the desire is not turned into a side speed.
    EXPECT_EQ(agent.movementTangentSpeed().Side, 0.0f);
}

TEST_F(RootMotion, DeadAndCapturedCreaturesNeitherTurnNorSetTheirSpeed) {
    GameEntity& dead = Creature({});
    dead.isDead(true);
    GameEntity& captured = Creature({});
    captured.AddImmobilized(Ecs::Games::EImmobilizedReasonType::Captured);
    for (GameEntity* agent : {&dead, &captured}) agent->ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    rotate.Execute();
    for (GameEntity* agent : {&dead, &captured}) {
        // The desire points along +x, so a creature that did turn would leave angle 0.
        EXPECT_EQ(agent->rotation().Angle, 0.0f);
        // The component must not even be added; a speed of zero would not be the same result.
        EXPECT_FALSE(agent->hasMovementTangentSpeed());
    }
}

// Sheet speeds ---------------------------------------------------------------------------------

class Speeds : public RootMotion {
protected:
    // Creates the umpire entity that stands for the agent's sheet. The two are tied only by the
    // shared id, by which the speed systems find one from the other.
    UmpireEntity& Sheet(GameEntity& agent, float speed, float run) {
        UmpireEntity& character = *umpire.CreateEntity();
        character.AddId(agent.id().Value);
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->MovementSpeed = speed;
        sheet->RunSpeedMultiplier = run;
        character.AddCharacter(sheet);
        character.AddStamina(1.0f);
        return character;
    }

    Agents::SpeedModificationSystem fromSheet{{game}, umpire};
    Agents::AgentChangeSpeedSystem crouch{game, umpire};
};

// Running speed is 2.0 * 1.5 = 3. Backward is -0.75 of it, -2.25, and side is 1.25 of it, 3.75.
TEST_F(Speeds, TheSheetGivesTheTripleAndCrouchingChangesItAtTheNextRun) {
    GameEntity& agent = Creature({});
    Sheet(agent, 2.0f, 1.5f);
    fromSheet.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 3.0f);
    EXPECT_EQ(agent.movementParameters().Backward, -2.25f);
    EXPECT_EQ(agent.movementParameters().Side, 3.75f);

    agent.isCrouch(true);
    EXPECT_EQ(agent.movementParameters().Forward, 3.0f) << "not before the system runs";
    // Crouching drops the run multiplier, which leaves the plain sheet speed of 2.
    crouch.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 2.0f);
    agent.isCrouch(false);
    // Standing up is handled by the same system, so the sheet's system need not run again.
    crouch.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 3.0f);
}

TEST_F(Speeds, ACrouchWithoutASheetLeavesTheSpeedAlone) {
    GameEntity& agent = Creature({});
    // Set by hand because no umpire entity carries this agent's id. The crouch has nothing to
    // compute from and must keep 4, not fall to zero.
    Agents::SetMovementSpeed(agent, 4.0f);
    agent.isCrouch(true);
    crouch.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 4.0f);
}

TEST_F(Speeds, PatrolSwitchesBetweenTheNpcsTwoSpeeds) {
    GameEntity& agent = Creature({});
    UmpireEntity& character = Sheet(agent, 2.0f, 1.5f);
    auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
    // Both values differ from the sheet's 2 and its run speed of 3, so the result shows which
    // source was used.
    parameters->Speed = 4.0f;
    parameters->PatrolSpeed = 1.0f;
    character.AddNpcCharacter(parameters);
    Agents::PatrolSpeedSystem patrol{game, umpire};
    // The presence of the component selects the patrol speed; its value of 0 still counts as
    // patrolling.
    agent.AddPatrol(0);
    patrol.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 1.0f);
    agent.RemovePatrol();
    patrol.Execute();
    EXPECT_EQ(agent.movementParameters().Forward, 4.0f);
}

// The structure the player stands in -----------------------------------------------------------

TEST(CoordinateActivation, CurrentOnThenPreviousOffSkippingNone) {
    struct Case {
        const char* name;
        int current;
        int previous;
        bool firstActive;
        bool secondActive;
    };
    // Ids 10 and 11 exist, both start active; -1 is None.
    const Case cases[] = {
        {"moved from the second into the first", 10, 11, true, false},
        {"entered the first from outside", 10, -1, true, true},
        {"left the first for outside", -1, 10, false, true},
        {"equal ids end off", 10, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh contexts for every case, so no flag carries over from the case before.
        GameContext game;
        StructureContext structure;
        // The system finds structures by id, so the index is set up before the entities that go
        // into it.
        structure.InitializeEntityIndices();
        StructureEntity& first = *structure.CreateEntity();
        first.AddId(InstanceId(10));
        StructureEntity& second = *structure.CreateEntity();
        second.AddId(InstanceId(11));
        first.isActive(true);
        second.isActive(true);
        Agents::CoordinateActivationSystem system({structure}, game);
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddCoordinate(InstanceId(c.current), InstanceId(c.previous), 0);
        system.Execute();
        EXPECT_EQ(first.isActive(), c.firstActive);
        EXPECT_EQ(second.isActive(), c.secondActive);
    }
}

} // namespace

// Walls of the walkable mesh -------------------------------------------------------------------

namespace {

TEST_F(RootMotion, AStepIntoAWallSlidesAlongItAndOutOfACornerStopsInIt) {
    Floor(0.0f, 0.0f, 4, 4);
    // The later targets reuse this point's height, which keeps the casts level and leaves only x
    // and z to compare.
    const Vector3 p = navigation.ClosestPointOnNavmesh(service.get(), {3.0f, 0.0f, 2.0f});
    // The mesh's border, inside the floor by the walker's radius.
    const float wall = navigation.ClosestPointOnNavmesh(service.get(), {9.0f, 0.0f, 2.0f}).x;
    // The clear case ends at x = 3.5 and has to stay short of the border.
    ASSERT_GT(wall, 3.5f);
    struct Case {
        const char* name;
        Vector3 next;
        float x;
        float z;
    };
    // Going from (3, 2) to (5, 2.5), the wall stops x while z still reaches 2.5. Toward (5, 6)
    // both borders are crossed, and as the floor is square the same number limits x and z.
    const Case cases[] = {
        {"clear", {3.5f, p.y, 2.5f}, 3.5f, 2.5f},
        {"through the wall", {5.0f, p.y, 2.5f}, wall, 2.5f},
        {"out through the corner", {5.0f, p.y, 6.0f}, wall, wall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 slid = translate.CastOverWall(p, c.next);
        EXPECT_NEAR(slid.x, c.x, 1e-3f);
        EXPECT_NEAR(slid.z, c.z, 1e-3f);
        const Vector3 snapped = navigation.ClosestPointOnNavmesh(service.get(), slid);
        EXPECT_LT((snapped - slid).Magnitude(), 1e-3f) << "the slide ends on the mesh";
    }
}

} // namespace

namespace {

TEST_F(RootMotion, TheLocomotionDrawingShowsTheCastAheadAndWhereItMeetsTheWall) {
    Floor(0.0f, 0.0f, 4, 4);
    Agents::PlayerLocomotionGizmoSystem gizmo(game, navigation, active);
    Platform::Engine::DebugDrawRecorder draw;
    gizmo.Draw(draw);
    EXPECT_TRUE(draw.Commands().empty()) << "no player, nothing to draw";

    // An angle of 90 faces +x, so a cast of 6 m from x = 2 would end at 8, well past the 4 m
    // floor, and has to meet the border.
    GameEntity& player = Creature(navigation.ClosestPointOnNavmesh(service.get(), {2.0f, 0.0f, 2.0f}), 90.0f);
    player.isPlayer(true);
    gizmo.Draw(draw);
    ASSERT_GE(draw.Commands().size(), 3u) << "the cast, the hit and the wall's tangent";
    // The commands come in a fixed order: the cast at 0, the hit at 1, the wall's tangent at 2.
    EXPECT_EQ(draw.Commands()[1].shape, Platform::Engine::EDebugShape::WireSphere);
    EXPECT_LT(draw.Commands()[1].a.x, 4.0f) << "the hit lies on the mesh's border, short of 6 m ahead";
}

} // namespace
