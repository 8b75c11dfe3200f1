// The camera model: projection, the visibility rule, ground points, the pan with its glide and
// the twist.

#include "camera/CameraModel.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include "ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Behaviours::CameraModel;
using SceneCamera = Platform::Cameras::Camera;
using Platform::Vector2;
using Platform::Vector3;

using CameraTests::ExpectNear;

// Delta matters to the twist alone; the pan tests leave it at zero and the camera still moves,
// because a pan works from positions.
Ui::Hud::TouchEvent TouchAt(Vector2 position, Vector2 delta = {}) {
    Ui::Hud::TouchEvent touch;
    touch.Position = position;
    touch.Delta = delta;
    return touch;
}

// A square 1000-pixel view with a 90-degree field (unless wider): one unit of depth spans half the view.
SceneCamera& MakeCamera(Platform::Engine::SceneHost& host, const Vector3& position,
                        const Platform::Quaternion& rotation, int width = 1000) {
    Platform::Engine::SceneObject& object = host.CreateObject("Camera");
    object.LocalPosition(position);
    object.LocalRotation(rotation);
    auto& camera = object.AddBehaviour<SceneCamera>();
    camera.FieldOfView = 90.0f;
    camera.PixelWidth = width;
    camera.PixelHeight = 1000;
    // The model is never handed a camera. It finds the one marked as main in its host, so without
    // this mark it would find none.
    camera.IsMain = true;
    return camera;
}

// The model is built before any camera exists, and each test then adds the one it needs. This
// works because the model looks for the main camera when it is used, not when it is built.
class CameraModelTest : public ::testing::Test {
protected:
    CameraModelTest() { host.AddScene("Gameplay"); }

    SceneCamera& AddCamera(const Vector3& position, const Platform::Quaternion& rotation, int width = 1000) {
        return MakeCamera(host, position, rotation, width);
    }

