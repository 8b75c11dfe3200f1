// The turn of vigilant creatures, the wariness indicator and the debug drawings of sight.

#include "PerceptionWorld.h"
#include "ai/npc/perception/PerceptionGizmos.h"
#include "ai/npc/perception/VisionConsumers.h"
#include "combat/GizmosSettings.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ConsumersTest {
namespace {

using namespace PerceptionTests;
using Ecs::Games::LastKnown;
using Platform::Engine::EDebugShape;

// Runs the systems that act on or display what creatures have perceived, and compares rotations,
// sprite states and recorded draw commands with worked values. The turning tests fill the hearing
// and vision lists by hand, execute the system once and read the creature back. The indicator
// tests go from a wariness value to the scale and visibility of scene objects, first through the
// system and then on the marker alone. The drawing tests replace the screen with a recorder, so
// the order and number of commands are part of what is checked.
class LookTowards : public testing::Test, protected PerceptionWorld {
protected:
    // A desire is set along +z whatever the yaw, so a test that faces the creature elsewhere can
    // see the two directions blend.
    GameEntity& Vigilant(float yaw) {
        GameEntity& agent = Seer(10, {0, 0, 0}, yaw);
        agent.isVigilant(true);
        agent.AddMovementDesireLerp(Vector3{0, 0, 1});
        return agent;
    }
    Ecs::Npc::NpcLookTowardsVigilantSystem system{{game}};
};

// The turn covers half of the shortest angle to the target. From 170 to the west at 270 is 100
// degrees, so the creature ends at 170 + 50 = 220 instead of going the long way round.
TEST_F(LookTowards, AVigilantCreatureTurnsHalfWayToWhatItNoticedMost) {
    struct TurnCase {
        std::string name;
        float yaw;
        std::vector<LastKnown> heard;
        std::vector<LastKnown> seen;
        bool hostile;
        float after;
    };
    // The ids match the two players placed at x 10 and x -10 in the loop, which lie at 90 and -90
    // degrees from the creature.
    const LastKnown east(InstanceId(1), 0.6f, 0.0f, {});
    const LastKnown west(InstanceId(2), 0.6f, 0.0f, {});
    // The same creature at 0.5, which is not enough to stand out, while 0.6 is. The pair brackets
    // the threshold that the system applies.
    const LastKnown faintEast(InstanceId(1), 0.5f, 0.0f, {});
    // The dead zone row starts 2 degrees short of the east at 90 and must not move at all. The
    // first row gives both senses equal values, so hearing wins by precedence and not by strength.
    const std::vector<TurnCase> cases = {
        {"heard beats seen", 0.0f, {east}, {west}, false, 45.0f},
        {"seen when nothing heard stands out", 0.0f, {faintEast}, {west}, false, -45.0f},
        {"nothing stands out", 0.0f, {faintEast}, {}, false, 0.0f},
        {"the shorter way round", 170.0f, {}, {west}, false, 220.0f},
        {"within the dead zone", 88.0f, {east}, {}, false, 88.0f},
        {"hostile creatures do not turn here", 0.0f, {east}, {}, true, 0.0f},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Ids 10, 1 and 2 are used again in every round, which is why the three entities are
        // destroyed at the end of the loop body.
        GameEntity& agent = Vigilant(c.yaw);
        GameEntity& a = Player(1, {10, 0, 0});
        GameEntity& b = Player(2, {-10, 0, 0});
        agent.hearingList().List = c.heard;
        agent.visionList().List = c.seen;
        agent.isHostile(c.hostile);
        system.Execute();
        // The difference is wrapped to between -180 and 180 degrees, so an angle stored as -140
        // equals the expected 220.
        const float after = std::remainder(agent.rotation().Angle - c.after, 360.0f);
        EXPECT_NEAR(after, 0.0f, 1e-3f);
        agent.Destroy();
        a.Destroy();
        b.Destroy();
    }
}

TEST_F(LookTowards, TheMovementDesireBlendsHalfWayToTheFacing) {
    GameEntity& agent = Vigilant(90.0f); // facing +x, desire along +z
    // Straight behind on z, at 180 degrees. Half of the way from 90 is 45, which gives the 135
    // expected below.
    GameEntity& target = Player(1, {0, 0, -10});
    agent.visionList().List = {LastKnown(InstanceId(1), 1.0f, 0.0f, {})};
    system.Execute();
    // The blend uses the facing from before the turn: halfway between +x and +z is (0.707, 0,
    // 0.707). Blending with the new facing of 135 degrees would pull x up to about 0.92.
    const Vector3 desire = agent.movementDesireLerp().Direction;
    EXPECT_NEAR(desire.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(desire.z, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(agent.rotation().Angle, 135.0f, 1e-3f);
    (void)target;
}

TEST(Slerp, BlendsAngleAndLength) {
    using Ecs::Npc::NpcLookTowardsVigilantSystem;
    // Length and angle are blended apart: (2 + 4) / 2 = 3, pointing 45 degrees between the axes. A
    // straight average would give (1, 0, 2) instead.
    const Vector3 half = NpcLookTowardsVigilantSystem::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(half.x, 3.0f * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(half.z, 3.0f * std::sqrt(0.5f), 1e-4f);
    // Opposite vectors leave the plane of rotation undefined, and a plain average would collapse
    // to zero. The result must keep length 1 and stand at right angles to x.
    const Vector3 opposite = NpcLookTowardsVigilantSystem::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(opposite.x, 0.0f, 1e-4f);
    // A zero vector has no direction to rotate from, so the result lies along the other vector at
    // half its length, 2 x 0.5 = 1.
    const Vector3 fromZero = NpcLookTowardsVigilantSystem::Slerp({}, {0, 0, 2}, 0.5f);
    EXPECT_NEAR(fromZero.z, 1.0f, 1e-5f);
}

TEST(VisionIndicator, ShowsTheWarinessOfItsOwnerWhileItIsNeitherCalmNorCertain) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Indicators");
    Ecs::Npc::NpcVisualIndicatorSystem system{{game}};

    GameEntity& owner = *game.CreateEntity();
    owner.AddId(InstanceId(4));
    owner.AddVisionWariness(0.0f, {});
    Platform::Engine::SceneObject& root = scene.CreateObject("Indicator");
    auto& indicator = root.AddBehaviour<Ecs::Npc::VisionIndicatorBehaviour>();
    Platform::Engine::SceneObject& sprite = root.CreateChild("Sprite");
    Platform::Engine::SceneObject& grows = sprite.CreateChild("Grows");
    indicator.SetParts(root.GetRef(), sprite.GetRef(), grows.GetRef());
    GameEntity& view = *game.CreateEntity();
    view.AddOwner(InstanceId(4));
    // It shares the owner with the real indicator, so the system has to pass over an empty
    // reference and still reach the second view.
    view.AddBehaviour(Ecs::Games::SceneBehaviourRef{}); // a view without an indicator
    GameEntity& part = *game.CreateEntity();
    part.AddOwner(InstanceId(4));
    part.AddBehaviour(indicator.Owner().GetBehaviourRef(indicator));

    struct Step {
        float maximum;
        bool hostile;
        float visibility;
        bool shown;
    };
    // The hostile row has a maximum of 0.4 but must show a visibility of 1: hostility counts as
    // certainty and hides the marker. The visible row comes first, so the rows after it test
    // hiding as well as staying hidden.
    for (const Step& step : std::vector<Step>{{0.4f, false, 0.4f, true},
                                              {0.0f, false, 0.0f, false},
                                              {0.4f, true, 1.0f, false},
                                              {1.0f, false, 1.0f, false}}) {
        owner.isHostile(step.hostile);
        owner.ReplaceVisionWariness(step.maximum, {});
        system.Execute();
        // The growth is written even while the sprite is hidden, so it is checked in every step
        // and not just in the shown one.
        EXPECT_FLOAT_EQ(grows.LocalScale().x, step.visibility);
        EXPECT_EQ(indicator.IsVisible(), step.shown);
        EXPECT_EQ(sprite.ActiveSelf(), step.shown);
    }
}

// The marker alone: its picture follows the open range, its growth every value.
TEST(VisionIndicator, ShowsOnlyInsideTheOpenRangeAndTogglesOnlyOnAChange) {
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Marker");
    Platform::Engine::SceneObject& root = scene.CreateObject("Indicator");
    auto& indicator = root.AddBehaviour<Ecs::Npc::VisionIndicatorBehaviour>();
    Platform::Engine::SceneObject& sprite = root.CreateChild("Sprite");
    Platform::Engine::SceneObject& grows = sprite.CreateChild("Grows");
    indicator.SetParts(root.GetRef(), sprite.GetRef(), grows.GetRef());
    sprite.SetActive(false); // as the template has it

    struct Case {
        float value;
        bool visible;
    };
    // Both ends, 0 and 1, are outside the range. The values cross its border each time, so every
    // step after the first has to toggle the sprite.
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, true}, Case{1.0f, false}, Case{0.25f, true}}) {
        indicator.Visibility(c.value);
        EXPECT_EQ(indicator.IsVisible(), c.visible) << c.value;
        EXPECT_EQ(sprite.ActiveSelf(), c.visible) << c.value;
        EXPECT_EQ(grows.LocalScale(), Platform::Vector3(c.value, c.value, 1.0f)) << c.value;
    }
    // Inside the range again: only the growth changes, the container is left as it is.
    sprite.SetActive(false);
    indicator.Visibility(0.75f);
    EXPECT_FALSE(sprite.ActiveSelf());
    EXPECT_EQ(grows.LocalScale(), Platform::Vector3(0.75f, 0.75f, 1.0f));

