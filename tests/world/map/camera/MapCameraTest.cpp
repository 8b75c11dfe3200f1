// The world map's camera: where it starts, the zoom entity made once its view is linked, the zoom
// reaching the camera limits and the markers one pass later, and the markers' enter buttons.

#include "world/map/camera/MapCamera.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapKeys.h"
#include "world/map/camera/MapCameraTemplate.h"
#include "world/map/camera/MapConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Maps::MapCameraBehaviour;
using Ecs::Maps::MapKeys;
using Ecs::Quests::EQuestType;
using Platform::Vector3;

// Builds small worlds of map, quest, NPC, player and building entities and drives the map camera's
// parts over them. Initialize chooses a start location and makes the camera entity, Link ties a
// scene view to it, and the zoom systems make the zoom entity and pass its height to listeners.
// Those listeners, the camera limit and the marker layout, are then called directly with chosen
// heights. The parts share the contexts and one MapConfig, whose ranges give the tests their
// numbers. Tests with a table build a fresh world or context for each row where entities left by
// an earlier row could change the result.
struct CameraWorld {
    CameraWorld() {
        host.AddScene("MapWorld");
        game.InitializeEntityIndices();
        map.InitializeEntityIndices();
        quests.InitializeEntityIndices();
        npcs.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        building.InitializeEntityIndices();
        // Heights map to a fraction of this range: 40 gives (40 - 20) / (60 - 20) = 0.5. The
        // expected limits, spacings and widths below are worked out from these three ranges, so
        // changing one means working them out again.
        config.Zoom = {20, 60};
        config.IconSpace = {10, 30};
        config.IconWidth = {100, 200};
    }

    MapEntity& Location(const std::string& id, const Vector3& position) {
        MapEntity& entity = *map.CreateEntity();
        entity.AddName(id);
        entity.AddPosition(position);
        return entity;
    }

    void Player(const std::string& location) {
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        player.AddLocation(Plan::LocationId(location));
    }

    QuestEntity& Quest(const std::string& id, EQuestType type, bool tracked) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        quest.AddQuestType(type);
        quest.isTracked(tracked);
        return quest;
    }

    // A condition is an entity of its own in the quest context, tied to its quest by the quest's
    // id and not by a pointer. An empty destination is allowed and stands for a condition that
    // leads nowhere.
    QuestEntity& Condition(const std::string& quest, const std::string& destination, bool complete = false) {
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddConditionOwner(Ecs::Quests::QuestId(quest));
        condition.AddDestinationAddress(Plan::LocationId(destination), "", Ecs::Shared::EAddressType::Location);
        condition.isComplete(complete);
        return condition;
    }

    // The name is what a quest's claimer refers to, and the whereabouts are the location id that
    // the start rule then looks up on the map.
    void Npc(const std::string& name, const std::string& whereabouts) {
        NpcEntity& npc = *npcs.CreateEntity();
        npc.AddName(name);
        npc.AddWhereabouts(Plan::LocationId(whereabouts), "");
    }

    // Has to exist before Initialize runs if its position is to be checked, since the start rule
    // moves the entity it finds under this name.
    GameEntity& Target() {
        GameEntity& target = *game.CreateEntity();
        target.AddName(Ecs::Maps::MapCameraInitialize::BuildingTarget);
        target.AddPosition(Vector3{});
        return target;
    }

    // The initializer lives only for this call; what stays behind is the camera entity in the game
    // context and the moved target.
    void Initialize() {
        Ecs::Maps::MapCameraInitialize initialize({game, quests, npcs, map}, sharedProvider);
        initialize.OnMapInitialized();
    }

    // The camera's view from the map's template, linked to the entity as the view binding does.
    MapCameraBehaviour& Link(GameEntity& camera) {
        Platform::Engine::SceneObject& object = host.CreateObject("Camera");
        // Puts the MapCameraBehaviour on the object, so it must come before the look-up below,
        // whose result is dereferenced unchecked.
        Ecs::Maps::BuildMapCamera(object);
        auto& view = *object.GetBehaviour<MapCameraBehaviour>();
        camera.AddBehaviour(view.Handle());
        view.Link(camera);
        return view;
    }

    GameContext game;
    MapContext map;
    QuestContext quests;
    NpcContext npcs;
    SharedContext shared;
    BuildingContext building;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ecs::Maps::MapConfig config;
    // Last, so the views let their entities go before the contexts end.
    Platform::Engine::SceneHost host;
};