    // Ten units above the ground, looking straight down; screen up is world forward.
    SceneCamera& AddTopDownCamera() {
        return AddCamera({0.0f, 10.0f, 0.0f}, Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
    }

    // Looks the camera up anew on each call and uses the result unchecked, so a test must have
    // added an active main camera first.
    Vector3 CameraPosition() { return Platform::Engine::PoseOf(SceneCamera::Main(host)->Owner()).position; }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    CameraModel model{{host, time, input}};
};

// With this field of view the viewport x is 0.5 + x / (2 * depth * aspect), and y is the same
// without the aspect. A point 10 to the right at depth 10 lands at 1.0 in the square view, but at
// 0.5 + 10 / 40 = 0.75 in the one twice as wide. The z returned is the signed depth along the
// view, so a point behind the camera has -10.
TEST_F(CameraModelTest, ProjectsWorldPointsToTheViewport) {
    struct Case {
        const char* label;
        Vector3 cameraPosition;
        Platform::Quaternion cameraRotation;
        int width;
        Vector3 world;
        Vector3 viewport;
    };
    const Platform::Quaternion none = Platform::Quaternion::Identity();
    const Platform::Quaternion down = Platform::Quaternion::AngleAxis(90.0f, Vector3::Right());
    const Case cases[] = {
        {"straight ahead", {}, none, 1000, {0.0f, 0.0f, 10.0f}, {0.5f, 0.5f, 10.0f}},
        {"right edge", {}, none, 1000, {10.0f, 0.0f, 10.0f}, {1.0f, 0.5f, 10.0f}},
        {"upper left", {}, none, 1000, {-5.0f, 5.0f, 10.0f}, {0.25f, 0.75f, 10.0f}},
        {"wide view", {}, none, 2000, {10.0f, 0.0f, 10.0f}, {0.75f, 0.5f, 10.0f}},
        {"behind", {}, none, 1000, {0.0f, 0.0f, -10.0f}, {0.5f, 0.5f, -10.0f}},
        {"from above", {0.0f, 10.0f, 0.0f}, down, 1000, {5.0f, 0.0f, 5.0f}, {0.75f, 0.75f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a host and a model of its own, so the main camera found is this case's
        // and not one left by an earlier case.
        Platform::Engine::SceneHost local;
        local.AddScene("Gameplay");
        MakeCamera(local, c.cameraPosition, c.cameraRotation, c.width);
        CameraModel localModel({local, time, input});
        ExpectNear(localModel.ToScreen(c.world), c.viewport);
    }
}

// The rule is -0.1 < x < 1.1 and the same for y, with the limits themselves outside. It works on a
// finished viewport point and needs no scene. As depth is not looked at, a point behind the camera
// can count as visible.
TEST(CameraVisibilityTest, APointIsVisibleStrictlyInsideATenthBeyondTheView) {
    struct Case {
        Vector3 viewport;
        bool visible;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 10.0f}, true},   {{1.05f, 0.5f, 10.0f}, true}, {{1.1f, 0.5f, 10.0f}, false},
        {{-0.1f, 0.5f, 10.0f}, false}, {{-0.09f, 0.5f, 1.0f}, true}, {{0.5f, 1.1f, 10.0f}, false},
        {{0.5f, -0.1f, 10.0f}, false}, {{0.5f, 1.09f, 1.0f}, true},  {{0.5f, 0.5f, -10.0f}, true}, // depth ignored
        {{1.2f, 1.2f, 10.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z);
        EXPECT_EQ(CameraModel::IsVisible(c.viewport), c.visible);
    }
}

// At depth 10 the view reaches 10 units to each side, so 10.5 gives 0.5 + 10.5 / 20 = 1.025, which
// is off the screen but inside the margin. 13 units give 1.15 to the right and -0.15 downwards,
// both beyond it.
TEST_F(CameraModelTest, VisibilityOfWorldPointsFollowsTheRule) {
    AddCamera({}, Platform::Quaternion::Identity());
    const auto inside = model.GetScreenPositionAndVisibility({10.5f, 0.0f, 10.0f}); // x 1.025
    EXPECT_TRUE(inside.IsVisible);
    EXPECT_NEAR(inside.Position.x, 1.025f, 1e-5f);
    EXPECT_FALSE(model.GetScreenPositionAndVisibility({13.0f, 0.0f, 10.0f}).IsVisible); // x 1.15
    EXPECT_FALSE(model.GetScreenPositionAndVisibility({0.0f, -13.0f, 10.0f}).IsVisible);
}

// From ten units up, half the view covers ten units of ground, so 250 pixels from the centre are 5
// units. A higher plane is nearer and shows less: at height 5 the corner pixel is only 5 units
// away on each axis. A plane at height 20 is behind the camera, and the result is plain zero,
// whose y is not the height asked for.
TEST_F(CameraModelTest, FindsWherePixelsMeetTheGround) {
    AddTopDownCamera();
    struct Case {
        Vector2 screen;
        float height;
        Vector3 world;
    };
    const Case cases[] = {
        {{500.0f, 500.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},
        {{750.0f, 500.0f}, 0.0f, {5.0f, 0.0f, 0.0f}},
        {{500.0f, 1000.0f}, 0.0f, {0.0f, 0.0f, 10.0f}},
        {{500.0f, 500.0f}, 2.0f, {0.0f, 2.0f, 0.0f}},
        {{0.0f, 0.0f}, 5.0f, {-5.0f, 5.0f, -5.0f}},
        {{500.0f, 500.0f}, 20.0f, {0.0f, 0.0f, 0.0f}}, // the plane lies behind the camera
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y << " at " << c.height);
        ExpectNear(model.ToWorld(c.screen, c.height), c.world);
    }
    // The ray does not start at the camera itself but 0.3 units along its view, hence 9.7 and not
    // 10.
    const auto ray = model.RayToWorld({500.0f, 500.0f});
    ExpectNear(ray.Origin, {0.0f, 9.7f, 0.0f});
    ExpectNear(ray.Direction, {0.0f, -1.0f, 0.0f});
}

// One ray points away from the ground and the other runs parallel to it. Both give the zero
// vector, so a caller cannot tell a miss from a real hit at the origin.
TEST_F(CameraModelTest, ARayThatNeverMeetsTheGroundGivesZero) {
    struct Case {
        const char* label;
        Platform::Quaternion rotation;
    };
    const Case cases[] = {
        {"upward from above", Platform::Quaternion::AngleAxis(-90.0f, Vector3::Right())},
        {"along the ground", Platform::Quaternion::Identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Platform::Engine::SceneHost local;
        local.AddScene("Gameplay");
        auto& object = local.CreateObject("Camera");
        object.LocalPosition({0.0f, 10.0f, 0.0f});
        object.LocalRotation(c.rotation);
        object.AddBehaviour<SceneCamera>().IsMain = true;
        CameraModel localModel({local, time, input});
        // Compared exactly, because zero here is a fixed fallback and not the outcome of a
        // calculation.
        EXPECT_EQ(localModel.ToWorld({960.0f, 540.0f}), Vector3::Zero());
    }
}

// The camera looks 50 degrees down and its field reaches 45 degrees above that, so even the top
// edge points below the horizon and each pixel here has a ground point.
TEST_F(CameraModelTest, GroundPointsProjectBackToTheirPixel) {
    AddCamera({3.0f, 12.0f, -8.0f}, Platform::Quaternion::AngleAxis(50.0f, Vector3::Right()));
    for (const Vector2 pixel : {Vector2{500.0f, 500.0f}, Vector2{120.0f, 860.0f}, Vector2{999.0f, 1.0f}}) {
        const Vector3 viewport = model.ToScreen(model.ToWorld(pixel));
        // The view is 1000 pixels on both sides, which turns a viewport fraction back into pixels.
        // The tolerance is a hundredth of a pixel.
        EXPECT_NEAR(viewport.x * 1000.0f, pixel.x, 1e-2f);
        EXPECT_NEAR(viewport.y * 1000.0f, pixel.y, 1e-2f);
    }
}

TEST_F(CameraModelTest, TheCamerasRaysMeetTheGroundWhereToWorldSays) {
    // Ten units up, tilted 45 degrees down: the centre looks 10 units ahead, the bottom edge straight down.
    SceneCamera& camera = AddCamera({0.0f, 10.0f, 0.0f}, Platform::Quaternion::AngleAxis(45.0f, Vector3::Right()));
    struct Case {
        Vector2 screen;
        Vector3 ground;
    };
    // The ray through a bottom corner goes one part sideways for every sqrt(2) parts down, so it
    // lands 10 / sqrt(2), about 7.07 units, to the side after falling 10. The cases keep away from
    // the top edge, where this tilt looks along the horizon and meets no ground.
    const float corner = 10.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{500.0f, 500.0f}, {0.0f, 0.0f, 10.0f}},
        {{500.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{1000.0f, 0.0f}, {corner, 0.0f, 0.0f}},
        {{0.0f, 0.0f}, {-corner, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
        const Platform::Ray ray = camera.ScreenPointToRay(c.screen);
        // A ray that does not point down would make the next line divide by zero or take a point
        // behind the origin, so the test stops here.
        ASSERT_LT(ray.Direction.y, 0.0f);
        ExpectNear(ray.GetPoint(-ray.Origin.y / ray.Direction.y), c.ground);
        ExpectNear(model.ToWorld(c.screen), c.ground);
    }
}

// The result is measured in canvas units from the canvas's pivot, with z at 0. The centre of the
// view is therefore the zero point of a canvas whose pivot is in the middle.
TEST_F(CameraModelTest, MapsWorldPointsIntoACanvas) {
    AddCamera({}, Platform::Quaternion::Identity());
    input.SetScreenSize(1000, 1000);
    auto& root = host.CreateObject("Canvas");
    auto& canvas = root.AddBehaviour<Platform::Ui::Canvas>();
    canvas.Refresh(input);
    ExpectNear(model.ToUi({0.0f, 0.0f, 10.0f}, canvas), {0.0f, 0.0f, 0.0f});
    // At scale 2 the 1000 pixels are 500 canvas units. The right edge of the view, at 1.0, then
    // lies 500 - 250 = 250 units from the centre.
    canvas.ScaleFactor(2.0f);
    canvas.Refresh(input);
    ExpectNear(model.ToUi({10.0f, 0.0f, 10.0f}, canvas), {250.0f, 0.0f, 0.0f});
    // A nested canvas over the whole screen with its pivot at the bottom-left corner.
    auto& corner = root.CreateChild("Corner");
    auto& rect = corner.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 0.0f});
    rect.Pivot({0.0f, 0.0f});
    auto& nested = corner.AddBehaviour<Platform::Ui::Canvas>();
    // The viewport point is (0.25, 0.75), and 500 units a side make it (125, 375). Nothing is
    // subtracted this time, as the pivot is the corner from which the viewport is counted.
    ExpectNear(model.ToUi({-5.0f, 5.0f, 10.0f}, nested), {125.0f, 375.0f, 0.0f});
}

// The camera moves against the finger. 100 pixels right and 200 up are 2 and 4 units on the
// ground, so it goes to x -2 and z -4, and the point first grabbed is again under the finger.
// While the drag lasts there is no glide.
TEST_F(CameraModelTest, ADragKeepsTheGrabbedGroundPointUnderTheFinger) {
    AddTopDownCamera();
    model.BeginDrag(TouchAt({500.0f, 500.0f}));
    model.Drag(TouchAt({600.0f, 700.0f}));
    ExpectNear(CameraPosition(), {-2.0f, 10.0f, -4.0f});
    ExpectNear(model.ToWorld({600.0f, 700.0f}), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(model.IsGliding());
}

TEST_F(CameraModelTest, AfterADragTheCameraGlidesOnAtTwiceTheMeanOfTheLastTwoSteps) {
    AddTopDownCamera();
    model.BeginDrag(TouchAt({500.0f, 500.0f}));
    model.Drag(TouchAt({515.0f, 500.0f})); // a step of 0.3
    model.Drag(TouchAt({540.0f, 500.0f})); // a step of 0.5
    ExpectNear(CameraPosition(), {-0.8f, 10.0f, 0.0f});
    model.EndDrag(TouchAt({540.0f, 500.0f}));
    ASSERT_TRUE(model.IsGliding());
    // The steps of 0.3 and 0.5 have a mean of 0.4, and twice that is 0.8. The sign is that of the
    // camera's movement, not of the finger's.
    ExpectNear(model.Velocity(), {-0.8f, 0.0f, 0.0f});

    // With a frame of one second the camera moves by the velocity itself, from -0.8 to -1.6. The
    // speed is reduced after the move, to 0.8 * 0.96 = 0.768.
    time.BeginFrame(1.0);
    model.Refresh();
    ExpectNear(CameraPosition(), {-1.6f, 10.0f, 0.0f});
    ExpectNear(model.Velocity(), {-0.768f, 0.0f, 0.0f});

    std::vector<float> speeds{model.Velocity().Magnitude()};
    // The glide takes roughly a hundred steps to fade; the limit keeps a glide that never ends
    // from hanging the test.
    while (model.IsGliding() && speeds.size() < 1000) {
        model.Refresh();
        speeds.push_back(model.Velocity().Magnitude());
    }
    ASSERT_FALSE(model.IsGliding());
    // Slows by 4 % a step while above 0.01, and ends on the first step at or below it.
    const float last = speeds.back();
    // The lines below index back three places from the end, and with fewer entries that unsigned
    // subtraction would wrap round.
    ASSERT_GE(speeds.size(), 3u);
    EXPECT_LE(last, 0.01f);
    EXPECT_EQ(speeds[speeds.size() - 2], last); // the ending step no longer slows it
    EXPECT_GT(speeds[speeds.size() - 3], 0.01f);
    EXPECT_NEAR(speeds[speeds.size() - 3] * 0.96f, last, 1e-6f);

    // A new drag stops a glide, and a second end starts from no speed.
    model.BeginDrag(TouchAt({500.0f, 500.0f}));
    model.EndDrag(TouchAt({500.0f, 500.0f}));
    // No drag step came between this beginning and end, so a speed other than zero could only be
    // left over from the earlier drag.
    ExpectNear(model.Velocity(), {0.0f, 0.0f, 0.0f});
}

// Stopping has to do two things: halt the movement at once, and forget the steps from which the
// next glide would take its speed.
TEST_F(CameraModelTest, AStopEndsTheGlideWhereTheCameraIs) {
    AddTopDownCamera();
    model.BeginDrag(TouchAt({500.0f, 500.0f}));
    model.Drag(TouchAt({540.0f, 500.0f}));
    model.EndDrag(TouchAt({540.0f, 500.0f}));
    ASSERT_TRUE(model.IsGliding());
    const Platform::Vector3 stopped = CameraPosition();
    model.Stop();
    EXPECT_FALSE(model.IsGliding());
    time.BeginFrame(1.0);
    // A glide still running would move the camera in this one-second frame.
    model.Refresh();
    ExpectNear(CameraPosition(), stopped);
    // The next drag's glide starts from no speed.
    model.BeginDrag(TouchAt({500.0f, 500.0f}));
    model.EndDrag(TouchAt({500.0f, 500.0f}));
    ExpectNear(model.Velocity(), {0.0f, 0.0f, 0.0f});
}

// The anchor is the ground point under pixel (500, 500), straight below the camera, so a turn
// about it changes the camera's rotation but not its position.
TEST_F(CameraModelTest, AShiftDragTwistsAboutTheControlAnchor) {
    AddTopDownCamera();
    input.SetKey(Behaviours::EKeyCode::LeftControl, true);
    model.PutAnchor(TouchAt({500.0f, 500.0f}));
    input.SetKey(Behaviours::EKeyCode::LeftShift, true);

    model.Drag(TouchAt({750.0f, 500.0f}, {0.0f, 0.0f})); // the second anchor did not move
    auto& camera = SceneCamera::Main(host)->Owner();
    ExpectNear(camera.LocalRotation() * Vector3::Right(), Vector3::Right());

    // The earlier finger position is the current one minus the delta, here (750, 250). On the
    // ground the finger went from (5, -5) to (5, 0) in x and z, which is 45 degrees round the
    // anchor. The camera turns the opposite way, so the ground follows the finger.
    model.Drag(TouchAt({750.0f, 500.0f}, {0.0f, 250.0f})); // swept 45 degrees round the anchor
    ExpectNear(CameraPosition(), {0.0f, 10.0f, 0.0f});
    ExpectNear(camera.LocalRotation() * Vector3::Right(), {0.70710678f, 0.0f, -0.70710678f});
}

// Had the anchor been taken without control, it would lie right under the finger. Instead the
// twist goes about the ground point at (-10, -10) in x and z, turning by about 15 degrees and
// carrying the camera nearly 4 units away. The check asks only for a clear move.
TEST_F(CameraModelTest, AnAnchorIsPutOnlyWhileControlIsHeld) {
    AddTopDownCamera();
    model.PutAnchor(TouchAt({750.0f, 500.0f})); // ignored: the anchor stays at the screen's corner
    input.SetKey(Behaviours::EKeyCode::LeftShift, true);
    model.Drag(TouchAt({750.0f, 500.0f}, {0.0f, 250.0f}));
    // Turned about the ground point under pixel (0, 0), so the camera left its place.
    EXPECT_GT((CameraPosition() - Vector3{0.0f, 10.0f, 0.0f}).SqrMagnitude(), 1.0f);
}

// Using the model without a camera throws, but the failure is not remembered: the same model works
// once a camera is added.
TEST_F(CameraModelTest, TakesTheMainCameraAgainOnceItsCameraIsGone) {
    EXPECT_THROW(model.ToScreen({}), Platform::Exception);
    SceneCamera& first = AddCamera({}, Platform::Quaternion::Identity());
    ExpectNear(model.ToScreen({10.0f, 0.0f, 10.0f}), {1.0f, 0.5f, 10.0f});
    first.Owner().Destroy();
    // The second camera has a wider view, so 0.75 in place of 1.0 proves that the model has really
    // changed over to it.
    AddCamera({}, Platform::Quaternion::Identity(), 2000);
    ExpectNear(model.ToScreen({10.0f, 0.0f, 10.0f}), {0.75f, 0.5f, 10.0f});
}

// Being the main camera takes both the mark and an active owner: the first camera here lacks the
// second, the next one lacks the first. The search must also pass over those two to find the last.
TEST_F(CameraModelTest, AnInactiveOrUnmarkedCameraIsNotTheMainOne) {
    SceneCamera& hidden = AddCamera({}, Platform::Quaternion::Identity());
    hidden.Owner().SetActive(false);
    host.CreateObject("Other").AddBehaviour<SceneCamera>();
    EXPECT_EQ(SceneCamera::Main(host), nullptr);
    SceneCamera& shown = AddCamera({}, Platform::Quaternion::Identity());
    EXPECT_EQ(SceneCamera::Main(host), &shown);
}

} // namespace
