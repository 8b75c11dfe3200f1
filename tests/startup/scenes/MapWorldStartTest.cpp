// The world map started from content as the game starts it: its plan built into the map's scene
// announces itself, both rounds of the map's start run in binding order, the locations, points and
// camera bounds stand, a queued trip draws its line, moves its point and completes, and the points'
// views, made from their templates, follow the screen and report a tap.

#include "composition/MapScenePlans.h"
#include "core/time/Clock.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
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
#include "platform/core/LogSink.h"
#include "platform/core/TypeText.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "progression/incidents/IncidentMapSystems.h"
#include "progression/incidents/NestIncident.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/startup/BootedProject.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/markers/MapLocationBehaviour.h"
#include "world/map/paths/MapPathRendererBehaviour.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapPlanContent.h"
#include "world/map/scene/MapPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Maps::MapKeys;

// The fixture boots a project for each test, since GoogleTest builds a new fixture object per
// test, so statistics, incidents and player state changed in one test do not reach the next. The
// constructor's throw is reported by GoogleTest as a failure of that test, and its body is then
// not run.
struct MapWorldStart : Support::Startup::BootedProject {
    // The populator passed to the base captures this and reads plans when a scene is populated.
    // The member plans is constructed after the base class, so the populator must not be called
    // while BootedProject's own constructor runs. The City is loaded from the constructor's body,
    // by which time plans is ready.
    MapWorldStart()
        : BootedProject([](Support::Startup::StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::MapPlanPopulator(
                                plans, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    // The bus is looked up through a callback at the moment it is
                                    // wanted, not when the fixture is built, because the project
                                    // container may not exist yet. In that case the callback
                                    // yields nullptr instead of dereferencing a null project.
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        }) {
        // A new player starts in the City; the map is loaded from there.
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    // The map's manager container once the map is current; nullptr when it did not load.
    Platform::Di::Container* Load() {
        // The order matters: the player's current location is switched to the map first, then the
        // scene is marked to load, and then frames run until it is current. The player's location
        // component is left alone, so it still names the City, which the first test checks through
        // isCurrentLocation and the trip test sees change to the Forest.
        SceneEntity& entity = SceneOf("Location.MapWorld");
        // As going to the map does: the player is on the map, still at the location left.
        Project().Resolve<::Shared::SharedContextProvider>().Context().playerEntity()->ReplaceCurrentLocation(
            Plan::LocationId("Location.MapWorld"));
        entity.isMarkToLoad(true);
        if (!RunUntilCurrent(entity)) return nullptr;
        return ManagerContainer("MapManager");
    }

    // Finds the plan behaviour by searching the children of the scene's root objects, and returns
    // the first one met. It gives nullptr both while the scene is not loaded and when no root
    // holds a plan, so it can be polled between frames. Inside this struct Plan::LocationId still
    // works despite this method's name, because C++ ignores functions when it looks up a name
    // before a double colon.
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
        // The check comes before the frame, so a plan that has already announced itself costs no
        // extra frame. The plan is looked up again on each pass instead of being kept, which also
        // covers the passes in which it does not exist yet.
        for (int i = 0; i < 20; ++i) {
            if (Ecs::Maps::MapPlanBehaviour* plan = Plan(); plan != nullptr && plan->Announced()) return true;
            engine.loop.RunFrames(1);
        }
        return false;
    }

    // The key must equal the scene name that Plan() searches for, which is "MapWorld" and not the
    // location id "Location.MapWorld". The tests read their expected positions from this same
    // loaded content through plans.at, which throws if the key is missing.
    Ecs::Scenes::MapPlans plans{{"MapWorld", Ecs::Maps::MapPlanContent::Load(
                                                 Ecs::Maps::MapPlanContent::Path(VARNHOLT_CONTENT_DIR, "MapWorld"))}};
};

// Turns a list of listeners into their concrete type names, keeping the order. The item is
// dereferenced inside typeid so that a polymorphic object reports its dynamic type: an
// IOnMapLoadedListener pointer to a SaveEnabler gives "Saves::SaveEnabler", not the interface. A
// null item would make typeid throw std::bad_typeid.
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
    // The announcement is not the end of the start: these further frames give the systems their
    // turn to link views and place markers before the checks read them.
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();

