// A tap on a home point: the camera target goes to the point's location, clamped to the map's
// camera limit, and the tap is cleared; a point whose owner is gone, a point of another kind and a
// scene without the target are handled without a look-up of what is not there.

#include "world/map/camera/HousePointClickSystem.h"

#include "camera/CameraModel.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "ui/controls/TouchController.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapConfig.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Building::Ui::BuildingCameraModel;
using Ecs::WorldCanvas::EWorldCanvasUiType;
using Platform::Vector3;

// Taps points on the world canvas and checks where the camera target ends up. A point holds the id
// of its owner, the click system finds the map entity with that id, and the building camera model
// moves its target entity there within the limit held by the building context. Initialize makes
// that target, so the indices and the camera settings are set up before it. The fixture makes no
// camera entity: the target alone shows the result.
struct HousePointTap : ::testing::Test {
    HousePointTap() {
        host.AddScene("MapWorld");
        game.InitializeEntityIndices();
        building.InitializeEntityIndices();
        scene.InitializeEntityIndices();
        canvas.InitializeEntityIndices();
        building.CreateEntity()->AddBuildingSettings(false, Platform::Vector2Int{0, 0},
                                                     Ecs::Building::CameraLimit{{-5.0f, -5.0f}, {5.0f, 5.0f}});
        time.BeginFrame(0.1);
        model.Initialize();
    }

    MapEntity& Location(const Vector3& at) {
        MapEntity& location = *scene.CreateEntity();
        // Ids count up from 101, because the counter starts at 100 and is raised before use. The
        // orphan's 9999 therefore matches no location.
        location.AddId(InstanceId(++ids));
        location.AddPosition(at);
        return location;
    }
    WorldCanvasEntity& Point(InstanceId owner, EWorldCanvasUiType type = EWorldCanvasUiType::HousePoint) {
        WorldCanvasEntity& point = *canvas.CreateEntity();
        point.AddElementType(type);
        point.AddOwner(owner);
        return point;
    }
    GameEntity* Target() { return ::GetEntityWithName(game, BuildingCameraModel::Target); }

    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    GameContext game;
    BuildingContext building;
    MapContext scene;
    WorldCanvasContext canvas;
    Ecs::Maps::MapConfig config;
    Behaviours::CameraModel cameras{{host, time, input}};
    Ecs::Building::Ui::MapCameraClampPosition clamp{building};
    Ui::Controls::TouchController touches{input};
    BuildingCameraModel model{{game, cameras, clamp, config, touches, time, input}};
    Ecs::Maps::HousePointClickSystem system{{scene, game, model}, canvas};
    int ids = 100;
};

TEST_F(HousePointTap, TheTargetGoesToThePointsLocationClampedToTheCameraLimit) {
    // The limit runs from -5 to 5 on both axes. The first location lies inside and is kept; in the
    // second, x 9 is cut to 5 while z 2 stays, so each axis is clamped on its own.
    const struct {
        Vector3 at;
        Vector3 target;
    } cases[] = {{{3.0f, 0.0f, -4.0f}, {3.0f, 0.0f, -4.0f}}, {{9.0f, 0.0f, 2.0f}, {5.0f, 0.0f, 2.0f}}};
    // Points from earlier rounds stay in the canvas. They no longer count because their tap was
    // cleared, so the second Execute answers the new point only.
    for (const auto& c : cases) {
        WorldCanvasEntity& point = Point(Location(c.at).id().Value);
        point.isClicked(true);
        system.Execute();
        EXPECT_FALSE(point.isClicked());
        ASSERT_NE(Target(), nullptr);
        // One Execute is enough and no Refresh runs: the target must be set at once, not glide
        // there over several frames.
        EXPECT_EQ(Target()->position().Vector, c.target);
    }
}

TEST_F(HousePointTap, APointWhoseOwnerIsGoneOrOfAnotherKindOnlyLosesItsTap) {
    // A place that is neither the origin nor the incident's location, so a move to either would
    // show.
    Target()->ReplacePosition({1.0f, 0.0f, 1.0f});
    WorldCanvasEntity& orphan = Point(InstanceId(9999));
    // The incident's owner does exist at (2, 0, 2). Only the point's type keeps the system from
    // moving the target there.
    WorldCanvasEntity& incident = Point(Location({2.0f, 0.0f, 2.0f}).id().Value, EWorldCanvasUiType::IncidentPoint);
    orphan.isClicked(true);
    incident.isClicked(true);
    system.Execute();
    EXPECT_FALSE(orphan.isClicked());
    EXPECT_TRUE(incident.isClicked()) << "the incidents answer their own taps";
    EXPECT_EQ(Target()->position().Vector, (Vector3{1.0f, 0.0f, 1.0f}));
}

TEST_F(HousePointTap, WithoutTheCameraTargetTheTapIsOnlyCleared) {
    // The model was initialized with this target, so the system has to cope with one that vanished
    // later, not just with one that was never made.
    Target()->Destroy();
    ASSERT_EQ(Target(), nullptr);
    WorldCanvasEntity& point = Point(Location({2.0f, 0.0f, 2.0f}).id().Value);
    point.isClicked(true);
    system.Execute();
    EXPECT_FALSE(point.isClicked());
}

} // namespace
