/*
 * Drives rope physics, objects hung on a rope and two water animators by hand, and checks
 * positions, rotations and texture offsets against worked numbers. The rope tests fill nodes,
 * joints and anchors directly, then call Step, or Create followed by a single stage such as
 * ConstraintPass or Integrate to see that stage alone. Hanging objects read node positions through
 * a reference to the rope. The water tests pass seconds straight to Update or run a headless
 * engine loop, where game time decides the offsets.
 */
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/signals/Verlet.h"
#include "world/structures/signals/Water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RopeAndWaterTest {

using Platform::Vector3;
using Zelk::Verlet::VerletPolygonBehaviour;

// Members are initialised in this order: the host, the object it creates, then the behaviour on
// that object. Moving host below the two references would use it before it exists.
struct Rope {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Rope");
    VerletPolygonBehaviour& rope = object.AddBehaviour<VerletPolygonBehaviour>();
};

// The tolerance of 1e-5 absorbs float rounding. EXPECT_NEAR does not stop the test, so a wrong
// vector reports all its wrong axes together.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Rope, AFreeRopeAtRestLengthFallsByGravityTimesDtInItsFirstFrame) {
    Rope r;
    r.rope._currentNodePositions = {{0, 5, 0}, {1, 5, 0}, {2, 5, 0}};
    r.rope._joints = {{0, 1, 1.0f}, {1, 2, 1.0f}};
    r.rope.Step(0.1f);
    // The joints already have their rest length, so gravity alone acts. A drop of 0.2 in 0.1
    // seconds is a strength of 2 times dt; multiplying by dt squared would give 0.02.
    for (int i = 0; i < 3; ++i) ExpectNear(r.rope.GetPosition(i), Vector3{static_cast<float>(i), 5.0f - 0.2f, 0.0f});
}

TEST(Rope, OnePassOvershootsAStretchedJointBySixtyPercentOfItsError) {
    Rope r;
    r.rope.gravityStrength = 0.0f;
    r.rope._currentNodePositions = {{0, 0, 0}, {2, 0, 0}};
    r.rope._joints = {{0, 1, 1.0f}};
    r.rope.Create();
    r.rope.ConstraintPass();
    // The joint is 2 long and should be 1, an error of 1. Each node moves 0.8 towards the other,
    // 1.6 together, leaving a length of 0.4, which is 0.6 past the target.
    ExpectNear(r.rope.GetPosition(0), {0.8f, 0, 0});
    ExpectNear(r.rope.GetPosition(1), {1.2f, 0, 0});
}

TEST(Rope, ANodeBelowTheCollisionPlaneComesHalfwayBackPerStep) {
    Rope r;
    auto& pin = r.host.CreateObject("Pin");
    pin.LocalPosition({0, 3, 0});
    r.rope.gravityStrength = 0.0f;
    r.rope._collision = true;
    // The plane's normal is the pin's up: forward turned by -90 degrees about x.
    r.rope._planeRotation = Platform::Quaternion::AngleAxis(-90.0f, Vector3::Right());
    ExpectNear(r.rope._planeRotation * Vector3::Forward(), Vector3::Up());
    // This position is an offset from the pin: 3 + (-3) puts the plane at y = 0. The second node
    // at y = -1 is 1 below it, and half of that distance brings it to -0.5.
    r.rope._planePosition = {0, -3, 0};
    r.rope._currentNodePositions = {{0, 3, 0}, {5, -1, 0}};
    r.rope._anchors.push_back({0, pin.GetRef()});
    r.rope.Create();
    r.rope.Integrate(0.1f);
    ExpectNear(r.rope.GetPosition(1), {5, -0.5f, 0});
}

TEST(Rope, CollisionWithoutAnAnchorIsOneErrorAndThenOff) {
    Platform::LogCapture log;
    Rope r;
    r.rope._collision = true;
    r.rope._currentNodePositions = {{0, -1, 0}};
    r.rope.Step(0.5f);
    r.rope.Step(0.5f);
    std::size_t errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == Platform::ELogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1u);
    EXPECT_FALSE(r.rope._collision);
    // The first step falls 2 * 0.5 = 1, from -1 to -2. Ending below -2 shows that the rope went on
    // falling in the second step instead of stopping at the error.
    EXPECT_LT(r.rope.GetPosition(0).y, -2.0f);
}