// The world is a plain struct apart from the gtest fixture, so a test can also make further ones
// as locals, one for each row of a table.
struct MapCameraWorld : ::testing::Test, CameraWorld {};

// ---- Start position ----

struct StartCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // world only through their parameter.
    void (*arrange)(CameraWorld&);
    std::optional<Vector3> expected; // none: no camera
};

// The four places all differ, so the camera's position tells which rule chose it. Camera positions
// in the table add 1.5 to the height of the place.
const Vector3 Base{0, 0, 0}, Forest{10, 0, 0}, City{0, 0, 20}, Lake{-5, 0, 5};

const StartCase StartCases[] = {
    {"a tracked NPC quest ready to hand in starts at the claimer, not at its open destination",
     [](CameraWorld& w) {
         // Both answers are on offer here: the claimer stands in the City and the open condition
         // points to the Forest. Getting the City shows that a quest ready to hand in looks at its
         // claimer first.
         QuestEntity& quest = w.Quest("Quest.Hunt", EQuestType::Npc, true);
         quest.isReadyToComplete(true);
         quest.AddQuestClaimer("Npc.Hunter");
         w.Npc("Npc.Hunter", "Location.City");
         w.Condition("Quest.Hunt", "Location.Forest");
     },
     City + Vector3{0, 1.5f, 0}},
    {"a tracked NPC quest without a ready claimer gives its open destination, skipping complete ones",
     [](CameraWorld& w) {
         // The three conditions are tried in turn: the City is already complete, the second has no
         // destination, so the Forest is the first usable one.
         w.Quest("Quest.Hunt", EQuestType::Npc, true);
         w.Condition("Quest.Hunt", "Location.City", true);
         w.Condition("Quest.Hunt", "");
         w.Condition("Quest.Hunt", "Location.Forest");
     },
     Forest + Vector3{0, 1.5f, 0}},
    {"a tracked Regular quest is ignored; the first untracked NPC quest with a destination decides",
     [](CameraWorld& w) {
         // Four quests, one reason each: the tracked one has the wrong type, the next NPC quest
         // has no condition, the Lake quest is the first that fits, and the Forest quest comes too
         // late because it was made after it.
         w.Quest("Quest.Regular", EQuestType::Regular, true);
         w.Condition("Quest.Regular", "Location.City");
         w.Quest("Quest.NoDestination", EQuestType::Npc, false);
         w.Quest("Quest.Lake", EQuestType::Npc, false);
         w.Condition("Quest.Lake", "Location.Lake");
         w.Quest("Quest.Forest", EQuestType::Npc, false);
         w.Condition("Quest.Forest", "Location.Forest");
     },
     Lake + Vector3{0, 1.5f, 0}},
    {"a tracked quest whose claimer does not exist falls through to the other quests",
     [](CameraWorld& w) {
         // The tracked quest has no condition either, so neither its claimer nor a destination
         // gives a place and the search goes on to the untracked Forest quest.
         QuestEntity& quest = w.Quest("Quest.Hunt", EQuestType::Npc, true);
         quest.isReadyToComplete(true);
         quest.AddQuestClaimer("Npc.Gone");
         w.Quest("Quest.Forest", EQuestType::Npc, false);
         w.Condition("Quest.Forest", "Location.Forest");
     },
     Forest + Vector3{0, 1.5f, 0}},
    {"no quest location: where the player stands", [](CameraWorld& w) { w.Player("Location.City"); },
     City + Vector3{0, 1.5f, 0}},
    {"a player on a location the map lacks: the base", [](CameraWorld& w) { w.Player("Location.Moon"); },
     Base + Vector3{0, 1.5f, 0}},
    {"a quest location the map lacks also ends at the base",
     [](CameraWorld& w) {
         // The quest's location id settles the search before the map is asked whether it has such
         // a place. The player in the City is therefore not tried, and the failed look-up goes
         // straight to the base.
         w.Quest("Quest.Moon", EQuestType::Npc, true);
         w.Condition("Quest.Moon", "Location.Moon");
         w.Player("Location.City");
     },
     Base + Vector3{0, 1.5f, 0}},
};

