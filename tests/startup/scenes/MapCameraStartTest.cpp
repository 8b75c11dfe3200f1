// The world map's camera on the shipped map scene: it starts over the tracked NPC quest's place,
// else over the player's, its view makes the zoom entity and the main map camera live, a pinch
// moves the camera limits and the markers' sizes; a tap on another location opens its window, whose
// Run starts the trip, and a tap on the player's own location flies the camera to its marker under
// the location's loading cover and asks for the location half a second later, at any time scale.

#include "composition/MapScenePlans.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "support/startup/BootedProject.h"
#include "ui/controls/TouchController.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapKeys.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapCamera.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationPanel.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
        // As going to the map does: the player is on the map, still at the location left.
        Project().Resolve<::Shared::SharedContextProvider>().Context().playerEntity()->ReplaceCurrentLocation(
            Plan::LocationId("Location.MapWorld"));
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

// Taps on the map's markers, with the asks for a location recorded from the map's bus.
struct MapTaps : MapCameraStart {
    Platform::Di::Container* Start() {
        Platform::Di::Container* map = Load();
        if (map == nullptr) return nullptr;
        token = map->Bus().Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { gotos.push_back(signal.Location.Value()); });
        return map;
    }

    // A tap on the marker, as its button marks it, and the frame that hands it on.
    void Tap(Platform::Di::Container& map, const char* location) {
        ::GetEntityWithName(map.Resolve<MapContext>(), location)->isClicked(true);
        started = engine.time.UnscaledTimeSinceStart();
        engine.loop.RunFrames(1);
    }

    // Frames until that much unscaled time has passed since the tap.
    void RunUntil(double seconds) {
        for (int i = 0; i < 10000 && engine.time.UnscaledTimeSinceStart() - started < seconds; ++i)
            engine.loop.RunFrames(1);
    }

    static Tarvesk::Windows::IWindow* Current(Platform::Di::Container& map) {
        const auto& stack = map.Resolve<Tarvesk::Windows::WindowsController>().Stack();
        return stack.empty() ? nullptr : stack.back();
    }

    std::vector<std::string> gotos;
    Platform::Di::SignalToken token;
    double started = 0.0;
};

TEST_F(MapTaps, AnotherLocationOpensItsWindowWhoseRunStartsTheTrip) {
    Platform::Di::Container* map = Start();
    ASSERT_NE(map, nullptr);
    // Enough coins and energy for whichever a trip is priced in, so the purchase goes through.
    auto& inventory = Project().Resolve<Trade::IInventory>();
    inventory.Add(Trade::TradeItemIdKeys::Coins, 1000);
    inventory.Add(Trade::TradeItemIdKeys::Energy, 1000);
    Tap(*map, "Location.Forest");
    engine.loop.RunFrames(30);
    auto& window = map->Resolve<Map::Ui::MapLocationWindow>();
    EXPECT_EQ(Current(*map), &window);
    auto* view = map->Resolve<Map::Ui::LocationPanel>().GetView<Map::Ui::LocationPanelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->RunButton.Get(), nullptr);
    EXPECT_TRUE(view->RunButton->Owner().ActiveInHierarchy()) << "the first accepting drawer shows Run";
    view->RunButton->Button->Click();
    MapContext& project = Project().Resolve<::Shared::MapContextProvider>().Context();
    ASSERT_TRUE(project.hasMapPathPoints());
    ASSERT_EQ(project.mapPathPoints().Points.size(), 1u);
    EXPECT_EQ(project.mapPathPoints().Points[0].Destination.ToString(), "Location.Forest");
    engine.loop.RunFrames(30);
    EXPECT_NE(Current(*map), &window) << "the window closes for the trip";
    EXPECT_TRUE(gotos.empty());
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MapTaps, ThePlayersLocationShowsItsCoverFliesTheCameraThereAndIsAskedForHalfASecondLater) {
    Platform::Di::Container* map = Start();
    ASSERT_NE(map, nullptr);
    Tap(*map, "Location.City");
    Zelk::SplashScreenBehaviour& cover = Project().Resolve<Zelk::LoadedSplashScreen>().View();
    ASSERT_NE(cover.Parts().LocationLoading.Get(), nullptr);
    Zelk::LocationLoadingScreenBehaviour& loading = *cover.Parts().LocationLoading.Get();
    ASSERT_NE(loading.LocationBackground.Get(), nullptr);
    const auto sprite = loading.LocationBackground->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Location.City.Preview");
    ASSERT_NE(cover.Parts().LoadingContainer.Get(), nullptr);
    EXPECT_TRUE(cover.Parts().LoadingContainer->ActiveSelf());

    GameEntity* camera = map->Resolve<GameContext>().cameraEntity();
    ASSERT_NE(camera, nullptr);
    const auto* near = camera->virtualCameras().Cameras.Find("MapNear");
    ASSERT_NE(near, nullptr) << "the shipped rig has the close camera";
    EXPECT_EQ(near->Get()->Priority(), 1000);
    EXPECT_FALSE(map->Resolve<Ecs::Building::Ui::BuildingCameraModel>().IsCoasting());
    RunUntil(0.4);
    EXPECT_TRUE(gotos.empty());
    // The flight (0.45 s) is over when the ask comes (0.5 s).
    for (int i = 0; i < 60 && gotos.empty(); ++i) engine.loop.RunFrames(1);
    EXPECT_EQ(gotos, std::vector<std::string>{"Location.City"});
    EXPECT_EQ(camera->position().Vector, PositionOf(*map, "Location.City"));
    // A second tap while the location loads asks nothing more.
    map->Resolve<Map::Ui::EnterNodeController>().Open("Location.City");
    RunUntil(1.2);
    EXPECT_EQ(gotos.size(), 1u);
    EXPECT_TRUE(RunUntilCurrent(SceneOf("Location.City"))) << "the City loads again";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MapTaps, TheAskComesHalfASecondAfterTheTapEvenWithTheGamePaused) {
    Platform::Di::Container* map = Start();
    ASSERT_NE(map, nullptr);
    engine.time.TimeScale(0.0f);
    Tap(*map, "Location.City");
    RunUntil(0.4);
    EXPECT_TRUE(gotos.empty());
    RunUntil(0.6);
    EXPECT_EQ(gotos, std::vector<std::string>{"Location.City"});
    // The load runs on the game's clock: the game goes on so the City takes over from the map.
    engine.time.TimeScale(1.0f);
    EXPECT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
