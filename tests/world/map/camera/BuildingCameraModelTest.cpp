// The building and map camera: the target it makes, the pinch that moves the zoom entity inside the
// map's range, the twist that turns only an unlocked camera, the pan clamped to the camera limit,
// the coasting that slows frame by frame, the glide, showing and hiding building mode's camera, and
// what is left once the model is disposed.

#include "world/map/camera/BuildingCameraModel.h"

#include "camera/CameraModel.h"
#include "creatures/views/GameBehaviours.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/MapConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Ecs::Building::Ui::BuildingCameraModel;
using Platform::Vector2;
using Platform::Vector3;
using Ui::Hud::TouchEvent;

TouchEvent Touch(int finger, Vector2 position, Vector2 delta = {}) {
    TouchEvent touch;
    touch.Finger = finger;
    touch.State = Ui::Hud::ETouchState::Drag;
    touch.Position = position;
    touch.Delta = delta;
    return touch;
}

struct BuildingCameraModelTest : ::testing::Test {
    BuildingCameraModelTest() {
        host.AddScene("MapWorld");
        game.InitializeEntityIndices();
        building.InitializeEntityIndices();
        // Ten units up, looking straight down with a 90-degree field over 1000 pixels: 0.02 units
        // of ground per pixel.
        Platform::Engine::SceneObject& lens = host.CreateObject("Main");
        lens.LocalPosition({0.0f, 10.0f, 0.0f});
        lens.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
        auto& main = lens.AddBehaviour<Platform::Cameras::Camera>();
        main.FieldOfView = 90.0f;
        main.PixelWidth = main.PixelHeight = 1000;
        main.IsMain = true;
        config.Zoom = {20, 60};
        config.ZoomSpeed = 0.05f;
        bounds().AddBuildingSettings(false, Platform::Vector2Int{0, 0},
                                     Ecs::Building::CameraLimit{{-5.0f, -5.0f}, {5.0f, 5.0f}});
        time.BeginFrame(0.1);
        model.Initialize();
        camera.isCamera(true);
        camera.AddPosition(Vector3{});
    }

    BuildingEntity& bounds() {
        if (_bounds == nullptr) _bounds = building.CreateEntity();
        return *_bounds;
    }

    GameEntity& Zoom(const Vector3& position, float radius) {
        GameEntity& zoom = *game.CreateEntity();
        zoom.AddName(BuildingCameraModel::Zoom);
        zoom.AddPosition(position);
        zoom.AddRadius(radius);
        return zoom;
    }

    GameEntity& Target() { return *::GetEntityWithName(game, BuildingCameraModel::Target); }

    // The camera entity's view with its building virtual camera.
    Platform::Cameras::VirtualCamera& View() {
        Platform::Engine::SceneObject& rig = host.CreateObject("CameraView");
        auto& view = rig.AddBehaviour<Ecs::Games::Behaviours::CameraViewBehaviour>();
        auto& virtualCamera = rig.CreateChild("Building").AddBehaviour<Platform::Cameras::VirtualCamera>();
        view.Building = virtualCamera.Owner().GetBehaviourRefTo(virtualCamera);
        camera.AddBehaviour(rig.GetBehaviourRef(view));
        return virtualCamera;
    }

    GameEntity& Player(const Vector3& at) {
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.isCameraTarget(true);
        player.AddPosition(at);
        return player;
    }

    // Finger 0 held still at the left, finger 1 moved by the delta to the right of it.
    void Pinch(float spread) {
        touches.SetTouch(Touch(0, {400.0f, 500.0f}));
        model.Drag(Touch(1, {600.0f + spread, 500.0f}, {spread, 0.0f}));
    }

    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    GameContext game;
    BuildingContext building;
    Ecs::Maps::MapConfig config;
    Behaviours::CameraModel cameras{{host, time, input}};
    Ecs::Building::Ui::MapCameraClampPosition clamp{building};
    Ui::Controls::TouchController touches{input};
    BuildingCameraModel model{{game, cameras, clamp, config, touches, time, input}};
    GameEntity& camera = *game.CreateEntity();
    BuildingEntity* _bounds = nullptr;
};