TEST_F(MapCameraWorld, TheCameraStartsOverTheFirstLocationThatTheRulesFind) {
    for (const StartCase& c : StartCases) {
        SCOPED_TRACE(c.name);
        // A world for each row: quests or a camera left from the row before would otherwise decide
        // the next one. It hides the fixture's own world, so every call in this loop must go
        // through w.
        CameraWorld w;
        w.Location("Location.Base", Base);
        w.Location("Location.Forest", Forest);
        w.Location("Location.City", City);
        w.Location("Location.Lake", Lake);
        GameEntity& target = w.Target();
        c.arrange(w);
        w.Initialize();
        GameEntity* camera = w.game.cameraEntity();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->position().Vector, *c.expected);
        // The target stays on the ground while the camera sits 1.5 above it: for the City, (0, 0,
        // 20) against (0, 1.5, 20).
        EXPECT_EQ(target.position().Vector, (*c.expected - Vector3{0, 1.5f, 0})) << "the drag camera's target";
        EXPECT_EQ(camera->prefab().Name, "Camera");
        EXPECT_TRUE(camera->hasId());
        EXPECT_EQ(camera->rotation().Angle, 0.0f);
        // The map camera starts with its heading fixed but its zoom free, so a pinch works on it
        // and a twist does not.
        EXPECT_TRUE(camera->isRotationLocked());
        EXPECT_FALSE(camera->isZoomLocked());
    }
}

