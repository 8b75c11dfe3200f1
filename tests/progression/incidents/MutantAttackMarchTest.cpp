/*
 * Follows a mutant attack's march over the map: laying or restoring its path, its arrival at the
 * base and a tap on its marker. MarchScene puts the attack, the place entries and the marker into
 * shared contexts, and the tests then drive the path controller or run one of the two systems on
 * them. Results are read back from those contexts, from the popups the drawer has noted and from
 * the count of saves. The scene has to be complete before a system runs, since the systems find
 * places and attack by name and id.
 */
#include "IncidentMapScene.h"

#include "progression/incidents/MutantAttackMarch.h"
#include "world/map/RunPathController.h"

namespace {

using Ecs::Maps::EMapPointPathType;
using Ecs::Maps::MapPointPath;

// Accepts any incident it is offered and notes the id instead of drawing, so a test sees both
// which popups were asked for and how many.
struct Drawer final : Ecs::IIncidentPopupDrawer {
    bool Accept(IncidentEntity&) override { return true; }
    void Apply(IncidentEntity& incident) override { shown.push_back(incident.incidentId().Id.Value()); }
    std::vector<std::string> shown;
};

// The map of a march from "Point.A" in the City to the base: the scene's base marker, the start
// point's marker, the attack Started there and the City's entry naming it with its timer.
struct MarchScene : MapScene {
    MarchScene() {
        MapEntity& base = *scene.CreateEntity();
        // The marker below starts with owner 700; after an arrival its owner must be this 800.
        base.AddId(InstanceId(800));
        base.AddName(Base);
        base.AddPosition(Platform::Vector3{10, 0, 0});
        // Point() dereferences its lookup without a check, so the base scene must already hold an
        // entity named "Point.A".
        MapEntity& point = Point();
        point.AddMapPointType(Ecs::Maps::EMapPointType::Point);
        point.AddLocation(Plan::LocationId(City));
        marker.AddOwner(InstanceId(700));
        marker.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::MutantAttackPoint);
        marker.isVisible(true);

        auto row = std::make_shared<MutantAttackEntry>();
        // The march takes its duration from this settings row: the 300 comes back as Duration on
        // the path that is laid.
        row->MoveToBaseDuration = 300;
        IncidentEntity& incident = Make("Attack", EIncidentType::MutantAttack, AtPoint);
        incident.AddIncidentSettings(row);
        incident.isPoint(true);
        incident.AddPointId("Point.A");
        // The attack stands at Point.A but belongs to the City. The path departs from the point,
        // while the incident and its timer are kept on the City's entry.
        incident.ReplaceLocation(Plan::LocationId(City));
        X::SetIncidentState(incident, EIncidentState::Started);
        Entry(City).AddIncident(IncidentId("Attack"));
        Entry(City).AddTimerTimestamp(555);
    }

    IncidentEntity& Attack() { return *GetEntityWithIncidentId(contexts.incident(), IncidentId("Attack")); }
    MapEntity& Point() { return *GetEntityWithName(scene, "Point.A"); }
    // Returns a copy, and an empty list when the component is absent, so later changes on the map
    // do not show in a list taken earlier.
    std::vector<MapPointPath> Paths() {
        return contexts.map().hasMapPathPoints() ? contexts.map().mapPathPoints().Points : std::vector<MapPointPath>{};
    }
    // The map's path entity of the march, complete.
    MapEntity& Arrive() {
        MapEntity& path = *scene.CreateEntity();
        path.AddMapPathType(EMapPointPathType::MutantAttack);
        path.AddIncident(IncidentId("Attack"));
        path.AddLocation(Plan::LocationId(City));
        path.AddDestination(Plan::LocationId(Base));
        // Set last, when type, incident, start and destination are in place, so the path is never
        // complete with parts lacking.
        path.isComplete(true);
        return path;
    }

    WorldCanvasEntity& marker = *worldCanvas.CreateEntity();
    Drawer drawer;
    // Keeps the address of drawer, and the two systems below are built from drawers, so these
    // members must stay in this order.
    Ecs::IncidentDrawerStrategy drawers{{&drawer}};
    SetMutantAttackReadyToStartSystem ready{{map, incidents, worldCanvas, saves, drawers}, scene};
    MutantAttackPointClickedSystem clicked{{drawers, map, scene, incidents}, worldCanvas};
};

