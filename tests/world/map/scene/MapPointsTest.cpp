// The map's world-space points: the player's home point and position at start, the quest points,
// the base's and the convoy's points and the home point following the current location.

#include "MapSceneWorld.h"

#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "world/map/scene/MapPoints.h"
#include "world/map/scene/MapStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MapSceneTests {
namespace {

using Ecs::Incidents::EIncidentType;
using Ecs::Maps::CreateConvoyPointByActiveSystem;
using Ecs::Maps::CreateConvoyPointSystem;
using Ecs::Maps::CreateHomePointSystem;
using Ecs::Maps::CreateNestPointByActiveSystem;
using Ecs::Maps::CreateNestPointByLoadSystem;
using Ecs::Maps::CreatePlayerHomePointSystem;
using Ecs::Maps::CreatePlayerPointSystem;
using Ecs::Maps::EMapPointType;
using Ecs::Maps::MapKeys;
using Ecs::Maps::QuestLocationSystem;
using Ecs::Maps::UpdatePlayerHomePointSystem;
using Ecs::WorldCanvas::EBorderMarkType;
using Ecs::WorldCanvas::EEcsContext;
using Ecs::WorldCanvas::ELayer;
using Ui::Styles::ETextType;

// Nulling projectBus leaves the plans from BuildPlan with no bus to announce themselves on, so
// nothing runs behind a test's back: the tests call OnMapLoaded, OnMapInitialized or Execute on
// the systems themselves, in the order they need. GoogleTest builds a new fixture per test, so
// contexts, icons and ids start afresh.
struct MapPoints : MapSceneWorld {
    MapPoints() { projectBus = nullptr; }

    // A location of the scene Map context, as the locations system makes it.
    MapEntity& Location(const std::string& id, Platform::Vector3 position, EMapPointType type = EMapPointType::Location,
                        bool visible = true) {
        MapEntity& entity = *map.CreateEntity();
        entity.AddId(InstanceId(nextId++));
        entity.AddName(id);
        entity.AddPosition(position);
        entity.isVisible(visible);
        entity.AddMapPointType(type);
        entity.AddLocation(Plan::LocationId(id));
        return entity;
    }

    // The loaded listeners' start, with the forest current.
    void LoadWithForestCurrent() {
        // The player must stand somewhere before the locations are made, because OnMapLoaded is
        // where the entity matching the player's location becomes current. The default plan yields
        // two locations, the base at (0, 0, 0) and the forest at (5, 0, 7), of which the forest is
        // current.
        Player("Location.Forest");
        Ecs::Maps::CreateLocationsSystem({map, locations}, sharedProvider).OnMapLoaded(BuildPlan());
    }

    std::vector<WorldCanvasEntity*> Points() {
        std::vector<WorldCanvasEntity*> points;
        for (WorldCanvasEntity* entity : canvas.GetEntities()) points.push_back(entity);
        return points;
    }

