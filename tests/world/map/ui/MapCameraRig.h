#pragma once

// The map's drag camera for the map screens' tests: the model over a game context's camera entity,
// the touch controller it pinches with (recording the anchored taps), a limit of ±50 around the origin, and a recording
// stand-in of the markers' interactable switch. Bind() hands them to a scene container, as the map scene binds them, so
// the touch panel and the entry resolve.

#include "camera/CameraModel.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Container.h"
#include "platform/engine/Input.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapCamera.h"
#include "world/map/camera/MapConfig.h"

#include <vector>

namespace Support::MapUi {

struct RecordingMapElements final : Ecs::Maps::IMapElementsProcessor {
    void SetInteractable(bool interactable) override { calls.push_back(interactable); }
    std::vector<bool> calls;
};

// The touch controller's record keeping, with the anchored taps written down.
struct RecordingTouches final : Ui::Controls::ATouchController {
    void SetTouch(const Ui::Hud::TouchEvent& e) override { WriteTouch(e); }
    void PutAnchor(const Ui::Hud::TouchEvent& e) override { anchors.push_back(e); }
    std::vector<Ui::Hud::TouchEvent> anchors;
};

struct MapCameraRig {
    MapCameraRig(GameContext& game, Behaviours::CameraModel& cameras, const Platform::Engine::ITime& time)
        : model({game, cameras, clamp, config, touches, time, screen}) {
        building.InitializeEntityIndices();
        config.Zoom = {20, 60};
        config.ZoomSpeed = 0.05f;
        building.CreateEntity()->AddBuildingSettings(false, Platform::Vector2Int{0, 0},
                                                     Ecs::Building::CameraLimit{{-50.0f, -50.0f}, {50.0f, 50.0f}});
    }

    void Bind(Platform::Di::Container& c) {
        c.BindInstance(model);
        c.BindInstance<Ecs::Maps::IMapElementsProcessor>(elements);
        c.BindInstance<Ui::Controls::ITouchController>(touches);
    }

    BuildingContext building;
    Ecs::Maps::MapConfig config;
    Ecs::Building::Ui::MapCameraClampPosition clamp{building};
    RecordingTouches touches;
    RecordingMapElements elements;
    // The screen the camera finds its centre on.
    Behaviours::HeadlessInput screen;
    Ecs::Building::Ui::BuildingCameraModel model;
};

} // namespace Support::MapUi