TEST_F(MapCameraWorld, AMapWithoutTheBaseOrAnyUsableLocationLogsAndMakesNoCamera) {
    // The Forest is on the map, but no quest or player points to it. It must not be picked just
    // because it is the only place there.
    Location("Location.Forest", Forest);
    Player("Location.Moon");
    Platform::LogCapture log;
    Initialize();
    EXPECT_EQ(game.cameraEntity(), nullptr);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// ---- View and zoom entity ----

TEST_F(MapCameraWorld, TheViewNamesItsCamerasTheLaterOfOneNameWinning) {
    Platform::Engine::SceneObject& object = host.CreateObject("Rig");
    auto& view = object.AddBehaviour<MapCameraBehaviour>();
    // Kept in the order of adding, so that index 2 is the second MapMain and index 0 the one it
    // replaces.
    std::vector<Platform::Cameras::VirtualCamera*> cameras;
    for (const char* name : {"MapMain", "Close", "MapMain"}) {
        auto& camera = object.CreateChild(name).AddBehaviour<Platform::Cameras::VirtualCamera>();
        view.AddCamera(camera);
        cameras.push_back(&camera);
    }
    GameEntity& camera = *game.CreateEntity();
    // Linking is what puts the virtualCameras component on the entity; it is read only after this
    // call.
    view.Link(camera);
    const auto& named = camera.virtualCameras().Cameras;
    ASSERT_EQ(named.Count(), 2u);
    EXPECT_EQ(named.Find("MapMain")->Get(), cameras[2]);
    EXPECT_EQ(named.Find("Close")->Get(), cameras[1]);
}

// Records each zoom it is told.
struct Zooms final : Ecs::Maps::IOnCameraZoom {
    void OnZoom(float zoom) override { heights.push_back(zoom); }
    std::vector<float> heights;
};

TEST_F(MapCameraWorld, TheZoomEntityComesAPassAfterTheLinkAndReachesTheListenersAPassLater) {
    Zooms zooms;
    Ecs::Maps::MapCreateZoomPointSystem create({game});
    Ecs::Maps::MapOnZoomSystem dispatch({{&zooms}}, game);
    // With no quest and no player the start rule ends at the base, and without a base there would
    // be no camera entity to link.
    Location("Location.Base", Base);
    Initialize();
    GameEntity& camera = *game.cameraEntity();
    MapCameraBehaviour& view = Link(camera);

    // One pass, in binding order: the dispatch, then the creation.
    dispatch.Execute();
    create.Execute();
    GameEntity* zoom = ::GetEntityWithName(game, MapKeys::CameraZoom);
    ASSERT_NE(zoom, nullptr);
    const Vector3 local = Ecs::Maps::MapCameraOffset;
    EXPECT_EQ(zoom->position().Vector, local);
    // The radius holds the slope y / z of the first camera's offset. With it the depth follows
    // from any height as z = y / radius, which keeps the zoom on one line.
    EXPECT_FLOAT_EQ(zoom->radius().Value, local.y / local.z);
    EXPECT_EQ(zoom->behaviour().Component.Get(), view.Cameras().front().Get());
    EXPECT_EQ(view.Cameras().front().Get()->Priority(), MapCameraBehaviour::MainPriority);
    EXPECT_TRUE(zooms.heights.empty()) << "made in this pass, heard in the next";

    dispatch.Execute();
    create.Execute();
    // The second pass announces the first height exactly once, though the creating system runs
    // again after it.
    EXPECT_EQ(zooms.heights, std::vector<float>{local.y});
    // Moves along the same line: height 25 with the depth worked out from the slope, as a pinch
    // would do.
    zoom->ReplacePosition({0.0f, 25.0f, 25.0f / zoom->radius().Value});
    dispatch.Execute();
    EXPECT_EQ(zooms.heights, (std::vector<float>{local.y, 25.0f}));
}

TEST_F(MapCameraWorld, ARigThatCannotZoomOrHasNoMainCameraIsLoggedAndNeverRead) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Vector3>> cameras;
        bool zoom;
        int errors;
    };
    // The error counts add up two separate checks. An empty rig fails both, for the first camera
    // and for MapMain. At local z 0 the slope would be 40 / 0, so no zoom entity is made. Without
    // MapMain the slope is 40 / -20 = -2, so the zoom entity is made and only the missing camera
    // is logged.
    const Case cases[] = {
        {"no camera at all", {}, false, 2},
        {"a first camera at local z 0", {{"MapMain", {0, 40, 0}}}, false, 1},
        {"no MapMain", {{"Close", {0, 40, -20}}}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContext context;
        context.InitializeEntityIndices();
        // Declared after the context so that it is destroyed first, and the views let go of their
        // entity while the context still exists.
        Platform::Engine::SceneHost rigs;
        rigs.AddScene("Rigs");
        Ecs::Maps::MapCreateZoomPointSystem create({context});
        Platform::Engine::SceneObject& object = rigs.CreateObject("Rig");
        auto& view = object.AddBehaviour<MapCameraBehaviour>();
        for (const auto& [name, position] : c.cameras) {
            Platform::Engine::SceneObject& lens = object.CreateChild(name);
            lens.LocalPosition(position);
            view.AddCamera(lens.AddBehaviour<Platform::Cameras::VirtualCamera>());
        }
        GameEntity& camera = *context.CreateEntity();
        camera.isCamera(true);
        camera.AddBehaviour(view.Handle());
        view.Link(camera);
        // Opened after the rig is built and linked, so only messages from the creating system are
        // counted.
        Platform::LogCapture log;
        create.Execute();
        EXPECT_EQ(::GetEntityWithName(context, MapKeys::CameraZoom) != nullptr, c.zoom);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), static_cast<std::size_t>(c.errors));
    }
}

// ---- Limits and markers ----