    // One entity per marker of the plan, each linked to its marker, the City current.
    for (const Ecs::Maps::MapPlanLocation& location : plans.at("MapWorld").Locations) {
        SCOPED_TRACE(location.Id.ToString());
        // The entity's name is the text of the location id, which is the link between plan and
        // scene used throughout these tests. The null check is an ASSERT because the lines after
        // it dereference the entity.
        MapEntity* entity = ::GetEntityWithName(scene, location.Id.ToString());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->position().Vector, location.Position);
        ASSERT_TRUE(entity->hasBehaviour());
        EXPECT_NE(dynamic_cast<Ecs::Maps::MapLocationBehaviour*>(entity->behaviour().Component.Get()), nullptr);
        // Load() has already set the player's current location to the map, yet the flag is
        // expected on the City. It therefore marks the place the player left, and is expected to
        // be false for the plan's other locations.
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
        // Skips entities that are not location markers. The has-checks come first, so
        // mapPointType() is not read on an entity that lacks the component.
        if (!entity->hasLocation() || !entity->hasMapPointType() ||
            entity->mapPointType().Type != Ecs::Maps::EMapPointType::Location)
            continue;
        SCOPED_TRACE(entity->name().Value);
        ++markers;
        ASSERT_TRUE(entity->hasIconBehaviour());
        auto* view = dynamic_cast<Ecs::Maps::BuildingMapElementBehaviour*>(entity->iconBehaviour().Component.Get());
        ASSERT_NE(view, nullptr);
        // The marker must be a direct child of the very object that carries the layer's rect
        // transform; a marker elsewhere in the window would fail here even if it had the right
        // view.
        EXPECT_EQ(view->Owner().Parent(), &layer->rectTransform().Reference.Get()->Owner());
        ASSERT_TRUE(entity->hasLocationPanel());
        EXPECT_NE(entity->locationPanel().Reference.Get(), nullptr);
        EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Map." + entity->name().Value), nullptr);
    }
    // Without this count the loop above would pass on a scene that has no location markers, since
    // its checks would not run.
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
    // The bounds are gathered into a list first so that a second entity with camera limits fails
    // the test as surely as a missing one. It is an ASSERT because bounds[0] is read next.
    ASSERT_EQ(bounds.size(), 1u);
    // Both rectangles are centred on the origin, and the outer one is twice the inner: Min spans
    // 40 by 30 units, from -20 to 20 and -15 to 15, while Max spans 80 by 60.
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
    // Each point becomes one string of prefab, space and label, so a missing, extra or duplicate
    // point shows up in a single comparison. Sorting makes the result independent of entity order.
    // The player's point has no label, so its string ends in a space, and the expected text must
    // keep that space.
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