    // An incident of the project-wide context; an empty location leaves Location out.
    IncidentEntity& Incident(EIncidentType type, const std::string& location, bool active = true,
                             bool cooling = false) {
        // Location comes last, after the type, the active flag and any cooldown, so the incident
        // is complete by the time it gains the component the active systems listen for. Tests that
        // want to add Location themselves pass an empty string and call AddLocation afterwards.
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(type);
        incident.isActive(active);
        if (cooling) incident.AddCooldown(1'700'000'000);
        if (!location.empty()) incident.AddLocation(Plan::LocationId(location));
        return incident;
    }

    // Counts up for as long as the fixture lives and is not reset when a test clears the map. In a
    // table test that makes a location per row, the first gets 100, the second 101 and so on, so a
    // point that still held the previous owner would fail the owner check.
    std::int32_t nextId = 100;
    ::Contexts contexts;
    ::Shared::IncidentContextProvider incidentsProvider{contexts};
};

// What every map home point carries.
void ExpectHomePoint(const WorldCanvasEntity& point, const MapEntity& owner) {
    // Expectations rather than assertions, so one mismatch still lets the rest be reported. The
    // label is compared with the Location component, not with the entity's name. Border mark,
    // colour, icon and float differ between kinds of point and are left to the tests.
    EXPECT_EQ(point.prefab().Name, "MapHomePoint");
    EXPECT_EQ(point.layer().Value, ELayer::First);
    EXPECT_EQ(point.context().Value, EEcsContext::Map);
    EXPECT_EQ(point.worldPosition().Vector, owner.position().Vector);
    EXPECT_EQ(point.owner().Id, owner.id().Value);
    EXPECT_EQ(point.label().Value, owner.location().Name.ToString());
    EXPECT_TRUE(point.isVisible());
}

TEST_F(MapPoints, ThePlayerGetsAHomePointAndAPositionMarkerAtTheCurrentLocation) {
    // The picture has to be registered before the system runs, or Find would return null for it.
    // The icon component holds its sprite weakly, which is why the tests compare lock() with this
    // pointer; the icon table keeps the sprite alive meanwhile.
    const Ui::IconSprite man = icons.Add(CreatePlayerHomePointSystem::Icon);
    LoadWithForestCurrent();
    MapEntity& forest = *map.currentLocationEntity();
    CreatePlayerHomePointSystem(canvas, icons, map).OnMapLoaded(BuildPlan());
    CreatePlayerPointSystem(canvas, map).OnMapLoaded(BuildPlan());

    WorldCanvasEntity* home = ::GetEntityWithName(canvas, MapKeys::PlayerPoint);
    ASSERT_NE(home, nullptr);
    ExpectHomePoint(*home, forest);
    EXPECT_EQ(home->borderMark().Type, EBorderMarkType::Player);
    EXPECT_EQ(home->colorId().Value, ETextType::Orange);
    EXPECT_EQ(home->icon().Sprite.lock(), man);

    const std::vector<WorldCanvasEntity*> points = Points();
    ASSERT_EQ(points.size(), 2u);
    // The marker is picked by position: its system ran second, so it is expected as the last of
    // the two entities. It shares layer and place with the home point but, unlike it, has no
    // owner.
    WorldCanvasEntity& marker = *points.back();
    EXPECT_EQ(marker.prefab().Name, CreatePlayerPointSystem::Prefab);
    EXPECT_EQ(marker.layer().Value, ELayer::First);
    EXPECT_EQ(marker.worldPosition().Vector, forest.position().Vector);
    EXPECT_EQ(marker.context().Value, EEcsContext::Map);
    EXPECT_FALSE(marker.boolean().Value);
    EXPECT_TRUE(marker.isVisible());
    EXPECT_FALSE(marker.hasOwner());
}

TEST_F(MapPoints, APlayerOnNoKnownLocationIsReportedAndGetsNoPoint) {
    // Installed before the systems run, so that it catches what they log. The missing location is
    // logged at exception level and not thrown, so both OnMapLoaded calls return normally; the
    // home point system stays silent, which is why exactly one such line is expected.
    Platform::LogCapture log;
    Player("Location.Nowhere");
    Ecs::Maps::CreateLocationsSystem({map, locations}, sharedProvider).OnMapLoaded(BuildPlan());
    ASSERT_EQ(map.currentLocationEntity(), nullptr);
    CreatePlayerHomePointSystem(canvas, icons, map).OnMapLoaded(BuildPlan());
    CreatePlayerPointSystem(canvas, map).OnMapLoaded(BuildPlan());
    EXPECT_TRUE(Points().empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Exception), 1u);
    // rfind with start 0 can match nowhere but at the beginning, so this tests for a prefix and
    // ignores whatever follows it.
    EXPECT_EQ(log.Lines().back().text.rfind("[CreatePlayerPointSystem] Player in: null", 0), 0u);
}

TEST_F(MapPoints, AHomePointNeedsAnOwnerWithIdPositionAndLocation) {
    MapEntity& bare = *map.CreateEntity();
    bare.AddName("Bare");
    EXPECT_THROW(Ecs::WorldCanvas::WorldCanvasExtensions::CreateMapHomePoint(canvas, bare), Platform::Exception);
    EXPECT_TRUE(Points().empty());
}

// Builds the two ways a quest can lead to a place. A quest ready to complete leads through its
// claimer's name to the Npc of that name and on to that Npc's whereabouts; an open condition leads
// through its destination address and names its quest by id. System gathers the four contexts and
// the icons for the code under test.
struct QuestPoints : MapPoints {
    QuestEntity& Quest(const std::string& id, const std::string& image = "Quest.Icon") {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        quest.AddImage(image);
        return quest;
    }
    QuestEntity& Ready(const std::string& id, const std::string& claimer) {
        QuestEntity& quest = Quest(id);
        quest.AddQuestClaimer(claimer);
        quest.isReadyToComplete(true);
        return quest;
    }
    QuestEntity& Condition(const std::string& quest, const std::string& destination) {
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddCondition(static_cast<Ecs::Quests::EQuestCondition>(0));
        condition.AddConditionOwner(Ecs::Quests::QuestId(quest));
        condition.AddDestinationAddress(Plan::LocationId(destination), "", static_cast<Ecs::Shared::EAddressType>(0));
        return condition;
    }
    void Npc(const std::string& name, const std::string& whereabouts) {
        NpcEntity& npc = *npcs.CreateEntity();
        npc.AddName(name);
        npc.AddWhereabouts(Plan::LocationId(whereabouts), "");
    }
    QuestLocationSystem System() { return QuestLocationSystem({quests, map, npcs, canvas, icons}); }
};

TEST_F(QuestPoints, AReadyQuestAndADestinationOfOneQuestAtOneLocationMakeOnePoint) {
    const Ui::IconSprite picture = icons.Add("Quest.Icon");
    MapEntity& forest = Location("Location.Forest", {3, 0, 4});
    Ready("Quest.Wood", "Npc.Hunter");
    Npc("Npc.Hunter", "Location.Forest");
    // Both routes now end at the forest: the hunter stands there and the condition points there.
    // They belong to the same quest, so the expected count is one point, not two, found on the
    // canvas under the quest's id.
    Condition("Quest.Wood", "Location.Forest");
    System().OnMapInitialized();

    EXPECT_TRUE(forest.isQuestLocation());
    ASSERT_EQ(Points().size(), 1u);
    WorldCanvasEntity& point = *::GetEntityWithName(canvas, "Quest.Wood");
    ExpectHomePoint(point, forest);
    EXPECT_EQ(point.borderMark().Type, EBorderMarkType::Quest);
    EXPECT_EQ(point.float_().Value, 1.5f);
    EXPECT_EQ(point.colorId().Value, ETextType::Lightblue);
    EXPECT_EQ(point.icon().Sprite.lock(), picture);
}

TEST_F(QuestPoints, QuestsThatNameNoSceneLocationGetNoPointAndNoFlag) {
    MapEntity& forest = Location("Location.Forest", {3, 0, 4});
    Ready("Quest.NoClaimer", "Npc.Nobody");    // the claimer does not exist
    Ready("Quest.Elsewhere", "Npc.Traveller"); // the claimer is nowhere on the map
    Npc("Npc.Traveller", "Location.Unknown");
    Quest("Quest.Road");
    Condition("Quest.Road", ""); // no destination
    // Of the destinations and whereabouts in this test, this alone names a location the map has,
    // so the forest's flag would be raised if completed conditions were still followed. The others
    // lead nowhere: no such Npc, a place the map lacks, an empty address.
    QuestEntity& done = Condition("Quest.Road", "Location.Forest");
    done.isComplete(true); // a complete condition is not open
    System().OnMapInitialized();
    EXPECT_FALSE(forest.isQuestLocation());
    EXPECT_TRUE(Points().empty());
}

TEST_F(MapPoints, TheBaseGetsAHomePointOnlyAsALocationOrAPoint) {
    const Ui::IconSprite structure = icons.Add(CreateHomePointSystem::Icon);
    CreateHomePointSystem system({canvas, icons}, map);
    struct Case {
        const char* id;
        EMapPointType type;
        bool point;
    };
    // The first four rows keep the base's id and vary the type, so they show which types are
    // accepted. The last keeps an accepted type and changes the id, so it shows that the type
    // alone is not enough.
    const Case cases[] = {
        {"Location.Base", EMapPointType::Location, true},    {"Location.Base", EMapPointType::Point, true},
        {"Location.Base", EMapPointType::Path, false},       {"Location.Base", EMapPointType::Raid, false},
        {"Location.Forest", EMapPointType::Location, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(static_cast<int>(c.type)));
        // The system outlives the cases, so both contexts are cleared by hand. Otherwise the point
        // of the first row would still be on the canvas in the second, giving a count of 2 where 1
        // is expected.
        canvas.DestroyAllEntities();
        map.DestroyAllEntities();
        MapEntity& base = Location(c.id, {1, 0, 1}, c.type);
        system.Execute();
        const std::vector<WorldCanvasEntity*> points = Points();
        ASSERT_EQ(points.size(), c.point ? 1u : 0u);
        if (!c.point) continue;
        ExpectHomePoint(*points[0], base);
        EXPECT_EQ(points[0]->borderMark().Type, EBorderMarkType::Base);
        EXPECT_EQ(points[0]->colorId().Value, ETextType::Orange);
        EXPECT_EQ(points[0]->icon().Sprite.lock(), structure);
    }
}

TEST_F(MapPoints, TheConvoyGetsItsPointOnlyWhenItsLocationAppearsVisible) {
    const Ui::IconSprite escort = icons.Add("Incident.Escort");
    CreateConvoyPointSystem system({canvas, icons}, map);
    Location(CreateConvoyPointSystem::Convoy, {0, 0, 9}, EMapPointType::Point, false);
    system.Execute();
    EXPECT_TRUE(Points().empty());
    map.DestroyAllEntities();
    MapEntity& shown = Location(CreateConvoyPointSystem::Convoy, {2, 0, 9}, EMapPointType::Point, true);
    system.Execute();
    ASSERT_EQ(Points().size(), 1u);
    WorldCanvasEntity& point = *Points()[0];
    ExpectHomePoint(point, shown);
    EXPECT_EQ(point.borderMark().Type, EBorderMarkType::Incident);
    EXPECT_EQ(point.float_().Value, 2.0f);
    EXPECT_EQ(point.colorId().Value, ETextType::GrayB7B7B7);
    EXPECT_EQ(point.icon().Sprite.lock(), escort);
}

TEST_F(MapPoints, AConvoyLocationHiddenAtLoadGetsItsPointFromItsActiveEscort) {
    const Ui::IconSprite escort = icons.Add("Incident.Escort");
    CreateConvoyPointSystem byLoad({canvas, icons}, map);
    CreateConvoyPointByActiveSystem byActive(incidentsProvider, map, canvas, icons);
    MapEntity& convoy = Location(CreateConvoyPointSystem::Convoy, {2, 0, 9}, EMapPointType::Point, false);
    byLoad.Execute();
    ASSERT_TRUE(Points().empty());

    // Neither an idle escort, a nest, nor an escort headed to no location or to one the scene lacks.
    Incident(EIncidentType::Escort, CreateConvoyPointSystem::Convoy, false);
    // Each of the four incidents misses in one respect: the active flag, the type, the Location
    // component, or a location the map has. They stay in the context for the later runs, where
    // they must go on adding nothing.
    Incident(EIncidentType::Nest, CreateConvoyPointSystem::Convoy);
    Incident(EIncidentType::Escort, "");
    Incident(EIncidentType::Escort, "Location.Nowhere");
    byActive.Execute();
    EXPECT_TRUE(Points().empty());

    IncidentEntity& active = Incident(EIncidentType::Escort, "");
    active.AddLocation(Plan::LocationId(CreateConvoyPointSystem::Convoy));
    byActive.Execute();
    ASSERT_EQ(Points().size(), 1u);
    WorldCanvasEntity& point = *Points()[0];
    ExpectHomePoint(point, convoy);
    EXPECT_EQ(point.borderMark().Type, EBorderMarkType::Incident);
    EXPECT_EQ(point.float_().Value, 2.0f);
    EXPECT_EQ(point.colorId().Value, ETextType::GrayB7B7B7);
    EXPECT_EQ(point.icon().Sprite.lock(), escort);

    // Leaving its location is heard, but makes no point.
    active.RemoveLocation();
    // The incident reaches Execute without a Location component this time, so its location must
    // not be read unchecked; the count of 1 also shows that the existing point is left in place.
    byActive.Execute();
    EXPECT_EQ(Points().size(), 1u);
}

TEST_F(MapPoints, ANestShowsItsPointAsItsLocationLoadsOnlyWhileActiveAndNotCoolingDown) {
    const Ui::IconSprite nest = icons.Add(Ecs::Maps::NestPoint::Icon);
    CreateNestPointByLoadSystem system({canvas, icons}, map, incidentsProvider);
    struct Case {
        const char* name;
        EMapPointType type;
        EIncidentType incident;
        bool active;
        bool cooling;
        bool point;
    };
    const Case cases[] = {
        {"an active nest at a location", EMapPointType::Location, EIncidentType::Nest, true, false, true},
        {"an active nest at a map point", EMapPointType::Point, EIncidentType::Nest, true, false, true},
        {"on a path", EMapPointType::Path, EIncidentType::Nest, true, false, false},
        {"at a raid", EMapPointType::Raid, EIncidentType::Nest, true, false, false},
        {"an idle nest", EMapPointType::Location, EIncidentType::Nest, false, false, false},
        {"a nest cooling down", EMapPointType::Location, EIncidentType::Nest, true, true, false},
        {"an escort", EMapPointType::Location, EIncidentType::Escort, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.DestroyAllEntities();
        map.DestroyAllEntities();
        // Incidents are cleared too, as the lookup goes by location: the active nest of the first
        // row would still be at the forest in the idle row and would earn it a point.
        contexts.incident().DestroyAllEntities();
        Incident(c.incident, "Location.Forest", c.active, c.cooling);
        MapEntity& forest = Location("Location.Forest", {4, 0, 4}, c.type);
        system.Execute();
        const std::vector<WorldCanvasEntity*> points = Points();
        ASSERT_EQ(points.size(), c.point ? 1u : 0u);
        if (!c.point) continue;
        ExpectHomePoint(*points[0], forest);
        EXPECT_EQ(points[0]->borderMark().Type, EBorderMarkType::Incident);
        EXPECT_EQ(points[0]->colorId().Value, ETextType::GrayB7B7B7);
        EXPECT_EQ(points[0]->icon().Sprite.lock(), nest);
        EXPECT_FALSE(points[0]->hasFloat());
    }

    // A location without incidents gets none.
    canvas.DestroyAllEntities();
    contexts.incident().DestroyAllEntities();
    // The map is not cleared, so the forest of the last row remains. The base is the new arrival,
    // and with the incident context empty there is nothing at it to show.
    Location("Location.Base", {0, 0, 0});
    system.Execute();
    EXPECT_TRUE(Points().empty());
}

TEST_F(MapPoints, ANestActivatedAtALocationShowsItsPointThere) {
    const Ui::IconSprite nest = icons.Add(Ecs::Maps::NestPoint::Icon);
    MapEntity& forest = Location("Location.Forest", {4, 0, 4});
    struct Case {
        const char* name;
        EIncidentType type;
        const char* location;
        bool active;
        bool cooling;
        bool point;
    };
    const Case cases[] = {
        {"an active nest", EIncidentType::Nest, "Location.Forest", true, false, true},
        {"an idle nest", EIncidentType::Nest, "Location.Forest", false, false, false},
        {"a nest cooling down", EIncidentType::Nest, "Location.Forest", true, true, false},
        {"an escort", EIncidentType::Escort, "Location.Forest", true, false, false},
        {"the empty location", EIncidentType::Nest, "", true, false, false},
        {"a location the scene lacks", EIncidentType::Nest, "Location.Nowhere", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.DestroyAllEntities();
        contexts.incident().DestroyAllEntities();
        // A system of its own per case: it hears the incidents leave their locations as they go.
        CreateNestPointByActiveSystem system(incidentsProvider, map, canvas, icons);
        IncidentEntity& incident = Incident(c.type, "", c.active, c.cooling);
        // Added by hand because the helper leaves the component out for an empty string. The row
        // named "the empty location" thus has a Location component with an empty id, which is a
        // different input from having none.
        incident.AddLocation(Plan::LocationId(c.location));
        system.Execute();
        const std::vector<WorldCanvasEntity*> points = Points();
        ASSERT_EQ(points.size(), c.point ? 1u : 0u);
        if (!c.point) continue;
        ExpectHomePoint(*points[0], forest);
        EXPECT_EQ(points[0]->borderMark().Type, EBorderMarkType::Incident);
        EXPECT_EQ(points[0]->icon().Sprite.lock(), nest);
    }
}

TEST_F(MapPoints, WithoutThePlayersHomePointAChangeOfLocationMakesNone) {
    LoadWithForestCurrent();
    UpdatePlayerHomePointSystem system({map, canvas}, sharedProvider);
    // The base is on the map and the system was built before the change, so the missing home point
    // is the one reason nothing appears; the system moves a point and does not create one.
    shared.SetScene(Zelk::Scenes::SceneId("MapWorld"))->AddCurrentLocation(Plan::LocationId("Location.Base"));
    system.Execute();
    EXPECT_TRUE(Points().empty());
}

TEST_F(MapPoints, ThePlayersHomePointFollowsTheCurrentLocation) {
    LoadWithForestCurrent();
    CreatePlayerHomePointSystem(canvas, icons, map).OnMapLoaded(BuildPlan());
    UpdatePlayerHomePointSystem system({map, canvas}, sharedProvider);
    WorldCanvasEntity& point = *::GetEntityWithName(canvas, MapKeys::PlayerPoint);
    MapEntity& base = *::GetEntityWithName(map, "Location.Base");
    SharedEntity& scene = *shared.SetScene(Zelk::Scenes::SceneId("MapWorld"));

    // A location the scene lacks changes nothing; the base moves the point there.
    scene.ReplaceCurrentLocation(Plan::LocationId("Location.Nowhere"));
    system.Execute();
    // Nowhere has no map entity, so the point keeps the forest's label from its creation. The next
    // step moves it from the forest's (5, 0, 7) to the base's (0, 0, 0), and place, owner and
    // label have to change together.
    EXPECT_EQ(point.label().Value, "Location.Forest");
    scene.ReplaceCurrentLocation(Plan::LocationId("Location.Base"));
    system.Execute();
    EXPECT_EQ(point.worldPosition().Vector, base.position().Vector);
    EXPECT_EQ(point.owner().Id, base.id().Value);
    EXPECT_EQ(point.label().Value, "Location.Base");

    // An entity without Scene is not the scene's.
    SharedEntity& other = *shared.CreateEntity();
    // The forest is a known location, so following this entity would visibly pull the point back.
    // That the label stays on the base shows the missing Scene is what rules it out.
    other.AddCurrentLocation(Plan::LocationId("Location.Forest"));
    system.Execute();
    EXPECT_EQ(point.label().Value, "Location.Base");
}

} // namespace
} // namespace MapSceneTests