TEST_F(MapCameraWorld, TheLimitMovesFromTheMaxRectangleToTheMinOneWithTheZoom) {
    BuildingEntity& bounds = *building.CreateEntity();
    // The flag and the area (3, 4) are set to values that can be told from defaults, because a
    // zoom must replace the limit and carry these two over.
    bounds.AddBuildingSettings(true, Platform::Vector2Int{3, 4}, Ecs::Building::CameraLimit{});
    // The Min rectangle comes first and the Max second. Swapping them would turn the zoom's effect
    // round.
    bounds.AddCameraLimits(Ecs::Building::CameraLimit{{-10, -6}, {10, 6}},
                           Ecs::Building::CameraLimit{{-40, -30}, {40, 30}});
    Ecs::Maps::CameraLimitActualizerProcessor limits(building, config);
    struct Case {
        float zoom;
        Ecs::Building::CameraLimit expected;
    };
    // At height 40 the fraction is 0.5, so the lower corner is x = -40 + 0.5 * 30 = -25 and y =
    // -30 + 0.5 * 24 = -18. Heights outside 20 to 60 stop at the nearer end and do not
    // extrapolate. The higher the camera, the smaller the area it may roam.
    const Case cases[] = {
        {40.0f, {{-25, -18}, {25, 18}}}, // halfway: the midpoint of the two rectangles
        {10.0f, {{-40, -30}, {40, 30}}}, // below the lowest height: the Max rectangle
        {20.0f, {{-40, -30}, {40, 30}}}, {60.0f, {{-10, -6}, {10, 6}}}, {90.0f, {{-10, -6}, {10, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        limits.OnZoom(c.zoom);
        EXPECT_EQ(bounds.buildingSettings().Value, c.expected);
        EXPECT_TRUE(bounds.buildingSettings().Enabled);
        EXPECT_EQ(bounds.buildingSettings().Area, (Platform::Vector2Int{3, 4}));
    }
}

TEST_F(MapCameraWorld, AZoomWithoutCameraBoundsIsLoggedAndChangesNothing) {
    Ecs::Maps::CameraLimitActualizerProcessor limits(building, config);
    Platform::LogCapture log;
    limits.OnZoom(40.0f);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The processor must not make the missing settings entity itself.
    EXPECT_EQ(building.buildingSettingsEntity(), nullptr);
}

// The pointers are plain and own nothing: the scene host holds the objects, so a Marker is good
// only while its world's host lives.
struct Marker {
    Ecs::Maps::BuildingMapElementBehaviour* view;
    Platform::Ui::RectTransform* space;
    Platform::Ui::RectTransform* width;
    std::vector<Platform::Ui::Button*> buttons;
};

Marker AddMarker(CameraWorld& w, const std::string& name) {
    Platform::Engine::SceneObject& object = w.host.CreateObject(name);
    Marker marker;
    marker.view = &object.AddBehaviour<Ecs::Maps::BuildingMapElementBehaviour>();
    Platform::Engine::SceneObject& spacer = object.CreateChild("VerticalSpace");
    marker.space = &spacer.AddBehaviour<Platform::Ui::RectTransform>();
    marker.view->VerticalSpace = spacer.GetBehaviourRefTo(*marker.space);
    Platform::Engine::SceneObject& body = object.CreateChild("Width");
    marker.width = &body.AddBehaviour<Platform::Ui::RectTransform>();
    marker.view->Width = body.GetBehaviourRefTo(*marker.width);
    for (const char* button : {"Enter", "TopEnter"}) {
        Platform::Engine::SceneObject& child = object.CreateChild(button);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        auto& control = child.AddBehaviour<Platform::Ui::Button>();
        marker.view->EnterButtons.push_back(child.GetBehaviourRefTo(control));
        marker.buttons.push_back(&control);
    }
    // The entity gets no name and no position; the icon component alone is enough for the
    // processor to find the marker.
    MapEntity& entity = *w.map.CreateEntity();
    // The cast to the base class makes this a reference to ABehaviour, the general type handed to
    // the component, while the spacer goes in as a RectTransform.
    entity.AddIconBehaviour(object.GetBehaviourRefTo(*static_cast<Platform::Engine::ABehaviour*>(marker.view)),
                            object.GetBehaviourRefTo(*marker.space));
    return marker;
}

TEST_F(MapCameraWorld, MarkersTakeTheSpacingAndWidthOfTheZoom) {
    std::vector<Marker> markers{AddMarker(*this, "Base"), AddMarker(*this, "City")};
    Ecs::Maps::MapElementsProcessor elements({map, config});
    struct Case {
        float zoom, space, width;
    };
    // Both values shrink as the camera rises. At 40 the fraction is 0.5, giving 30 - 0.5 * 20 = 20
    // and 200 - 0.5 * 100 = 150; at 20 they are at their largest, and 75 is held at the top of the
    // range, giving 10 and 100.
    for (const Case& c : {Case{40.0f, 20.0f, 150.0f}, Case{20.0f, 30.0f, 200.0f}, Case{75.0f, 10.0f, 100.0f}}) {
        SCOPED_TRACE(c.zoom);
        elements.OnZoom(c.zoom);
        for (const Marker& marker : markers) {
            // Spacing is a height and goes to y, width goes to x; each lands on a transform of its
            // own.
            EXPECT_FLOAT_EQ(marker.space->SizeDelta().y, c.space);
            EXPECT_FLOAT_EQ(marker.width->SizeDelta().x, c.width);
        }
    }
}

TEST_F(MapCameraWorld, EnterButtonsOfEveryMarkerSwitchTogether) {
    std::vector<Marker> markers{AddMarker(*this, "Base"), AddMarker(*this, "City")};
    Ecs::Maps::MapElementsProcessor elements({map, config});
    Ecs::Maps::IMapElementsProcessor& processor = elements;
    // Off and then on again, so the switch has to work both ways and reach both buttons of both
    // markers.
    for (bool interactable : {false, true}) {
        processor.SetInteractable(interactable);
        for (const Marker& marker : markers) {
            for (Platform::Ui::Button* button : marker.buttons) EXPECT_EQ(button->Interactable(), interactable);
        }
    }
}

// ---- Settings ----

TEST(MapConfig, ReadsTheShippedShapeAndRefusesBadRanges) {
    const auto config =
        Ecs::Maps::MapConfig::Parse(nlohmann::json::parse(R"({"Zoom": {"Min": 20, "Max": 60}, "ZoomSpeed": 0.05,
            "IconSpace": {"Min": 1, "Max": 2}, "IconWidth": {"Min": 3, "Max": 4}})"),
                                    "map_config.json");
    EXPECT_EQ(config->Zoom.Max, 60);
    EXPECT_FLOAT_EQ(config->ZoomSpeed, 0.05f);
    EXPECT_EQ(config->IconWidth.Min, 3);
    EXPECT_FLOAT_EQ(config->ZoomFraction(40.0f), 0.5f);

    // Each text departs from the good shape in one way: a Min above its Max, no ZoomSpeed, a Zoom
    // without Max, and a key that is not known. All are well-formed JSON, so the exception comes
    // from MapConfig's own checks and not from the JSON parser.
    for (
        const char* bad : {
            R"({"Zoom": {"Min": 60, "Max": 20}, "ZoomSpeed": 0.05, "IconSpace": {"Min": 1, "Max": 2},
                 "IconWidth": {"Min": 3, "Max": 4}})",
            R"({"Zoom": {"Min": 20, "Max": 60}, "IconSpace": {"Min": 1, "Max": 2}, "IconWidth": {"Min": 3, "Max": 4}})",
            R"({"Zoom": {"Min": 20}, "ZoomSpeed": 0.05, "IconSpace": {"Min": 1, "Max": 2},
                 "IconWidth": {"Min": 3, "Max": 4}})",
            R"({"Zoom": {"Min": 20, "Max": 60}, "ZoomSpeed": 0.05, "IconSpace": {"Min": 1, "Max": 2},
                 "IconWidth": {"Min": 3, "Max": 4}, "Extra": 1})",
        }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Ecs::Maps::MapConfig::Parse(nlohmann::json::parse(bad), "map_config.json"),
                     Platform::DataException);
    }
    Ecs::Maps::MapConfig flat;
    // The plain formula would give 0 / 0 here, a NaN, which compares unequal to everything. The
    // fraction is defined as 0 instead.
    flat.Zoom = {30, 30};
    EXPECT_EQ(flat.ZoomFraction(30.0f), 0.0f) << "an empty range never divides by zero";
}

} // namespace
