// The world map started from content as the game starts it: its plan built into the map's scene
// announces itself, both rounds of the map's start run in binding order, the locations, points and
// camera bounds stand, and a queued trip draws its line, moves its point and completes.

#include "composition/MapScenePlans.h"
#include "core/time/Clock.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/core/TypeText.h"
#include "platform/engine/SceneHost.h"
#include "support/startup/BootedProject.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/markers/MapLocationBehaviour.h"
#include "world/map/paths/MapPathRendererBehaviour.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Maps::MapKeys;

struct MapWorldStart : Support::Startup::BootedProject {
    MapWorldStart()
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

    // The map's manager container once the map is current; nullptr when it did not load.
    Platform::Di::Container* Load() {
        SceneEntity& entity = SceneOf("Location.MapWorld");
        entity.isMarkToLoad(true);
        if (!RunUntilCurrent(entity)) return nullptr;
        return ManagerContainer("MapManager");
    }

    Ecs::Maps::MapPlanBehaviour* Plan() const {
        Platform::Engine::Scene* scene = engine.host.FindLoadedScene("MapWorld");
        if (scene == nullptr) return nullptr;
        for (Platform::Engine::SceneObject* root : scene->RootObjects()) {
            if (auto* plan = root->GetBehaviourInChildren<Ecs::Maps::MapPlanBehaviour>(true)) return plan;
        }
        return nullptr;
    }

    // Frames until the plan has announced itself (at most 20); false when it never did.
    bool RunUntilAnnounced() {
        for (int i = 0; i < 20; ++i) {
            if (Ecs::Maps::MapPlanBehaviour* plan = Plan(); plan != nullptr && plan->Announced()) return true;
            engine.loop.RunFrames(1);
        }
        return false;
    }

    Ecs::Scenes::MapPlans plans{{"MapWorld", Ecs::Maps::MapPlanContent::Load(
                                                 Ecs::Maps::MapPlanContent::Path(VARNHOLT_CONTENT_DIR, "MapWorld"))}};
};

template <class T>
std::vector<std::string> Kinds(const std::vector<T*>& list) {
    std::vector<std::string> kinds;
    for (T* item : list) kinds.push_back(Platform::TypeText(typeid(*item)));
    return kinds;
}

TEST_F(MapWorldStart, ThePlanMakesTheLocationsPointsAndCameraBounds) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();

    // One entity per marker of the plan, each linked to its marker, the City current.
    for (const Ecs::Maps::MapPlanLocation& location : plans.at("MapWorld").Locations) {
        SCOPED_TRACE(location.Id.ToString());
        MapEntity* entity = ::GetEntityWithName(scene, location.Id.ToString());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->position().Vector, location.Position);
        ASSERT_TRUE(entity->hasBehaviour());
        EXPECT_NE(dynamic_cast<Ecs::Maps::MapLocationBehaviour*>(entity->behaviour().Component.Get()), nullptr);
        EXPECT_EQ(entity->isCurrentLocation(), location.Id.ToString() == "Location.City");
        EXPECT_TRUE(entity->hasOnPositionChangedListener()) << "its marker follows it";
    }
    // Each location's marker on the map window's icon layer, with its element under "Root.Map".
    DuderoContext& dudero = map->Resolve<DuderoContext>();
    DuderoEntity* layer = Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Map.MapIcon");
    ASSERT_NE(layer, nullptr) << "the map window's icon layer";
    ASSERT_TRUE(layer->hasRectTransform());
    int markers = 0;
    for (MapEntity* entity : scene.GetEntities()) {
        if (!entity->hasLocation() || !entity->hasMapPointType() ||
            entity->mapPointType().Type != Ecs::Maps::EMapPointType::Location)
            continue;
        SCOPED_TRACE(entity->name().Value);
        ++markers;
        ASSERT_TRUE(entity->hasIconBehaviour());
        auto* view = dynamic_cast<Ecs::Maps::BuildingMapElementBehaviour*>(entity->iconBehaviour().Component.Get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Owner().Parent(), &layer->rectTransform().Reference.Get()->Owner());
        ASSERT_TRUE(entity->hasLocationPanel());
        EXPECT_NE(entity->locationPanel().Reference.Get(), nullptr);
        EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Map." + entity->name().Value), nullptr);
    }
    EXPECT_GT(markers, 0);
    EXPECT_NO_THROW(Ecs::Maps::MapPathRendererBehaviour::Find(scene));
    ASSERT_TRUE(scene.hasDeathLocation());
    EXPECT_EQ(scene.deathLocation().Location, "None");

    // The camera holder at the plan's camera point, the bounds of the plan's two rectangles.
    StructureEntity* holder = ::GetEntityWithName(map->Resolve<StructureContext>(), "CameraHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->position().Vector, plans.at("MapWorld").CameraPoint.Position);
    std::vector<BuildingEntity*> bounds;
    for (BuildingEntity* entity : map->Resolve<BuildingContext>().GetEntities()) {
        if (entity->hasCameraLimits()) bounds.push_back(entity);
    }
    ASSERT_EQ(bounds.size(), 1u);
    EXPECT_EQ(bounds[0]->cameraLimits().Min.Minimum, (Platform::Vector2{-20.0f, -15.0f}));
    EXPECT_EQ(bounds[0]->cameraLimits().Min.Maximum, (Platform::Vector2{20.0f, 15.0f}));
    EXPECT_EQ(bounds[0]->cameraLimits().Max.Minimum, (Platform::Vector2{-40.0f, -30.0f}));
    EXPECT_EQ(bounds[0]->cameraLimits().Max.Maximum, (Platform::Vector2{40.0f, 30.0f}));
    EXPECT_FALSE(bounds[0]->buildingSettings().Enabled);

    // The player's home point and position marker at the City, the base's home point.
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    MapEntity& city = *::GetEntityWithName(scene, "Location.City");
    WorldCanvasEntity* home = ::GetEntityWithName(canvas, MapKeys::PlayerPoint);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->worldPosition().Vector, city.position().Vector);
    std::vector<std::string> prefabs;
    for (WorldCanvasEntity* point : canvas.GetEntities()) {
        if (point->hasPrefab())
            prefabs.push_back(point->prefab().Name + " " + (point->hasLabel() ? point->label().Value : ""));
    }
    std::sort(prefabs.begin(), prefabs.end());
    EXPECT_EQ(prefabs, (std::vector<std::string>{"MapHomePoint Location.Base", "MapHomePoint Location.City",
                                                 std::string(Ecs::Maps::CreatePlayerPointSystem::Prefab) + " "}));
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MapWorldStart, BothRoundsOfTheStartHaveTheirListenersInBindingOrder) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    // The listeners built so far, in the map's binding order; the others come with their features.
    EXPECT_EQ(
        Kinds(map->ResolveAll<Ecs::Maps::IOnMapLoadedListener>()),
        (std::vector<std::string>{"Saves::SaveEnabler", "Ecs::Maps::CreateLocationsSystem",
                                  "Ecs::Incidents::CreateIncidentPointsSystem",
                                  "Ecs::Maps::CreatePlayerHomePointSystem", "Ui::Hud::Tracking::HudTrackingListener",
                                  "Ecs::Maps::CreatePlayerPointSystem", "Ecs::Maps::MapInitializer"}));
    EXPECT_EQ(Kinds(map->ResolveAll<Ecs::Maps::IOnMapInitializedListener>()),
              (std::vector<std::string>{
                  "Saves::ResetLocationOnChangePreset", "Ecs::Scenario::ScenariosActivateSystem",
                  "Ecs::Maps::QuestLocationSystem", "Ecs::Quests::Systems::VisibleQuestInitializedSystem",
                  "Ecs::Incidents::ActivateNextIncidentSystem", "Ecs::Incidents::FailIncidentSystem",
                  "Ecs::Incidents::RestorePointsSystem", "Saves::Processors::MapMovementSaveProcessor",
                  "Ecs::Maps::MapCameraInitialize", "Ecs::Incidents::ActivateIncidentsSystem"}));
}

