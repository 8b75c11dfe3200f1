// Immediate shapes and the retained shape list, read off the debug-drawing recorder.

#include "core/debug/Jizmo.h"
#include "core/debug/JizmoDrawer.h"
#include "core/debug/ScreenSpaceGizmoHelper.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Exception.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SceneHost.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace JizmoTest {

using Platform::Color;
using Platform::Vector3;
using Platform::Engine::DebugDrawRecorder;
using Platform::Engine::Gizmos;
using Zelk::Extensions::EJizmoPrimitive;
using Zelk::Extensions::Jizmo;
using Zelk::Extensions::JizmoDrawer;
using Zelk::Extensions::JizmoDrawerExtensions;

// The tolerance is absolute and applies per axis. These checks don't abort, so one bad point
// reports each wrong coordinate and the test continues.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The wrapper draws into the recorder, so the recorder is declared first and exists when the
// wrapper is built. Each test gets a new pair, and command indices start at 0.
class JizmoShapes : public ::testing::Test {
protected:
    DebugDrawRecorder draw;
    Gizmos gizmos{draw};
};

// Equal ends give no direction to hang a head on, so the shaft is recorded alone, as a line of no
// length, and its coordinates must stay finite.
TEST_F(JizmoShapes, AnArrowWithoutLengthIsOnlyItsLine) {
    Jizmo::Arrow(gizmos, {1, 2, 3}, {1, 2, 3});
    ASSERT_EQ(draw.Commands().size(), 1u);
    ExpectNear(draw.Commands()[0].a, {1, 2, 3});
    ExpectNear(draw.Commands()[0].b, {1, 2, 3});
}