// The home points' views come from their templates; a tap on the Base's disc moves the camera's
// target to the Base and is then cleared.
TEST_F(MapWorldStart, AHomePointsViewIsLinkedAndATapOnItMovesTheCameraToItsPlace) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    MapEntity& base = *::GetEntityWithName(scene, "Location.Base");
    ASSERT_TRUE(base.hasId());
    WorldCanvasEntity* home = nullptr;
    // The prefab alone does not identify the point, because the City has a home point of the same
    // prefab. The owner component holds the id of the map entity the point belongs to, so it is
    // matched against the Base's id.
    for (WorldCanvasEntity* point : canvas.GetEntities()) {
        if (point->hasPrefab() && point->prefab().Name == "MapHomePoint" && point->hasOwner() &&
            point->owner().Id == base.id().Value)
            home = point;
    }
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->hasIconBehaviour()) << "the home point's view is linked";
    ASSERT_TRUE(home->hasElementType());
    EXPECT_EQ(home->elementType().Value, Ecs::WorldCanvas::EWorldCanvasUiType::HousePoint);
    EXPECT_TRUE(home->hasOnScreenChangedListener());
    Platform::Engine::SceneObject& view = home->iconBehaviour().Component.Get()->Owner();
    Platform::Ui::Button* disc = nullptr;
    // Searches the view's direct children for the disc by its name in the template. A child of
    // that name without a Button leaves disc null, and the ASSERT below stops the test before the
    // click.
    for (std::size_t i = 0; i < view.ChildCount(); ++i) {
        if (view.Child(i).Name() == "Point") disc = view.Child(i).GetBehaviour<Platform::Ui::Button>();
    }
    ASSERT_NE(disc, nullptr);

    GameEntity* target =
        ::GetEntityWithName(map->Resolve<GameContext>(), Ecs::Building::Ui::BuildingCameraModel::Target);
    ASSERT_NE(target, nullptr);
    // This precondition gives the later equality its meaning: if the target already stood at the
    // Base, the test would pass without the tap doing anything.
    ASSERT_NE(target->position().Vector, base.position().Vector) << "the camera starts at the City";

    // The click only raises the flag on the point's entity, at once and without a frame. The next
    // frame consumes it: the target is then at the Base and the flag is down, so one tap is
    // handled once.
    disc->Click();
    EXPECT_TRUE(home->isClicked());
    engine.loop.RunFrames(1);
    EXPECT_FALSE(home->isClicked());
    EXPECT_EQ(target->position().Vector, base.position().Vector);
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The world canvas places the points and tells their views: on the screen the home points have
// shrunk away and the traveller's point shows; a location moved off the screen grows its home
// point back in a quarter second, and a traveller's point off the screen hides.
TEST_F(MapWorldStart, ThePointsViewsFollowTheScreenAsTheWorldCanvasPlacesThem) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(5);
    MapContext& scene = map->Resolve<MapContext>();
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    MapEntity& base = *::GetEntityWithName(scene, "Location.Base");
    // Returns the first point with the given prefab. An empty label means that the label is not
    // compared, which the traveller's point needs because it carries none; the two home points
    // share a prefab and are told apart by label.
    auto find = [&canvas](const std::string& prefab, const std::string& label) -> WorldCanvasEntity* {
        for (WorldCanvasEntity* point : canvas.GetEntities()) {
            if (point->hasPrefab() && point->prefab().Name == prefab &&
                (label.empty() || (point->hasLabel() && point->label().Value == label)))
                return point;
        }
        return nullptr;
    };
    // Reads the x scale of the view's own object as the measure of how far the point is shown: 0
    // is shrunk away, 1 is full size.
    auto scale = [](const WorldCanvasEntity& point) { return point.iconBehaviour().Component->Owner().LocalScale().x; };
    WorldCanvasEntity* baseHome = find("MapHomePoint", "Location.Base");
    WorldCanvasEntity* cityHome = find("MapHomePoint", "Location.City");
    WorldCanvasEntity* traveller = find(Ecs::Maps::CreatePlayerPointSystem::Prefab, "");
    for (WorldCanvasEntity* point : {baseHome, cityHome, traveller}) {
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(point->hasIconBehaviour());
        EXPECT_TRUE(point->isOnScreen());
    }
    EXPECT_FLOAT_EQ(scale(*baseHome), 0.0f);
    EXPECT_FLOAT_EQ(scale(*cityHome), 0.0f);
    EXPECT_FLOAT_EQ(scale(*traveller), 1.0f);

    // The map location is moved, not its home point. The point has to follow its owner, be found
    // off the screen and then start to grow, so this covers the whole chain from map entity to
    // view.
    base.ReplacePosition({500.0f, 0.0f, 500.0f});
    const double moved = engine.time.RealtimeSinceStartup();
    std::vector<float> grown;
    // Samples the scale after each frame for 0.4 seconds of engine time: 0.25 for the animation
    // and 0.15 to spare for the frames before it starts. The first pass is entered with no time
    // elapsed, so at least one sample exists and grown.back() is valid.
    while (engine.time.RealtimeSinceStartup() - moved < 0.25 + 0.15) {
        engine.loop.RunFrames(1);
        grown.push_back(scale(*baseHome));
    }
    EXPECT_FALSE(baseHome->isOnScreen());
    // is_sorted accepts equal neighbours, so resting values at either end are allowed: 0, 0, 0.4,
    // 1, 1 passes. A jump such as 0, 0, 1, 1 would pass here too, which is why the next check asks
    // for a value strictly between 0 and 1.
    EXPECT_TRUE(std::is_sorted(grown.begin(), grown.end())) << "it grows, never back";
    EXPECT_TRUE(std::any_of(grown.begin(), grown.end(), [](float s) { return s > 0.0f && s < 1.0f; }))
        << "over the animation, not at once";
    EXPECT_FLOAT_EQ(grown.back(), 1.0f);
    EXPECT_FLOAT_EQ(scale(*cityHome), 0.0f) << "the City stays on the screen";

    // Here the point itself is moved, unlike the Base above. Visibility and being on the screen
    // are separate flags: the first stays true while the second drops, and the view must shrink to
    // 0 on the second alone.
    traveller->ReplaceWorldPosition({500.0f, 0.0f, 500.0f});
    engine.loop.RunFrames(8);
    EXPECT_TRUE(traveller->isVisible());
    EXPECT_FALSE(traveller->isOnScreen());
    EXPECT_FLOAT_EQ(scale(*traveller), 0.0f) << "visible but off the screen";
    traveller->ReplaceWorldPosition(::GetEntityWithName(scene, "Location.City")->position().Vector);
    engine.loop.RunFrames(8);
    EXPECT_TRUE(traveller->isOnScreen());
    EXPECT_FLOAT_EQ(scale(*traveller), 1.0f) << "back on the screen";
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The lists are compared whole and in order, so adding, removing or rebinding a listener changes
// the expected text. A new listener belongs at the place where its binding stands among the
// others, not at the end. No frames are run after Load(), since the bindings can be resolved as
// soon as the map is current.
TEST_F(MapWorldStart, BothRoundsOfTheStartHaveTheirListenersInBindingOrder) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    // The listeners built so far, in the map's binding order; the others come with their features.
    EXPECT_EQ(Kinds(map->ResolveAll<Ecs::Maps::IOnMapLoadedListener>()),
              (std::vector<std::string>{"Saves::SaveEnabler", "Ecs::Maps::CreateLocationsSystem",
                                        "Ecs::Incidents::CreateIncidentPointsSystem",
                                        "Ecs::Maps::CreatePlayerHomePointSystem",
                                        "Ui::Hud::Tracking::HudTrackingListener", "Ecs::Maps::CreatePlayerPointSystem",
                                        "Ecs::Maps::MapInitializer", "Ui::Cheats::AutoSceneLoader"}));
    EXPECT_EQ(Kinds(map->ResolveAll<Ecs::Maps::IOnMapInitializedListener>()),
              (std::vector<std::string>{
                  "Saves::ResetLocationOnChangePreset", "Ecs::Scenario::ScenariosActivateSystem",
                  "Ecs::Maps::QuestLocationSystem", "Ecs::Duderos::Tutorial::TutorialArraySystem",
                  "Ecs::Quests::Systems::VisibleQuestInitializedSystem", "Ecs::Incidents::ActivateNextIncidentSystem",
                  "Ecs::Incidents::FailIncidentSystem", "Ecs::Incidents::RestorePointsSystem",
                  "Ecs::Incidents::ChangeConvoyLocationVisibilitySystem", "Ui::Discord::DiscordOpener",
                  "Saves::Processors::MapMovementSaveProcessor", "Ecs::Maps::MapCameraInitialize",
                  "Ecs::Incidents::ActivateIncidentsSystem", "Map::Clouds::MapCloudsController"}));
}

