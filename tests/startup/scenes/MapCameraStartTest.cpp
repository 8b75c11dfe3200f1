// The world map's camera on the shipped map scene: it starts over the tracked NPC quest's place,
// else over the player's, its view makes the zoom entity and the main map camera live, and a pinch
// moves the camera limits and the markers' sizes.

#include "composition/MapScenePlans.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "support/startup/BootedProject.h"
#include "ui/controls/TouchController.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapKeys.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapCamera.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/scene/MapPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Ecs::Maps::MapKeys;

struct MapCameraStart : Support::Startup::BootedProject {
    MapCameraStart()
        : BootedProject([](Support::Startup::StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::MapPlanPopulator(
                                plans, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        }) {
        // A new player starts in the City; the map is loaded from there.
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    // The map's manager container once the map has started; beforeStart runs on it in the first
    // frame it exists, before the plan announces itself.
    Platform::Di::Container* Load(const std::function<void(Platform::Di::Container&)>& beforeStart = {}) {
        SceneEntity& entity = SceneOf("Location.MapWorld");
        entity.isMarkToLoad(true);
        bool prepared = !beforeStart;
        const bool current = RunUntilCurrent(entity, [&] {
            if (prepared) return;
            Platform::Di::Container* map = ManagerContainer("MapManager");
            if (map == nullptr || Announced()) return;
            beforeStart(*map);
            prepared = true;
        });
        if (!current || !prepared) return nullptr;
        for (int i = 0; i < 20 && !Announced(); ++i) engine.loop.RunFrames(1);
        if (!Announced()) return nullptr;
        engine.loop.RunFrames(4);
        return ManagerContainer("MapManager");
    }

    bool Announced() const {
        Platform::Engine::Scene* scene = engine.host.FindLoadedScene("MapWorld");
        if (scene == nullptr) return false;
        for (Platform::Engine::SceneObject* root : scene->RootObjects()) {
            if (auto* plan = root->GetBehaviourInChildren<Ecs::Maps::MapPlanBehaviour>(true)) return plan->Announced();
        }
        return false;
    }

    static Platform::Vector3 PositionOf(Platform::Di::Container& map, const char* location) {
        return ::GetEntityWithName(map.Resolve<MapContext>(), location)->position().Vector;
    }

    Ecs::Scenes::MapPlans plans{{"MapWorld", Ecs::Maps::MapPlanContent::Load(
                                                 Ecs::Maps::MapPlanContent::Path(VARNHOLT_CONTENT_DIR, "MapWorld"))}};
};

TEST_F(MapCameraStart, WithoutAQuestTheCameraStartsOverThePlayerAndItsViewMakesTheZoomLive) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    GameContext& game = map->Resolve<GameContext>();
    GameEntity* camera = game.cameraEntity();
    ASSERT_NE(camera, nullptr);
    const Platform::Vector3 city = PositionOf(*map, "Location.City");
    EXPECT_EQ(camera->position().Vector, (city + Platform::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(::GetEntityWithName(game, "BuildingTarget")->position().Vector, city);

    ASSERT_TRUE(camera->hasBehaviour()) << "the map camera's view is linked";
    ASSERT_TRUE(camera->hasVirtualCameras());
    const auto* main = camera->virtualCameras().Cameras.Find("MapMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Get()->Priority(), 750);
    GameEntity* zoom = ::GetEntityWithName(game, MapKeys::CameraZoom);
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(zoom->radius().Value, zoom->position().Vector.y / zoom->position().Vector.z);
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MapCameraStart, ATrackedNpcQuestStartsTheCameraOverItsPlace) {
    Platform::Di::Container* map = Load([](Platform::Di::Container& scene) {
        QuestContext& quests = scene.Resolve<QuestContext>();
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId("Quest.Hunt"));
        quest.AddQuestType(Ecs::Quests::EQuestType::Npc);
        quest.isTracked(true);
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddConditionOwner(Ecs::Quests::QuestId("Quest.Hunt"));
        condition.AddDestinationAddress(Plan::LocationId("Location.Forest"), "", Ecs::Shared::EAddressType::Location);
    });
    ASSERT_NE(map, nullptr);
    GameEntity* camera = map->Resolve<GameContext>().cameraEntity();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->position().Vector, (PositionOf(*map, "Location.Forest") + Platform::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MapCameraStart, APinchMovesTheCameraLimitsAndTheMarkersSizes) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    GameContext& game = map->Resolve<GameContext>();
    const Ecs::Maps::MapConfig& config = map->Resolve<Ecs::Maps::MapConfig>();
    BuildingEntity* bounds = map->Resolve<BuildingContext>().buildingSettingsEntity();
    ASSERT_NE(bounds, nullptr);
    const Ecs::Building::CameraLimit before = bounds->buildingSettings().Value;
    EXPECT_NE(before, Ecs::Building::CameraLimit{}) << "the zoom entity's creation reached the limits";

    MapEntity* marker = nullptr;
    for (MapEntity* entity : map->Resolve<MapContext>().GetEntities())
        if (entity->hasIconBehaviour()) marker = entity;
    ASSERT_NE(marker, nullptr);
    auto* view = dynamic_cast<Ecs::Maps::BuildingMapElementBehaviour*>(marker->iconBehaviour().Component.Get());
    ASSERT_NE(view, nullptr);

    // The output camera high over the map looking down, so the fingers' ground points differ.
    Platform::Cameras::Camera* lens = Platform::Cameras::Camera::Main(engine.host);
    ASSERT_NE(lens, nullptr);
    lens->Owner().LocalPosition({0.0f, 40.0f, 0.0f});
    lens->Owner().LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Platform::Vector3::Right()));

    // Two fingers spread apart by 200 pixels lower the zoom.
    const float height = ::GetEntityWithName(game, MapKeys::CameraZoom)->position().Vector.y;
    auto& touches = map->Resolve<Ui::Controls::ITouchController>();
    Ui::Hud::TouchEvent a;
    a.Finger = 0;
    a.Position = {400.0f, 300.0f};
    touches.SetTouch(a);
    Ui::Hud::TouchEvent b;
    b.Finger = 1;
    b.Position = {800.0f, 300.0f};
    b.Delta = {200.0f, 0.0f};
    map->Resolve<Ecs::Building::Ui::BuildingCameraModel>().Drag(b);
    const float lowered = ::GetEntityWithName(game, MapKeys::CameraZoom)->position().Vector.y;
    EXPECT_FLOAT_EQ(lowered, std::max(height - 200.0f * config.ZoomSpeed, static_cast<float>(config.Zoom.Min)));
    engine.loop.RunFrames(2);

    const float t = config.ZoomFraction(lowered);
    const auto& limits = bounds->cameraLimits();
    EXPECT_EQ(bounds->buildingSettings().Value, Ecs::Building::CameraLimit::Lerp(limits.Max, limits.Min, t));
    EXPECT_NE(bounds->buildingSettings().Value, before);
    ASSERT_NE(view->Width.Get(), nullptr);
    const float width = static_cast<float>(config.IconWidth.Max) +
                        (static_cast<float>(config.IconWidth.Min) - static_cast<float>(config.IconWidth.Max)) * t;
    EXPECT_FLOAT_EQ(view->Width.Get()->SizeDelta().x, width);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
