// Once warm, the building camera's frame refresh and its pan allocate nothing: the model keeps its
// vectors in fields and its smoothed speed in a fixed ring.

#include "world/map/camera/BuildingCameraModel.h"

#include "camera/CameraModel.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/MapConfig.h"

#include <gtest/gtest.h>

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Ui::Hud::TouchEvent;

// Plays one full camera gesture to warm the model up, then repeats it inside a counting scope and
// expects a count of zero. A gesture passes through the model's main paths in order: a drag with
// two steps, its end, the refreshes that follow it, and a jump by SetPosition with one plain and
// one forced refresh. The model works on entities in the game context and projects through the
// scene's main camera, so both are set up before the first gesture.
TouchEvent Touch(Vector2 position, Vector2 delta) {
    TouchEvent touch;
    touch.State = Ui::Hud::ETouchState::Drag;
    touch.Position = position;
    touch.Delta = delta;
    return touch;
}

TEST(BuildingCameraAllocation, ARefreshAndAPanAllocateNothingOnceWarm) {
    Platform::Engine::SceneHost host;
    host.AddScene("Main");
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    GameContext game;
    BuildingContext building;
    game.InitializeEntityIndices();
    building.InitializeEntityIndices();
    Platform::Engine::SceneObject& lens = host.CreateObject("Main");
    lens.LocalPosition({0.0f, 10.0f, 0.0f});
    lens.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
    lens.AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
    building.CreateEntity()->AddBuildingSettings(false, Platform::Vector2Int{0, 0},
                                                 Ecs::Building::CameraLimit{{-50.0f, -50.0f}, {50.0f, 50.0f}});
    Ecs::Maps::MapConfig config;
    Behaviours::CameraModel cameras{{host, time, input}};
    Ecs::Building::Ui::BuildingCameraClampPosition clamp{building};
    Ui::Controls::TouchController touches{input};
    Ecs::Building::Ui::BuildingCameraModel model{{game, cameras, clamp, config, touches, time, input}};
    time.BeginFrame(0.1);
    model.Initialize();
    GameEntity& camera = *game.CreateEntity();
    camera.isCamera(true);
    camera.AddPosition(Vector3{});

    const auto gesture = [&](float x) {
        model.BeginDrag(Touch({x, 500.0f}, {}));
        model.Drag(Touch({x + 10.0f, 500.0f}, {10.0f, 0.0f}));
        model.Drag(Touch({x + 20.0f, 500.0f}, {10.0f, 0.0f}));
        model.EndDrag(Touch({x + 20.0f, 500.0f}, {}));
        for (int frame = 0; frame < 5; ++frame) model.Refresh(false);
        // SetPosition ends any coasting and begins a glide. The plain refresh takes one step of it
        // and the forced one ends it, so the next gesture starts neither coasting nor gliding.
        model.SetPosition({1.0f, 0.0f, 1.0f});
        model.Refresh(false);
        model.Refresh(true);
    };
    // Must run before the scope opens, or memory taken on first use would be counted too.
    gesture(400.0f);

    Support::Counting::Scope scope;
    // Starts run from x 400 to 407, so the repeats are not one identical input.
    for (int i = 0; i < 8; ++i) gesture(400.0f + static_cast<float>(i));
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