TEST_F(BuildingCameraModelTest, StartMakesTheTargetAtTheOrigin) {
    GameEntity* target = ::GetEntityWithName(game, BuildingCameraModel::Target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->position().Vector, Vector3{});
    EXPECT_TRUE(target->hasId());
}

TEST_F(BuildingCameraModelTest, APinchMovesTheZoomAlongItsLineWithinTheMapsRange) {
    struct Case {
        float start, spread, height;
    };
    // Spreading by 100 pixels at 0.05 lowers the height by 5; the ends of the range stop it.
    GameEntity& zoom = Zoom({1.0f, 40.0f, -20.0f}, -2.0f);
    for (const Case& c : {Case{40.0f, 100.0f, 35.0f}, Case{40.0f, -100.0f, 45.0f}, Case{22.0f, 100.0f, 20.0f},
                          Case{58.0f, -100.0f, 60.0f}}) {
        SCOPED_TRACE(c.spread);
        zoom.ReplacePosition({1.0f, c.start, c.start / -2.0f});
        Pinch(c.spread);
        EXPECT_EQ(zoom.position().Vector, (Vector3{1.0f, c.height, c.height / -2.0f}));
        touches.RemoveTouch(Touch(0, {}));
        touches.RemoveTouch(Touch(1, {}));
    }
}

TEST_F(BuildingCameraModelTest, WithoutAZoomEntityOrWithTheZoomLockedAPinchChangesNothing) {
    EXPECT_NO_THROW(Pinch(100.0f));
    GameEntity& zoom = Zoom({0.0f, 40.0f, -20.0f}, -2.0f);
    camera.isZoomLocked(true);
    Pinch(100.0f);
    EXPECT_EQ(zoom.position().Vector, (Vector3{0.0f, 40.0f, -20.0f}));
}

TEST_F(BuildingCameraModelTest, APanPastTheLimitStopsOnItsEdgeAndTheCameraFollows) {
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    // 1000 pixels is 20 units: the target would go 20 units, the limit holds it at 5.
    model.Drag(Touch(0, {1500.0f, 500.0f}, {1000.0f, 0.0f}));
    const Vector3 target = ::GetEntityWithName(game, BuildingCameraModel::Target)->position().Vector;
    EXPECT_FLOAT_EQ(std::fabs(target.x), 5.0f);
    EXPECT_FLOAT_EQ(target.y, 0.0f);
    EXPECT_EQ(camera.position().Vector, target);
}

TEST_F(BuildingCameraModelTest, AfterADragTheTargetCoastsSlowingEachFrameUntilItStops) {
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    model.Drag(Touch(0, {510.0f, 500.0f}, {10.0f, 0.0f}));
    model.Drag(Touch(0, {520.0f, 500.0f}, {10.0f, 0.0f}));
    model.EndDrag(Touch(0, {520.0f, 500.0f}));
    ASSERT_TRUE(model.IsCoasting());
    // The steps were 0.2 and 0.4 units (the ground under the still main camera stays put): twice
    // their mean.
    EXPECT_NEAR(model.Velocity().Magnitude(), 0.6f, 1e-4f);
    float speed = model.Velocity().Magnitude();
    int frames = 0;
    while (model.IsCoasting() && frames < 1000) {
        model.Refresh(false);
        if (model.IsCoasting()) {
            EXPECT_NEAR(model.Velocity().Magnitude(), speed * BuildingCameraModel::Damping, 1e-5f);
            speed = model.Velocity().Magnitude();
        }
        ++frames;
    }
    EXPECT_FALSE(model.IsCoasting());
    EXPECT_LE(model.Velocity().Magnitude(), BuildingCameraModel::StopSpeed);
    EXPECT_GT(frames, 50);
    // Without coasting or force, a refresh moves nothing.
    const Vector3 still = camera.position().Vector;
    model.Refresh(false);
    EXPECT_EQ(camera.position().Vector, still);
}