TEST(MutantAttackMarchTest, ASavedMarchIsLaidOnlyForAStartedAttackWithoutOne) {
    struct Case {
        const char* name;
        EIncidentState state;
        bool pathEntity;
        bool pathEntry;
        EMapPointPathType type;
        bool accepts;
    };
    // The first case meets all the conditions and the others break one each: the type must be
    // MutantAttack, the attack's state Started, and no march may exist, either as an entity on the
    // map or as an entry in the list of paths.
    const Case cases[] = {
        {"a started attack without a march", EIncidentState::Started, false, false, EMapPointPathType::MutantAttack,
         true},
        {"a player's path", EIncidentState::Started, false, false, EMapPointPathType::Player, false},
        {"no attack started", EIncidentState::Skipped, false, false, EMapPointPathType::MutantAttack, false},
        {"a march entity on the map", EIncidentState::Started, true, false, EMapPointPathType::MutantAttack, false},
        {"a march in the list of paths", EIncidentState::Started, false, true, EMapPointPathType::MutantAttack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarchScene map;
        map.Attack().ReplaceIncidentState(EIncidentState::None, c.state);
        if (c.pathEntity) map.scene.CreateEntity()->AddMapPathType(EMapPointPathType::MutantAttack);
        if (c.pathEntry) {
            MapPointPath entry;
            entry.Type = EMapPointPathType::MutantAttack;
            map.contexts.map().ReplaceMapPathPoints(std::vector<MapPointPath>{entry});
        }
        EXPECT_EQ(map.paths.Accepts(c.type), c.accepts);
    }
}

TEST(MutantAttackMarchTest, ANewMarchCarriesItsIdAndARestoredOneIsLaidOnceWithoutIt) {
    MarchScene map;
    MapPointPath player;
    player.Name = "Player";
    // A player's path is already in the list, so the new march must be appended behind it: two
    // entries, with the march at index 1.
    map.contexts.map().ReplaceMapPathPoints(std::vector<MapPointPath>{player});
    CreateMutantAttackPointListener start{map.scene, map.map, map.worldCanvas, map.random, map.paths, map.saves};
    // The random source is scripted, so its value has to be queued before Apply.
    map.random.PushInt(0);
    start.Apply(map.Attack());
    std::vector<MapPointPath> paths = map.Paths();
    ASSERT_EQ(paths.size(), 2u);
    // Refers into the local list, which is assigned anew further down for the restored march, so
    // it must not be used after that point.
    const MapPointPath& march = paths[1];
    EXPECT_EQ(march.Name, "MutantAttack_Attack");
    EXPECT_EQ(march.Type, EMapPointPathType::MutantAttack);
    EXPECT_EQ(march.Duration, 300);
    EXPECT_EQ(march.Departure.ToString(), "Point.A");
    EXPECT_EQ(march.Destination.ToString(), Base);
    EXPECT_DOUBLE_EQ(march.DepartureTimestamp, static_cast<double>(map.clock.now));
    ASSERT_NE(march.Reference, nullptr);
    EXPECT_FALSE(march.IsCreated);
    EXPECT_FALSE(march.IsBoosted);

    // After a restart the saved march is replayed: once, from its saved time, the boost dropped.
    MarchScene restarted;
    Ecs::Maps::RunPathControllerFacade replay{{{&restarted.paths}}};
    // The base is named before the start point here, while the direct SetPath call in the next
    // test names the start first. The last value asks for a boost, which the restored path must
    // not keep.
    Ecs::Maps::MovementSave saved{
        EMapPointPathType::MutantAttack, Plan::LocationId(Base), Plan::LocationId("Point.A"), 1234.5, 300, true};
    replay.SetPath(saved);
    // The first call has put a march into the list, so this second one is turned down and the size
    // stays 1.
    replay.SetPath(saved);
    paths = restarted.Paths();
    ASSERT_EQ(paths.size(), 1u);
    // The save carries no incident id, so the name ends after the underscore, where a new march
    // has "MutantAttack_Attack".
    EXPECT_EQ(paths[0].Name, "MutantAttack_");
    EXPECT_DOUBLE_EQ(paths[0].DepartureTimestamp, 1234.5);
    EXPECT_FALSE(paths[0].IsBoosted);
}

TEST(MutantAttackMarchTest, AMarchWithoutMarkersIsNotLaidAndBothNamesAreLogged) {
    MarchScene map;
    Platform::LogCapture log;
    // Only the start is unknown, the base exists; the single error must still name both ends.
    map.paths.SetPath(Plan::LocationId("Point.Gone"), Plan::LocationId(Base), 300, false, nullptr, -1, "Attack");
    EXPECT_TRUE(map.Paths().empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Point.Gone"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(Base), std::string::npos);
}

TEST(MutantAttackMarchTest, AnArrivalMovesTheAttackItsTimerAndItsMarkersToTheBase) {
    MarchScene map;
    map.Arrive();
    map.ready.Execute();
    MapEntity& base = map.Entry(Base);
    ASSERT_TRUE(base.hasIncident());
    EXPECT_EQ(base.incident().Id, IncidentId("Attack"));
    // The timer moves with its value, 555, and is not started afresh. The City's entry loses both
    // incident and timer, so the attack is never listed at two places.
    EXPECT_EQ(base.timerTimestamp().Timestamp, 555);
    EXPECT_FALSE(map.Entry(City).hasIncident());
    EXPECT_FALSE(map.Entry(City).hasTimerTimestamp());
    EXPECT_EQ(map.marker.owner().Id, InstanceId(800));
    EXPECT_FALSE(map.marker.isVisible());
    // The point can still be looked up, so at this stage it is only flagged as destroyed.
    EXPECT_TRUE(map.Point().isDestroyed());
    EXPECT_EQ(map.Attack().location().Name.ToString(), Base);
    // Arriving does not begin the fight: the state stays Started and the popup is shown once.
    EXPECT_EQ(map.Attack().incidentState().Current, EIncidentState::Started);
    EXPECT_EQ(map.drawer.shown, std::vector<std::string>{"Attack"});
    EXPECT_EQ(map.saves.plain, 1);
}

TEST(MutantAttackMarchTest, AnArrivalAfterASkipOrAFailureChangesNothing) {
    for (EIncidentState state : {EIncidentState::Skipped, EIncidentState::Failed}) {
        SCOPED_TRACE(ToString(state));
        MarchScene map;
        // The attack ends while its path is still on the map, so the path completes later all the
        // same. The system must look at the attack's state and leave places, marker, popup and
        // saves untouched.
        X::SetIncidentState(map.Attack(), state);
        map.Arrive();
        map.ready.Execute();
        EXPECT_FALSE(map.Entry(Base).hasIncident());
        EXPECT_TRUE(map.Entry(City).hasIncident());
        EXPECT_EQ(map.marker.owner().Id, InstanceId(700));
        EXPECT_TRUE(map.marker.isVisible());
        EXPECT_FALSE(map.Point().isDestroyed());
        EXPECT_EQ(map.Attack().location().Name.ToString(), City);
        EXPECT_TRUE(map.drawer.shown.empty());
        EXPECT_EQ(map.saves.plain, 0);
    }
}

TEST(MutantAttackMarchTest, AnArrivalWithoutTheBaseEntryStillReachesTheBaseAndLogsBothNames) {
    MarchScene map;
    // Entries are found by name, so after the renaming the base has none. The incident then stays
    // on the City's entry, having nowhere to move, but the attack's own location and the start
    // point are still updated.
    map.Entry(Base).ReplaceName("Location.Elsewhere");
    Platform::LogCapture log;
    map.Arrive();
    map.ready.Execute();
    EXPECT_TRUE(map.Entry(City).hasIncident());
    EXPECT_EQ(map.Attack().location().Name.ToString(), Base);
    EXPECT_TRUE(map.Point().isDestroyed());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find(City), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(Base), std::string::npos);
}

TEST(MutantAttackMarchTest, ATapShowsTheAttackOfTheMarkersPlaceAndNothingOnceThePlaceHasLostIt) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "there");
        MarchScene map;
        // The popup is chosen through the City's entry. Without its incident nothing is shown,
        // even though the attack itself still exists and is Started.
        if (lost) map.Entry(City).RemoveIncident();
        map.marker.isClicked(true);
        map.clicked.Execute();
        // The click is used up in both cases; left set, it would be handled again on the next run.
        EXPECT_FALSE(map.marker.isClicked());
        EXPECT_EQ(map.drawer.shown, lost ? std::vector<std::string>{} : std::vector<std::string>{"Attack"});
    }
}

} // namespace