    // Parented: world placement kept through the move, then set above the origin, picture scaled.
    Platform::Engine::SceneObject& head = scene.CreateObject("Head");
    // Moved off the origin, so that the local position checked below cannot be mistaken for a
    // world position.
    head.LocalPosition(Platform::Vector3(5.0f, 0.0f, 0.0f));
    indicator.SetParent(head, 2.0f, 90.0f);
    EXPECT_EQ(root.Parent(), &head);
    EXPECT_TRUE(sprite.ActiveSelf()); // as the marker last said
    EXPECT_EQ(root.LocalPosition(), Platform::Vector3(0.0f, 0.05f, 0.0f));
    EXPECT_EQ(sprite.LocalScale(), Platform::Vector3(2.0f, 2.0f, 2.0f));
}

class Gizmos : public testing::Test, protected PerceptionWorld {};

TEST_F(Gizmos, DrawsTheConeSightingsAndWarinessRingsWhileTheSwitchIsOn) {
    GameEntity& seer = Seer(10, {0, 0, 0}, 0.0f, 90.0f, 8.0f);
    Player(1, {0, 0, 4});
    // Two sightings of the same player with different weights, so that the two spheres get
    // different radii and their order can be checked.
    seer.visionList().List = {LastKnown(InstanceId(1), 20.0f, 0.0f, {0, 0, 4}),
                              LastKnown(InstanceId(1), 0.5f, 0.0f, {0, 0, 4})};
    seer.visionWariness().List.Insert(InstanceId(1), 0.5f);
    seer.visionWariness().List.Insert(InstanceId(99), 0.5f); // nothing to draw it round

    // Turns off the NPC vision switch alone and leaves the others on, so a system that read the
    // wrong switch would still draw and fail.
    struct Off final : Ecs::Combat::IGizmosSettings {
        bool IsAreaDamageEnabled() const override { return true; }
        bool IsPlayerVisionEnabled() const override { return true; }
        bool IsNpcVisionEnabled() const override { return false; }
    };
    Platform::Engine::DebugDrawRecorder draw;
    Off off;
    Ecs::Npc::NpcVisionGizmoSystem({game, off}).Gizmo(draw);
    EXPECT_TRUE(draw.Commands().empty());

    const Ecs::Combat::GizmosSettings shipped;
    Ecs::Npc::NpcVisionGizmoSystem({game, shipped}).Gizmo(draw);
    const auto& commands = draw.Commands();
    // One sphere at the creature, three cone lines, two sightings and one ring of 40 segments. A
    // ring for the unknown id 99 would add 40 more. The assertion stops the test here, because the
    // indexes below rely on this count.
    ASSERT_EQ(commands.size(), 1u + 3u + 2u + 40u);
    EXPECT_EQ(commands[0].shape, EDebugShape::Sphere);
    EXPECT_FLOAT_EQ(commands[0].radius, 0.25f);
    EXPECT_EQ(commands[1].b, (Vector3{0, 0, 8}));
    EXPECT_EQ(commands[2].color, Ecs::Npc::NpcVisionGizmoSystem::Blue);
    // A view of 90 degrees opens 45 to either side, so each edge of length 8 ends at 8 x 0.707,
    // about 5.66, on x.
    EXPECT_NEAR(commands[2].b.x, -8.0f * std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(commands[3].color, Ecs::Npc::NpcVisionGizmoSystem::Green);
    EXPECT_NEAR(commands[3].b.x, 8.0f * std::sqrt(0.5f), 1e-4f);
    EXPECT_FLOAT_EQ(commands[4].radius, 0.225f);
    EXPECT_FLOAT_EQ(commands[5].radius, 0.1f);
    // The ring: 40 segments, closed, at radius 0.5 x 0.175 + 0.175 round the player.
    EXPECT_NEAR((commands[6].a - commands.back().b).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((commands[6].a - Vector3{0, 0, 4}).Magnitude(), 0.2625f, 1e-5f);
}

TEST_F(Gizmos, TheWarinessGraphFollowsTheFirstObservedBrainsCreature) {
    GameEntity& player = Player(1, {0, 0, 4});
    player.isPlayer(true);
    GameEntity& agent = Seer(10, {0, 0, 0});
    agent.visionWariness().List.Insert(InstanceId(1), 0.3f);
    // The maximum is set apart from the entry of 0.3 for the player, so the graph's first two
    // lines can be told from one another.
    agent.visionWariness().Maximum = 0.6f;
    agent.hearingWariness().Maximum = 0.2f;
    FsmEntity& brain = *contexts.fsm().CreateEntity();
    brain.AddOwner(InstanceId(10));
    Ecs::Npc::WarinessGizmoSystem graph{contexts.fsm(), game};

    // Nothing may be sampled before a brain is observed, or the graph would start with points that
    // belong to no creature.
    graph.Gizmo();
    EXPECT_EQ(graph.Graph().Count(), 0u) << "no brain observed";
    brain.isFsmObserved(true);
    // More calls than the graph has points, so the count has to stop at its limit while samples
    // keep coming. Index 95 is then the newest.
    for (int i = 0; i < 100; ++i) graph.Gizmo();
    ASSERT_EQ(graph.Graph().Count(), Ecs::Npc::WarinessGraph::Points);
    // The larger of the two maxima, 0.6 from vision and 0.2 from hearing. The other two lines
    // follow the entries about the player: 0.3 seen, and 0 heard because hearing holds no entry
    // for it.
    EXPECT_FLOAT_EQ(graph.Graph().Value(0, 95), 0.6f);
    EXPECT_FLOAT_EQ(graph.Graph().Value(1, 95), 0.3f);
    EXPECT_FLOAT_EQ(graph.Graph().Value(2, 95), 0.0f);
    EXPECT_EQ(Ecs::Npc::WarinessGraph::Legend[0], "Maximum");
    EXPECT_EQ(Ecs::Npc::WarinessGraph::Legend[1], "Vision");
    EXPECT_EQ(Ecs::Npc::WarinessGraph::Legend[2], "Hearing");
}

} // namespace

TEST(WarinessGraphDrawing, DrawsItsAxesAndLinesInFrontOfTheCamera) {
    Platform::Engine::SceneHost host;
    auto& brain = host.CreateObject("Main").AddBehaviour<Platform::Cameras::CameraBrain>();
    Zelk::Extensions::ScreenSpaceGizmoHelper camera{brain.Owner().GetBehaviourRef<Platform::Cameras::CameraBrain>()};
    Platform::Engine::DebugDrawRecorder draw;
    Platform::Engine::Gizmos gizmos{draw};
    Ecs::Npc::WarinessGraph graph;
    graph.Add({0.5f, 0.25f, 0.0f});

    graph.Draw(gizmos, camera); // subscribes; the camera has not moved since
    for (const auto& line : draw.Commands()) ASSERT_EQ(line.a, Vector3{}) << "collapsed until the first update";
    Platform::Engine::SceneObject& eye = host.CreateObject("Camera");
    eye.LocalPosition({10, 0, 0});
    brain.Add(eye.AddBehaviour<Platform::Cameras::VirtualCamera>());
    // With no blend time the brain takes the camera's position at once, so a single update is
    // enough to place the graph.
    brain.DefaultBlend = 0.0f;
    brain.UpdateBrain(1, 0.02f);
    // Drops the collapsed lines of the first drawing, so that the count below covers the second
    // one alone.
    draw.Clear();
    graph.Draw(gizmos, camera);

    const auto& lines = draw.Commands();
    // Two axes, then 95 segments for each of the three lines.
    ASSERT_EQ(lines.size(), 2u + 95u * 3u);
    // The corner of the axes sits at (-1.5, -0.5, 5) from the camera at x 10, which gives (8.5,
    // -0.5, 5).
    EXPECT_NEAR((lines[0].a - Vector3{8.5f, -0.5f, 5.0f}).Magnitude(), 0.0f, 1e-5f);
    // The newest maximum sample, a fraction of the graph's height, ends the first line.
    const auto& newest = lines[2 + 94 * 3];
    EXPECT_NEAR(newest.b.y - lines[0].a.y, 0.5f, 1e-5f);
    EXPECT_EQ(gizmos.matrix(), Platform::Matrix4x4::Identity()) << "the gizmo matrix is left as it was";
}

} // namespace ConsumersTest