TEST_F(JizmoShapes, AUnitArrowHasItsHeadPointingBack) {
    Jizmo::Arrow(gizmos, {0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(draw.Commands().size(), 3u);
    // The factor 0.017453292 turns degrees into radians. A head line is 0.2 long and 20 degrees
    // off the shaft, so it ends about 0.068 to the side and 0.188 behind the tip, at z = 0.812.
    const float side = 0.2f * std::sin(20.0f * 0.017453292f);
    const float back = 0.2f * std::cos(20.0f * 0.017453292f);
    // The two head lines leave the tip backwards, one to each side.
    ExpectNear(draw.Commands()[1].a, {0, 0, 1});
    ExpectNear(draw.Commands()[1].b, {-side, 0, 1 - back});
    ExpectNear(draw.Commands()[2].b, {side, 0, 1 - back});
}

TEST_F(JizmoShapes, ACircleWhoseEndIsBelowItsStartGoesTheLongWayRound) {
    Jizmo::Circle(gizmos, {0, 0, 0}, 1.0f, 1.0f, 0.0f);
    const auto& lines = draw.Commands();
    ASSERT_EQ(lines.size(), 41u);
    // The first line has no length; the first point is at 1 - 2pi, the last at 0.
    ExpectNear(lines[0].a, lines[0].b);
    // The arc starts at 1 - 2pi, but a full turn doesn't change sine or cosine, so the expected
    // point can be written with the angle 1.
    ExpectNear(lines[0].a, {std::cos(1.0f), 0, std::sin(1.0f)});
    ExpectNear(lines[40].b, {1, 0, 0});
    // About 302 degrees: each of the 40 steps turns (2pi - 1) / 40.
    const float step = (6.2831855f - 1.0f) / 40.0f;
    ExpectNear(lines[1].b, {std::cos(1.0f - 6.2831855f + step), 0, std::sin(1.0f - 6.2831855f + step)});
}

// With zero steps the line at the start point is still recorded. Radius 2 at angle 0 puts it at x
// = 2, and the end angle has no influence.
TEST_F(JizmoShapes, ACircleWithoutStepsDrawsItsStartOnly) {
    Jizmo::Circle(gizmos, {0, 0, 0}, 2.0f, 0.0f, 1.0f, 0);
    ASSERT_EQ(draw.Commands().size(), 1u);
    ExpectNear(draw.Commands()[0].b, {2, 0, 0});
}

TEST_F(JizmoShapes, PointsGoThroughTheMatrixAndTheColourStays) {
    Platform::Matrix4x4 moved = Platform::Matrix4x4::Identity();
    // Indices are row, then column, so (0, 3) is the x translation. The recorder receives points
    // already transformed: x = 1 arrives as 11.
    moved(0, 3) = 10.0f;
    gizmos.matrix(moved);
    gizmos.color({1, 0, 0, 1});
    gizmos.DrawLine({0, 0, 0}, {1, 0, 0});
    ExpectNear(draw.Commands()[0].a, {10, 0, 0});
    ExpectNear(draw.Commands()[0].b, {11, 0, 0});
    EXPECT_EQ(draw.Commands()[0].color, (Color{1, 0, 0, 1}));
}

class JizmoDrawerTest : public ::testing::Test {
protected:
    CoreTests::ManualTime time;
    DebugDrawRecorder draw;
    Gizmos gizmos{draw};
    // The drawer takes its timestamps from this clock, which is why tests set the time before
    // recording an instruction and again before drawing.
    JizmoDrawer drawer{time};

    // Records a line stamped with the given time. Its x serves as a label, so a test can tell
    // which instructions survived a draw.
    void LineAt(float stamp, float x) {
        time.SetRealtimeSinceStartup(stamp);
        JizmoDrawerExtensions::Line(drawer, {x, 0, 0}, {x, 1, 0});
    }
};

TEST_F(JizmoDrawerTest, RecordingFillsTheTable) {
    time.SetRealtimeSinceStartup(3.5);
    const Color red{1, 0, 0, 1};
    const auto arc = JizmoDrawerExtensions::Arc(drawer, {1, 0, 0}, 2.0f, 0.0f, 90.0f);
    const auto cube = JizmoDrawerExtensions::WireCube(drawer, {0, 0, 0}, 0.5f, red);
    const auto label = JizmoDrawerExtensions::Label(drawer, {0, 1, 0}, "hit");
    ASSERT_EQ(drawer.Instructions.size(), 3u);
    EXPECT_EQ(arc->Type, EJizmoPrimitive::Arc);
    // An arc packs radius, start angle and end angle into B. The angles are given in degrees but
    // stored in radians, so 90 becomes 1.5707963.
    ExpectNear(arc->B, {2.0f, 0.0f, 1.5707963f});
    EXPECT_EQ(arc->Color, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(arc->Timestamp, 3.5f);
    ExpectNear(cube->B, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(cube->Color, red);
    EXPECT_EQ(label->Text, "hit");
    ExpectNear(label->B, {0, 0, 0});
}

// The arc lies in the xz plane and turns from +x towards +z. It has the same 41 lines as a circle
// of 40 steps, the first without length.
TEST_F(JizmoDrawerTest, AQuarterArcEndsOnPlusZ) {
    JizmoDrawerExtensions::Arc(drawer, {0, 0, 0}, 1.0f, 0.0f, 90.0f);
    drawer.Draw(gizmos);
    ASSERT_EQ(draw.Commands().size(), 41u);
    ExpectNear(draw.Commands()[0].a, {1, 0, 0});
    ExpectNear(draw.Commands()[40].b, {0, 0, 1});
}

// At time 20 with a lifetime of 10, the ages are 10.1, 10.05, 10 and 5. An instruction goes when
// its age exceeds the lifetime, not when it equals it. Expired ones are removed before drawing, so
// they leave no command behind.
TEST_F(JizmoDrawerTest, ALifetimeDropsTheOlderAndKeepsTheExactlyOld) {
    LineAt(9.9f, 1);  // expired
    LineAt(9.95f, 2); // expired, right behind the first: must not be skipped
    LineAt(10.0f, 3); // exactly the lifetime old
    LineAt(15.0f, 4);
    time.SetRealtimeSinceStartup(20.0);
    drawer.Draw(gizmos, 10.0f);
    ASSERT_EQ(drawer.Instructions.size(), 2u);
    EXPECT_FLOAT_EQ(drawer.Instructions[0]->A.x, 3.0f);
    EXPECT_FLOAT_EQ(drawer.Instructions[1]->A.x, 4.0f);
    ASSERT_EQ(draw.Commands().size(), 2u);
    EXPECT_FLOAT_EQ(draw.Commands()[0].a.x, 3.0f);
}

TEST_F(JizmoDrawerTest, LabelsAreKeptAndExpireButDrawNothing) {
    time.SetRealtimeSinceStartup(1.0);
    JizmoDrawerExtensions::Label(drawer, {0, 0, 0}, "a");
    time.SetRealtimeSinceStartup(5.0);
    drawer.Draw(gizmos, 10.0f);
    EXPECT_EQ(drawer.Instructions.size(), 1u);
    EXPECT_TRUE(draw.Commands().empty());
    // The label is now 11 seconds old, past the lifetime of 10. At time 5 it was 4 seconds old and
    // stayed.
    time.SetRealtimeSinceStartup(12.0);
    drawer.Draw(gizmos, 10.0f);
    EXPECT_TRUE(drawer.Instructions.empty());
}

TEST_F(JizmoDrawerTest, DrawingWithoutLifetimeDropsNothingAndLeavesTheLastColour) {
    LineAt(0.0f, 1);
    JizmoDrawerExtensions::Sphere(drawer, {0, 0, 0}, 1.0f, {0, 1, 0, 1});
    time.SetRealtimeSinceStartup(1000.0);
    drawer.Draw(gizmos);
    EXPECT_EQ(drawer.Instructions.size(), 2u);
    EXPECT_EQ(gizmos.color(), (Color{0, 1, 0, 1}));
}

// Rect is a named kind, yet it throws just like a value outside the enumeration, instead of
// silently drawing nothing.
TEST_F(JizmoDrawerTest, ARectOrUnknownKindIsRefused) {
    for (const auto type : {EJizmoPrimitive::Rect, static_cast<EJizmoPrimitive>(42)}) {
        Zelk::Extensions::JizmoInstruction instruction;
        instruction.Type = type;
        EXPECT_THROW(JizmoDrawer::Draw(gizmos, instruction), Platform::Exception);
    }
}

class CameraMatrix : public ::testing::Test {
protected:
    Platform::Engine::SceneHost host;
    // The host owns the object and its brain, so it must be declared before this reference and the
    // helper that is built from it.
    Platform::Cameras::CameraBrain& brain = host.CreateObject("Main").AddBehaviour<Platform::Cameras::CameraBrain>();
    Zelk::Extensions::ScreenSpaceGizmoHelper helper{brain.Owner().GetBehaviourRef<Platform::Cameras::CameraBrain>()};

    void CameraAt(const Vector3& position) {
        Platform::Engine::SceneObject& object = host.CreateObject("Camera");
        object.LocalPosition(position);
        brain.Add(object.AddBehaviour<Platform::Cameras::VirtualCamera>());
        // A zero blend makes the next update take the new camera's pose at once. It has to be set
        // before that update runs.
        brain.DefaultBlend = 0.0f;
        brain.UpdateBrain(1, 0.02f);
    }
};

TEST_F(CameraMatrix, AllZeroUntilTheFirstUpdateAfterSubscribing) {
    CameraAt({1, 2, 3}); // before the helper listens
    // Asking for the matrix subscribes the helper, but past updates aren't replayed, so the result
    // is still all zero.
    EXPECT_EQ(helper.GetCameraMatrix(), Platform::Matrix4x4{});
    EXPECT_TRUE(helper.IsSubscribed());
    brain.UpdateBrain(2, 0.02f);
    const Platform::Matrix4x4 pinned = helper.GetCameraMatrix();
    // Five units in front of the camera, which looks along world +z here.
    ExpectNear(pinned.MultiplyPoint3x4({0, 0, 0}), {1, 2, 8});
    ExpectNear(pinned.MultiplyPoint3x4({1, 0, 0}), {2, 2, 8});
    EXPECT_EQ(pinned, helper.GetCameraMatrix(Vector3{0, 0, -5}));
    // The offset's x and y are added and its z is negated: 1 - 1.5 = -0.5, 2 - 0.5 = 1.5 and 3 + 5
    // = 8. A negative z therefore lies in front of the camera.
    ExpectNear(helper.GetCameraMatrix(Vector3{-1.5f, -0.5f, -5}).MultiplyPoint3x4({0, 0, 0}), {-0.5f, 1.5f, 8});
}

TEST_F(CameraMatrix, SubscribingTwiceOrUnsubscribingUnsubscribedIsRefused) {
    helper.SubscribeToCameraUpdate();
    EXPECT_THROW(helper.SubscribeToCameraUpdate(), Platform::Exception);
    helper.UnsubscribeToCameraUpdate();
    EXPECT_THROW(helper.UnsubscribeToCameraUpdate(), Platform::Exception);
    CameraAt({0, 0, 0});
    EXPECT_EQ(helper.GetCameraMatrix(Vector3{}), Platform::Matrix4x4{}) << "no update heard while unsubscribed";
}

} // namespace JizmoTest