TEST(Rope, AnchorsPinTheirNodesAndJointsEndThePass) {
    Rope r;
    auto& pin = r.host.CreateObject("Pin");
    pin.LocalPosition({0, 10, 0});
    r.rope.gravityStrength = 0.0f;
    r.rope._currentNodePositions = {{0, 0, 0}, {0, -1, 0}};
    r.rope._joints = {{0, 1, 1.0f}};
    r.rope._anchors.push_back({0, pin.GetRef()});
    // A single iteration exposes the order of the work. Were the anchor applied after the joint,
    // node 0 would end at exactly 10 and the check below would fail.
    r.rope._iterations = 1;
    r.rope.Step(0.1f);
    // Pinned at (0, 10, 0), then the joint pulled it down towards the far node.
    EXPECT_LT(r.rope.GetPosition(0).y, 10.0f);
    r.rope._iterations = 60;
    r.rope.Step(0.1f);
    EXPECT_NEAR((r.rope.GetPosition(0) - r.rope.GetPosition(1)).Magnitude(), 1.0f, 0.05f);
}

TEST(Rope, CoincidentNodesAreLeftForThePassAndStayFinite) {
    Rope r;
    r.rope._currentNodePositions = {{1, 1, 1}, {1, 1, 1}};
    // The joint wants 0.5 between nodes that are 0 apart. Such a pair has no direction to push
    // along, and dividing the zero vector by its length would give NaN, which would then stay in
    // the positions.
    r.rope._joints = {{0, 1, 0.5f}};
    for (int frame = 0; frame < 3; ++frame) r.rope.Step(0.02f);
    for (int i = 0; i < 2; ++i) {
        const Vector3& p = r.rope.GetPosition(i);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST(Rope, NodeIndicesOutsideTheRopeAreRefusedNamingObjectAndIndex) {
    struct Case {
        std::string name;
        std::function<void(VerletPolygonBehaviour&)> spoil;
    };
    const std::vector<Case> cases = {
        {"joint",
         [](VerletPolygonBehaviour& rope) {
             // Two nodes have the indices 0 and 1, so 2 is the first one past the end.
             rope._joints = {{0, 2, 1.0f}};
         }},
        {"negative joint",
         [](VerletPolygonBehaviour& rope) {
             rope._joints = {{-1, 0, 1.0f}};
         }},
        {"anchor",
         [](VerletPolygonBehaviour& rope) {
             rope._anchors.push_back({2, {}});
         }},
        {"force",
         [](VerletPolygonBehaviour& rope) {
             rope._forces = {{7, {1, 0, 0}}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rope r;
        r.rope._currentNodePositions = {{0, 0, 0}, {1, 0, 0}};
        c.spoil(r.rope);
        try {
            r.rope.Step(0.1f);
            ADD_FAILURE() << "not refused";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(error.Message().find("Rope"), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find("node"), std::string::npos) << error.Message();
        }
        // Refused once: later frames leave it still instead of reading past its nodes.
        EXPECT_NO_THROW(r.rope.Step(0.1f));
        // Gravity keeps its default here, so a completed step would have lowered y. Node 1 at its
        // start shows that neither the refused step nor the later one moved it.
        ExpectNear(r.rope.GetPosition(1), {1, 0, 0});
    }
}

TEST(Rope, HangingObjectsRefuseNodesTheirRopeLacksAndFollowTheirNodes) {
    Rope r;
    r.rope._currentNodePositions = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {-2, 0, 2}};
    r.rope.Create();
    auto& lamp = r.host.CreateObject("Lamp");
    auto& look = lamp.AddBehaviour<Zelk::Verlet::VerletLookAtBehaviour>();
    look._target = r.object.GetBehaviourRefTo(r.rope);
    look._a = 0;
    // The rope has nodes 0 to 3, so 4 is one too far. The message must name the lamp, which holds
    // the bad index, and not the rope.
    look._b = 4;
    try {
        look.LateUpdate();
        ADD_FAILURE() << "not refused";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("Lamp"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("4"), std::string::npos) << error.Message();
    }

    auto& sign = r.host.CreateObject("Sign");
    auto& pyramid = sign.AddBehaviour<Zelk::Verlet::VerletPyramidBehaviour>();
    pyramid._target = look._target;
    // The hinge node gives the sign its position. The other three average to (0, 0, 2), because
    // the x values 2 and -2 of nodes 2 and 3 cancel out.
    pyramid._hinge = 0;
    pyramid._forward = 1;
    pyramid._a = 2;
    pyramid._b = 3;
    pyramid.LateUpdate();
    const auto pose = Platform::Engine::PoseOf(sign);
    ExpectNear(pose.position, {0, 0, 0});
    // The centroid of nodes 1, 2 and 3 is straight ahead (+z).
    ExpectNear(pose.rotation * Vector3::Forward(), {0, 0, 1});
}

TEST(Water, FlowSlidesTheMainTextureByTimeTimesMultiplier) {
    Platform::Engine::SceneHost host;
    auto& object = host.CreateObject("River");
    auto& flow = object.AddBehaviour<Ecs::Structures::WaterFlowBehaviour>();
    flow._material = std::make_shared<Platform::Render::Material>("Water");
    flow._multiplier = 0.5f;
    // Four updates of 1 second at 0.5 add up to 2.0, along x alone. These values are exact in
    // binary, so EXPECT_EQ needs no tolerance.
    for (int i = 0; i < 4; ++i) flow.Update(1.0f);
    EXPECT_EQ(flow._material->GetTextureOffset("_MainTex"), (Platform::Vector2{2.0f, 0.0f}));
}

// Two pools of one material, each with its water: the material's five textures move by speed times
// the game time since start, on every frame the loop runs, and stand still while the game is paused.
TEST(Water, AnimateMovesTheSharedMaterialsTexturesByGameTime) {
    // A frame lasts 0.5 seconds: 4 frames give 2.0, 3 frames at time scale 0 add nothing, and 2
    // more give 3.0.
    Support::Engine::HeadlessEngine engine(0.5);
    auto material = std::make_shared<Platform::Render::Material>("Lake");
    std::vector<Ecs::Structures::WaterAnimate*> waters;
    // Both waters write to the one material. The offsets still match a single water because they
    // are computed from elapsed time; if each water added its own step, the textures would move
    // twice as fast.
    for (const char* name : {"Pool", "Pond"}) {
        auto& object = engine.host.CreateObject(name);
        object.AddBehaviour<Platform::Render::MeshRenderer>().SharedMaterial(material);
        auto& water = object.AddBehaviour<Ecs::Structures::WaterAnimate>(&engine.time, &engine.loop);
        water.Texture1Speed = {1.0f, 0.0f};
        water.Texture2Speed = {0.0f, 2.0f};
        water.BumpMap1Speed = {-1.0f, 1.0f};
        water.BumpMap2Speed = {0.5f, 0.25f};
        water.Distort1Speed = {3.0f, -3.0f};
        waters.push_back(&water);
    }
    const auto expectAt = [&](float t) {
        EXPECT_EQ(material->GetTextureOffset("_Texture1"), (Platform::Vector2{1.0f * t, 0.0f}));
        EXPECT_EQ(material->GetTextureOffset("_Texture2"), (Platform::Vector2{0.0f, 2.0f * t}));
        EXPECT_EQ(material->GetTextureOffset("_BumpMap1"), (Platform::Vector2{-1.0f * t, 1.0f * t}));
        EXPECT_EQ(material->GetTextureOffset("_BumpMap2"), (Platform::Vector2{0.5f * t, 0.25f * t}));
        EXPECT_EQ(material->GetTextureOffset("_DistortionMap"), (Platform::Vector2{3.0f * t, -3.0f * t}));
    };
    engine.loop.RunFrames(4);
    EXPECT_TRUE(waters[0]->WaterActive);
    expectAt(2.0f);
    engine.time.TimeScale(0.0f);
    engine.loop.RunFrames(3);
    expectAt(2.0f);
    engine.time.TimeScale(1.0f);
    engine.loop.RunFrames(2);
    expectAt(3.0f);
}

// Water switched off keeps the material where it was; water without a renderer moves nothing.
TEST(Water, AnimateStoppedOrWithoutARendererLeavesTheMaterial) {
    Support::Engine::HeadlessEngine engine(0.5);
    auto material = std::make_shared<Platform::Render::Material>("Lake");
    auto& pool = engine.host.CreateObject("Pool");
    pool.AddBehaviour<Platform::Render::MeshRenderer>().SharedMaterial(material);
    auto& water = pool.AddBehaviour<Ecs::Structures::WaterAnimate>(&engine.time, &engine.loop);
    water.Texture1Speed = {1.0f, 0.0f};
    engine.loop.RunFrames(2);
    EXPECT_EQ(material->GetTextureOffset("_Texture1"), (Platform::Vector2{1.0f, 0.0f}));
    water.WaterActive = false;
    engine.loop.RunFrames(2);
    EXPECT_EQ(material->GetTextureOffset("_Texture1"), (Platform::Vector2{1.0f, 0.0f}));

    auto& dry = engine.host.CreateObject("Dry").AddBehaviour<Ecs::Structures::WaterAnimate>(&engine.time, &engine.loop);
    dry.Texture1Speed = {5.0f, 5.0f};
    EXPECT_NO_THROW(engine.loop.RunFrames(2));
    EXPECT_TRUE(dry.WaterActive);
    // Time counts from the engine's start, not from when this water was added: 2 + 2 + 2 frames of
    // 0.5 make 3.0 seconds, so 5 * 3 = 15. Counted from its creation it would be 5.
    EXPECT_EQ(dry.Texture1Offset(), (Platform::Vector2{5.0f * 3.0f, 5.0f * 3.0f}));
    EXPECT_EQ(material->GetTextureOffset("_Texture1"), (Platform::Vector2{1.0f, 0.0f}));
}

} // namespace RopeAndWaterTest