TEST_F(BuildingCameraModelTest, ATwistTurnsTargetAndCameraOnlyWhereTheCameraIsNotRotationLocked) {
    // Finger 0 still at the screen centre (the origin), finger 1 swung a quarter turn about it:
    // from 100 pixels right (x 2) to 100 pixels down the screen.
    const auto twist = [&] {
        touches.RemoveTouch(Touch(0, {}));
        touches.RemoveTouch(Touch(1, {}));
        touches.SetTouch(Touch(0, {500.0f, 500.0f}));
        model.Drag(Touch(1, {500.0f, 600.0f}, {-100.0f, 100.0f}));
    };
    Target().ReplacePosition({2.0f, 0.0f, 0.0f});
    camera.AddRotation(0.0f);
    camera.isRotationLocked(true);
    twist();
    EXPECT_EQ(Target().position().Vector, (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Target().rotation().Angle, 0.0f);
    EXPECT_FLOAT_EQ(camera.rotation().Angle, 0.0f);

    camera.isRotationLocked(false);
    twist();
    // The target turned about finger 0's ground point by the step's angle, kept in 0..360, and the
    // camera took the target's place and heading.
    const Vector3 turned = Target().position().Vector;
    EXPECT_NEAR(turned.Magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(turned.z), 2.0f, 1e-4f);
    const float heading = Target().rotation().Angle;
    EXPECT_TRUE(std::fabs(heading - 90.0f) < 1e-3f || std::fabs(heading - 270.0f) < 1e-3f) << heading;
    EXPECT_FLOAT_EQ(camera.rotation().Angle, heading);
    EXPECT_EQ(camera.position().Vector, turned);
}

TEST_F(BuildingCameraModelTest, SetPositionWhileCoastingStopsItAndGlidesAQuarterOfTheWayEachFrame) {
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    model.Drag(Touch(0, {550.0f, 500.0f}, {50.0f, 0.0f}));
    model.EndDrag(Touch(0, {550.0f, 500.0f}));
    ASSERT_TRUE(model.IsCoasting());
    const Vector3 start = Target().position().Vector;
    const Vector3 goal{4.0f, 0.0f, -4.0f};
    model.SetPosition(goal);
    EXPECT_FALSE(model.IsCoasting());
    EXPECT_TRUE(model.IsGliding());
    EXPECT_EQ(model.Velocity(), Vector3{});
    Vector3 expected = start;
    for (int frame = 0; frame < 3; ++frame) {
        model.Refresh(false);
        expected = expected + (goal - expected) * 0.25f;
        EXPECT_NEAR((Target().position().Vector - expected).Magnitude(), 0.0f, 1e-5f);
        EXPECT_EQ(camera.position().Vector, Target().position().Vector);
    }
    // The glide has no end of its own; a forced refresh, a pan, a drag's begin or a hide ends it.
    EXPECT_TRUE(model.IsGliding());
    model.Refresh(true);
    EXPECT_FALSE(model.IsGliding());
    model.SetPosition(goal);
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    EXPECT_FALSE(model.IsGliding());
    model.SetPosition(goal);
    model.Drag(Touch(0, {510.0f, 500.0f}, {10.0f, 0.0f}));
    EXPECT_FALSE(model.IsGliding());
    model.SetPosition(goal);
    model.OnHide();
    EXPECT_FALSE(model.IsGliding());
}

TEST_F(BuildingCameraModelTest, ShowingHandsTheCameraToTheTargetAtThePlayerAndHidingHandsItBack) {
    Platform::Cameras::VirtualCamera& shown = View();
    shown.Priority(0);
    GameEntity& player = Player({3.0f, 0.0f, -2.0f});
    model.OnShow();
    EXPECT_TRUE(Target().isCameraTarget());
    EXPECT_FALSE(player.isCameraTarget());
    EXPECT_EQ(Target().position().Vector, (Vector3{3.0f, 0.0f, -2.0f}));
    EXPECT_EQ(shown.Priority(), BuildingCameraModel::ShownPriority);
    EXPECT_TRUE(camera.isRotationLocked());

    model.OnHide();
    EXPECT_FALSE(Target().isCameraTarget());
    EXPECT_TRUE(player.isCameraTarget());
    EXPECT_EQ(shown.Priority(), BuildingCameraModel::HiddenPriority);
    EXPECT_FALSE(camera.isRotationLocked());
}

TEST_F(BuildingCameraModelTest, ShowingWithoutAPlayerOnlyFlagsTheTarget) {
    Platform::Cameras::VirtualCamera& shown = View();
    shown.Priority(7);
    Target().ReplacePosition({1.0f, 0.0f, 1.0f});
    model.OnShow();
    EXPECT_TRUE(Target().isCameraTarget());
    EXPECT_EQ(Target().position().Vector, (Vector3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(shown.Priority(), 7);
    EXPECT_FALSE(camera.isRotationLocked());
}

TEST_F(BuildingCameraModelTest, WithoutTheCameraViewShowingAndHidingLeaveTheCameraWithOneErrorAShowing) {
    GameEntity& player = Player({3.0f, 0.0f, -2.0f});
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        Platform::LogCapture log;
        model.OnShow();
        model.OnHide();
        int errors = 0;
        for (const auto& line : log.Lines())
            if (line.level == Platform::ELogLevel::Error) ++errors;
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(camera.isRotationLocked());
        // The camera target still changes hands.
        EXPECT_TRUE(player.isCameraTarget());
        EXPECT_FALSE(Target().isCameraTarget());
    }
}

TEST_F(BuildingCameraModelTest, AViewWithoutABuildingCameraKeepsItsCameraButTheRotationLocks) {
    Player({3.0f, 0.0f, -2.0f});
    Platform::Engine::SceneObject& plain = host.CreateObject("PlainView");
    camera.AddBehaviour(plain.GetBehaviourRef(plain.AddBehaviour<Ecs::Games::Behaviours::CameraViewBehaviour>()));
    Platform::LogCapture log;
    model.OnShow();
    EXPECT_TRUE(camera.isRotationLocked());
    model.OnHide();
    EXPECT_FALSE(camera.isRotationLocked());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Warning);
}

TEST_F(BuildingCameraModelTest, ProjectionsGoThroughTheMainCameraAndTheCentreIsTheScreensMiddle) {
    // Straight down from ten units: the screen's middle is the origin; a pixel above the horizon of
    // a camera looking up meets no ground.
    input.SetScreenSize(1000, 1000);
    EXPECT_NEAR(model.CenterToWorld().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(model.ToWorld({600.0f, 500.0f}).x, 2.0f, 1e-4f);
    EXPECT_NEAR(model.ToWorld({500.0f, 500.0f}, 5.0f).y, 5.0f, 1e-4f);
    EXPECT_NEAR(model.RayToWorld({500.0f, 500.0f}).Direction.y, -1.0f, 1e-4f);
    EXPECT_EQ(model.ToWorld({500.0f, 500.0f}, 20.0f), Vector3{});
}

TEST_F(BuildingCameraModelTest, AfterDisposeRefreshesAndDragsDoNothing) {
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    model.Drag(Touch(0, {550.0f, 500.0f}, {50.0f, 0.0f}));
    model.EndDrag(Touch(0, {550.0f, 500.0f}));
    model.Dispose();
    EXPECT_FALSE(model.IsCoasting());
    EXPECT_EQ(model.TargetEntity(), nullptr);
    const Vector3 target = Target().position().Vector;
    const Vector3 seen = camera.position().Vector;
    model.Refresh(true);
    model.BeginDrag(Touch(0, {500.0f, 500.0f}));
    model.Drag(Touch(0, {900.0f, 500.0f}, {400.0f, 0.0f}));
    model.EndDrag(Touch(0, {900.0f, 500.0f}));
    model.Refresh(false);
    EXPECT_EQ(Target().position().Vector, target);
    EXPECT_EQ(camera.position().Vector, seen);
    EXPECT_FALSE(model.IsCoasting());
}

} // namespace