TEST_F(MapWorldStart, AQueuedTripShowsItsLineAndMovingPointAndCompletes) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    // The position marker's view names its element type; no view is built headless, so the test does.
    WorldCanvasEntity* marker = nullptr;
    for (WorldCanvasEntity* point : canvas.GetEntities()) {
        if (point->hasPrefab() && point->prefab().Name == Ecs::Maps::CreatePlayerPointSystem::Prefab) marker = point;
    }
    ASSERT_NE(marker, nullptr);
    marker->AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::PlayerPoint);

    const Platform::Vector3 from = ::GetEntityWithName(scene, "Location.City")->position().Vector;
    const Platform::Vector3 to = ::GetEntityWithName(scene, "Location.Forest")->position().Vector;
    Ecs::Maps::MapPointPath trip;
    trip.Name = MapKeys::PlayerPoint;
    trip.Type = Ecs::Maps::EMapPointPathType::Player;
    trip.Reference = map->Resolve<Ecs::Maps::SimpleMapPathCalculator>().GetPath(from, to);
    trip.Duration = 2;
    trip.DepartureTimestamp = map->Resolve<Ecs::IClock>().RealtimeTimestamp();
    trip.Departure = Plan::LocationId("Location.City");
    trip.Destination = Plan::LocationId("Location.Forest");
    MapContext& project = Project().Resolve<::Shared::MapContextProvider>().Context();
    std::vector<Ecs::Maps::MapPointPath> queue = project.mapPathPoints().Points;
    queue.push_back(trip);
    project.ReplaceMapPathPoints(queue);

    engine.loop.RunFrames(2);
    auto& renderer = Ecs::Maps::MapPathRendererBehaviour::Find(scene);
    ASSERT_NE(::GetEntityWithName(scene, MapKeys::PlayerPoint), nullptr) << "the trip's path entity";
    ASSERT_NE(renderer.Shown(MapKeys::PlayerPoint), nullptr);
    EXPECT_TRUE(project.mapPathPoints().Points.empty());
    EXPECT_TRUE(marker->hasBoolean() && marker->boolean().Value) << "the timer shows while the trip runs";

    engine.loop.RunFrames(3);
    ASSERT_TRUE(marker->hasWorldPosition());
    EXPECT_NE(marker->worldPosition().Vector, from) << "the point moved along the path";
    ASSERT_TRUE(marker->hasFloat());
    EXPECT_GT(marker->float_().Value, 0.0f);
    EXPECT_LT(marker->float_().Value, 2.0f);

    for (int i = 0; i < 40 && ::GetEntityWithName(scene, MapKeys::PlayerPoint) != nullptr; ++i) {
        engine.loop.RunFrames(1);
    }
    EXPECT_EQ(::GetEntityWithName(scene, MapKeys::PlayerPoint), nullptr) << "the trip completed";
    EXPECT_EQ(renderer.Shown(MapKeys::PlayerPoint), nullptr);
    EXPECT_EQ(renderer.IdleCount(), 1u) << "its line waits for the next trip";
    EXPECT_TRUE(marker->hasBoolean() && !marker->boolean().Value);
    EXPECT_EQ(Project().Resolve<::Shared::SharedContextProvider>().Context().playerEntity()->location().Name.ToString(),
              "Location.Forest");
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