// The order is part of the behaviour: a system that runs later overwrites or reads what an earlier
// one computed from the camera. Moving a binding can leave the objects on values from before the
// last correction.
TEST_F(MapWorldStart, TheCameraUpdatePlacesTheWorldCanvasInBindingOrder) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    // The arrow clamp overrides the projection, and the objects take the final values.
    EXPECT_EQ(Kinds(map->ResolveAll<Ecs::WorldCanvas::ICameraUpdatedListener>()),
              (std::vector<std::string>{
                  "Ecs::WorldCanvas::ApplyPositionSystem", "Ecs::WorldCanvas::UpdateRotatableObjectSystem",
                  "Ecs::WorldCanvas::SynchronizeUiPositionSystem", "Ecs::WorldCanvas::SynchronizeUiRotationSystem",
                  "Ecs::Maps::MapIconRefreshPositionSystem", "Ecs::Building::Ui::BuildingCameraModel",
                  "Ecs::Duderos::WorldPositionSystem"}));
}

TEST_F(MapWorldStart, AQueuedTripShowsItsLineAndMovingPointAndCompletes) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    // The position marker's view, made from its template and linked, names its element type.
    WorldCanvasEntity* marker = nullptr;
    for (WorldCanvasEntity* point : canvas.GetEntities()) {
        if (point->hasPrefab() && point->prefab().Name == Ecs::Maps::CreatePlayerPointSystem::Prefab) marker = point;
    }
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->hasIconBehaviour()) << "the position point's view is linked";
    ASSERT_TRUE(marker->hasElementType());
    EXPECT_EQ(marker->elementType().Value, Ecs::WorldCanvas::EWorldCanvasUiType::PlayerPoint);

    // The two positions are copied by value, so from still holds the starting place when the
    // marker's moved position is compared with it.
    const Platform::Vector3 from = ::GetEntityWithName(scene, "Location.City")->position().Vector;
    const Platform::Vector3 to = ::GetEntityWithName(scene, "Location.Forest")->position().Vector;
    Ecs::Maps::MapPointPath trip;
    // The trip's name is the key for everything that follows: the path entity in the scene carries
    // it, and the renderer finds the trip's line by it.
    trip.Name = MapKeys::PlayerPoint;
    trip.Type = Ecs::Maps::EMapPointPathType::Player;
    trip.Reference = map->Resolve<Ecs::Maps::SimpleMapPathCalculator>().GetPath(from, to);
    trip.Duration = 2;
    // Departure is set to the present, so the trip starts at its beginning. An earlier timestamp
    // would count as time already travelled.
    trip.DepartureTimestamp = map->Resolve<Ecs::IClock>().RealtimeTimestamp();
    trip.Departure = Plan::LocationId("Location.City");
    trip.Destination = Plan::LocationId("Location.Forest");
    // Trips are queued on the project's map context, while the path entity they turn into is
    // looked up in the map scene's context. The queue is copied, extended and put back with
    // Replace, so trips that were already waiting are kept.
    MapContext& project = Project().Resolve<::Shared::MapContextProvider>().Context();
    std::vector<Ecs::Maps::MapPointPath> queue = project.mapPathPoints().Points;
    queue.push_back(trip);
    project.ReplaceMapPathPoints(queue);

    engine.loop.RunFrames(2);
    auto& renderer = Ecs::Maps::MapPathRendererBehaviour::Find(scene);
    ASSERT_NE(::GetEntityWithName(scene, MapKeys::PlayerPoint), nullptr) << "the trip's path entity";
    ASSERT_NE(renderer.Shown(MapKeys::PlayerPoint), nullptr);
    // An empty queue shows that the trip was taken over and not merely read; left in place, it
    // could be started again.
    EXPECT_TRUE(project.mapPathPoints().Points.empty());
    EXPECT_TRUE(marker->hasBoolean() && marker->boolean().Value) << "the timer shows while the trip runs";

    engine.loop.RunFrames(3);
    ASSERT_TRUE(marker->hasWorldPosition());
    EXPECT_NE(marker->worldPosition().Vector, from) << "the point moved along the path";
    ASSERT_TRUE(marker->hasFloat());
    // The marker's number must lie strictly inside the trip's duration of 2, which shows a trip
    // that is under way, neither just set nor finished.
    EXPECT_GT(marker->float_().Value, 0.0f);
    EXPECT_LT(marker->float_().Value, 2.0f);

    // Stops as soon as the path entity is gone and gives up after 40 frames, so a trip that does
    // not complete fails the check below instead of hanging the test.
    for (int i = 0; i < 40 && ::GetEntityWithName(scene, MapKeys::PlayerPoint) != nullptr; ++i) {
        engine.loop.RunFrames(1);
    }
    EXPECT_EQ(::GetEntityWithName(scene, MapKeys::PlayerPoint), nullptr) << "the trip completed";
    EXPECT_EQ(renderer.Shown(MapKeys::PlayerPoint), nullptr);
    EXPECT_EQ(renderer.IdleCount(), 1u) << "its line waits for the next trip";
    EXPECT_TRUE(marker->hasBoolean() && !marker->boolean().Value);
    // Completion reaches beyond the map: the player in the project's shared context, still at the
    // City until then, is now at the trip's destination.
    EXPECT_EQ(Project().Resolve<::Shared::SharedContextProvider>().Context().playerEntity()->location().Name.ToString(),
              "Location.Forest");
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The content's City nest waits for the meat quest: once that is counted complete, the map starts it,
// links the City's entry and announces it.
TEST_F(MapWorldStart, TheCityNestStartsOnTheMapOnceTheMeatQuestIsCompleteWithItsAnnouncement) {
    // The quest is counted before Load() so that the condition is already met when the map's start
    // looks for incidents to begin.
    Project().Resolve<Zelk::Statistics::IStatistics>().IncrementValue("Quest.Complete.Quest.Dider.Meat", 1.0);
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(5);
    // The nest and the City's entry are read from the project's contexts, not from the map's
    // container, and the link is checked by comparing the entry's incident id with the nest's own.
    IncidentEntity* nest = ::GetEntityWithIncidentId(Project().Resolve<::Shared::IncidentContextProvider>().Context(),
                                                     Ecs::Incidents::IncidentId("Incident.Nest.City"));
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->incidentState().Current, Ecs::Incidents::EIncidentState::Started);
    MapEntity* city =
        ::GetEntityWithName(Project().Resolve<::Shared::MapContextProvider>().Context(), std::string("Location.City"));
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->hasIncident());
    EXPECT_EQ(city->incident().Id, nest->incidentId().Id);
    EXPECT_TRUE(Ecs::Duderos::DuderoContextExtensions::IsWindowActive(map->Resolve<DuderoContext>(), "Root.Popup"))
        << "the announcement";
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The announcement's blocks over the map's own services, its text filled with the place's name; its
// button glides the map's camera to the nest's place, the point of a nest at a point.
TEST_F(MapWorldStart, TheNestAnnouncementNamesItsPlaceAndItsButtonShowsIt) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();
    MapEntity& point = *scene.CreateEntity();
    point.AddName(std::string("Point.Nest"));
    // The position differs from the City's, so the glide target tells which of the two places the
    // button chose.
    point.AddPosition(Platform::Vector3{7, 0, -3});
    auto& camera = map->Resolve<Ecs::Building::Ui::BuildingCameraModel>();
    auto& clock = map->Resolve<Ecs::IClock>();
    PopupTests::RecordingPopupBuilder popups;
    Ecs::Incidents::StartNestIncidentPopupDrawer drawer{{popups, map->Resolve<Ui::Styles::StyleConfig>(), clock, scene,
                                                         map->Resolve<Zelk::BbCode::IBbCodeFormatter>(), camera}};
    // The nest lives in a context of its own, apart from the project's incidents, so the map's
    // systems do not act on it and the drawer is driven by this test alone.
    IncidentContext incidents;
    IncidentEntity& nest = *incidents.CreateEntity();
    nest.AddIncidentType(Ecs::Incidents::EIncidentType::Nest);
    // The first state is the one left and the second the one entered, so this reads as a nest that
    // has just started.
    nest.AddIncidentState(Ecs::Incidents::EIncidentState::None, Ecs::Incidents::EIncidentState::Started);
    nest.AddIconId(std::string("Icon.Incident.Nest"));
    nest.AddLocation(Plan::LocationId("Location.City"));
    // The deadline is 90.75 seconds ahead and the popup is expected to say 90: the fraction is
    // dropped, where rounding to the nearest second would give 91.
    nest.AddTimestamp(static_cast<double>(clock.Timestamp()) + 90.75);
    ASSERT_TRUE(drawer.Accept(nest));
    nest.ReplaceIncidentType(Ecs::Incidents::EIncidentType::Escort);
    EXPECT_FALSE(drawer.Accept(nest)) << "a nest only";
    nest.ReplaceIncidentType(Ecs::Incidents::EIncidentType::Nest);
    // The nest keeps this state for the rest of the test, yet Apply below still draws it. Apply
    // does not repeat the test made by Accept, so a caller has to ask Accept first.
    nest.ReplaceIncidentState(Ecs::Incidents::EIncidentState::Started, Ecs::Incidents::EIncidentState::InProgress);
    EXPECT_FALSE(drawer.Accept(nest)) << "only as it starts";

    const struct {
        bool atPoint;
        const char* place;
    } cases[] = {{false, "Location.City"}, {true, "Point.Nest"}};
    // The point id is set in both cases and only the point flag differs. With the flag off, the id
    // must be ignored and the camera sent to the City; with it on, the camera goes to Point.Nest.
    // The text names Old Town both times, because it comes from the nest's location.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        popups.flushed.clear();
        nest.isPoint(c.atPoint);
        nest.ReplacePointId(std::string("Point.Nest"));
        drawer.Apply(nest);
        ASSERT_EQ(popups.flushed.size(), 1u);
        EXPECT_FALSE(popups.flushed[0].showImmediate) << "queued";
        EXPECT_FALSE(popups.flushed[0].isSingle);
        const Ui::Popup::PopupData& data = *popups.flushed[0].data;
        // This comparison fixes the block order that the indexes below rely on: 3 is the timer, 4
        // the second text and 5 the button. The casts are to references, so a block of another
        // type would throw std::bad_cast.
        ASSERT_EQ(data.ToString(), "[Icon][ColorizableIcon][Text][Timer][Text][Button][CloseButton][Background]");
        const auto& timer = dynamic_cast<const Ui::Popup::TimerPopupBlock&>(*data.Blocks[3]);
        EXPECT_EQ(timer.Time, 90.0f) << "whole seconds to the deadline";
        EXPECT_EQ(timer.Label, (Ui::Windows::PopupText{"Ui.Incident.TimeRemaining", false}));
        EXPECT_EQ(timer.Text, (Ui::Windows::PopupText{"", true}));
        const auto& text = dynamic_cast<const Ui::Popup::TextPopupBlock&>(*data.Blocks[4]);
        EXPECT_EQ(text.Position, Ui::Popup::ETextBlockPosition::BottomCenterRestricted);
        EXPECT_EQ(text.Label.Text, "Mutants have nested in Old Town. Clear them out before the time is up!");
        const auto& button = dynamic_cast<const Ui::Popup::ButtonPopupBlock&>(*data.Blocks[5]);
        EXPECT_EQ(button.Label, (Ui::Windows::PopupText{"Ui.Share.Show", false}));
        // Ends a glide left over from the previous case, so that IsGliding() afterwards can be
        // credited to this button's actions.
        camera.Stop();
        for (const auto& action : button.Actions) action();
        ASSERT_TRUE(camera.IsGliding());
        EXPECT_EQ(camera.GlideTarget(), ::GetEntityWithName(scene, std::string(c.place))->position().Vector);
    }
    // A place the map lacks is logged and moves nothing.
    Platform::LogCapture log;
    nest.ReplacePointId(std::string("Point.Gone"));
    popups.flushed.clear();
    drawer.Apply(nest);
    camera.Stop();
    const auto& button = dynamic_cast<const Ui::Popup::ButtonPopupBlock&>(*popups.flushed.at(0).data->Blocks[5]);
    for (const auto& action : button.Actions) action();
    EXPECT_FALSE(camera.IsGliding());
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.text.find("Point.Gone") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A tap on an incident marker: on screen it opens its location's window, off screen the camera
// glides to it; a marker without an owner is logged and its tap taken back.
TEST_F(MapWorldStart, ATappedIncidentMarkerOpensItsLocationOnScreenAndMovesTheCameraOffScreen) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    MapContext& scene = map->Resolve<MapContext>();
    WorldCanvasContext& canvas = map->Resolve<WorldCanvasContext>();
    auto& camera = map->Resolve<Ecs::Building::Ui::BuildingCameraModel>();
    DuderoContext& dudero = map->Resolve<DuderoContext>();
    MapEntity& forest = *::GetEntityWithName(scene, std::string("Location.Forest"));
    ASSERT_TRUE(forest.hasId());
    // Builds a bare marker with just what the tap handling needs: its element type, its owner and
    // the screen flag. It has no view, so the tests below raise the clicked flag directly instead
    // of pressing a button.
    auto marker = [&](bool onScreen) -> WorldCanvasEntity& {
        WorldCanvasEntity& entity = *canvas.CreateEntity();
        entity.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::IncidentPoint);
        entity.AddOwner(forest.id().Value);
        entity.isOnScreen(onScreen);
        return entity;
    };

    WorldCanvasEntity& off = marker(false);
    camera.Stop();
    off.isClicked(true);
    engine.loop.RunFrames(1);
    EXPECT_FALSE(off.isClicked());
    ASSERT_TRUE(camera.IsGliding());
    EXPECT_EQ(camera.GlideTarget(), forest.position().Vector);
    EXPECT_FALSE(Ecs::Duderos::DuderoContextExtensions::IsWindowActive(dudero, "Root.MapLocation"));

    WorldCanvasEntity& on = marker(true);
    // The first marker's glide must be stopped here, or the check that the camera stays still
    // would see that glide and fail.
    camera.Stop();
    on.isClicked(true);
    engine.loop.RunFrames(3);
    EXPECT_FALSE(on.isClicked());
    EXPECT_FALSE(camera.IsGliding()) << "on screen the camera stays";
    EXPECT_TRUE(Ecs::Duderos::DuderoContextExtensions::IsWindowActive(dudero, "Root.MapLocation"));

    Platform::LogCapture log;
    // No owner is added, so there is no location to open or glide to. The flag must be cleared all
    // the same; left up, it would keep the tap pending in later frames.
    WorldCanvasEntity& orphan = *canvas.CreateEntity();
    orphan.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::IncidentPoint);
    orphan.isClicked(true);
    engine.loop.RunFrames(1);
    EXPECT_FALSE(orphan.isClicked());
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.text.find("has no owner") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The shipped mutant attack waits for the player's first death; once that is counted it starts when
// the map opens: its march is laid from the City to the base and, once the horde has arrived, the
// attack and its timer stand at the base entry.
TEST_F(MapWorldStart, AStartedMutantAttackMarchesToTheBaseAndArrivesThere) {
    // The attack belongs to the project's context, so it exists before the map is loaded and the
    // same pointer can be followed through Load() and up to the arrival.
    IncidentContext& incidents = Project().Resolve<::Shared::IncidentContextProvider>().Context();
    IncidentEntity* attack =
        ::GetEntityWithIncidentId(incidents, Ecs::Incidents::IncidentId("Incident.MutantAttack.Base"));
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->isActive()) << "a start incident";
    // Records the state before the death is counted, so that Started after Load() shows the effect
    // of the statistic. The counter is raised before loading because the attack is started as the
    // map opens.
    EXPECT_NE(attack->incidentState().Current, Ecs::Incidents::EIncidentState::Started);
    Project().Resolve<Zelk::Statistics::IStatistics>().IncrementValue("Player.Dead.Death", 1.0);
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntilAnnounced());
    engine.loop.RunFrames(3);
    EXPECT_EQ(attack->incidentState().Current, Ecs::Incidents::EIncidentState::Started);
    MapContext& shared = Project().Resolve<::Shared::MapContextProvider>().Context();
    MapContext& scene = map->Resolve<MapContext>();
    // The path's name is "MutantAttack_" followed by the incident's id, so the march can be found
    // from the attack it belongs to.
    MapEntity* path = ::GetEntityWithName(scene, std::string("MutantAttack_Incident.MutantAttack.Base"));
    ASSERT_NE(path, nullptr) << "the march is on the map";
    EXPECT_EQ(path->mapPathDuration().Value, 20);
    EXPECT_EQ(path->destination().Location.ToString(), "Location.Base");
    ASSERT_TRUE(path->hasIncident());

    // The horde set out long ago: the next frames bring it to the base.
    path->ReplaceDepartureTimestamp(path->departureTimestamp().Value - 21.0);
    engine.loop.RunFrames(3);
    EXPECT_EQ(attack->location().Name.ToString(), "Location.Base");
    // Arrival moves the attack but does not end it: it stays Started, now located at the base. The
    // link is checked in the project's map context, where the Base's entry carries the incident
    // and the City's, where the march began, does not.
    EXPECT_EQ(attack->incidentState().Current, Ecs::Incidents::EIncidentState::Started);
    MapEntity* base = ::GetEntityWithName(shared, std::string("Location.Base"));
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(base->hasIncident());
    EXPECT_EQ(base->incident().Id, attack->incidentId().Id);
    EXPECT_FALSE(::GetEntityWithName(shared, std::string("Location.City"))->hasIncident());
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
