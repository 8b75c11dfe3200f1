// A location marker: the state and requirement icon it chooses from the location's project-wide
// state, what each state's style and action show, its link to the scene entity and its pool life.

#include "MarkerWorld.h"

#include "core/text/TimeFormatExtensions.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MarkerStateTest {

namespace {

using Ecs::Maps::ELocationIconType;
using Ecs::Maps::ELocationState;
using MarkerTests::MarkerWorld;

// Google Test builds a new fixture for each test, so each starts with a world, a view and a marker
// that nothing has refreshed or linked yet.
class Markers : public ::testing::Test {
protected:
    // The state the marker drew, read from the caption's text role (one per state in the fixture).
    ELocationState DrawnState() const { return static_cast<ELocationState>(view.CaptionColor->Type); }
    // Works the icon out backwards, from which requirement container is active. If none is, it
    // returns ResourceStation, which none of the containers stands for, so the caller's comparison
    // fails too instead of reading an empty vector.
    ELocationIconType DrawnIcon() const {
        std::vector<ELocationIconType> shown;
        if (MarkerWorld::Shown(view.RequiredVehicleContainer)) shown.push_back(ELocationIconType::Vehicle);
        if (MarkerWorld::Shown(view.RequireLevelContainer)) shown.push_back(ELocationIconType::Level);
        if (MarkerWorld::Shown(view.RequireQuestContainer)) shown.push_back(ELocationIconType::Locked);
        if (MarkerWorld::Shown(view.IncidentContainer)) shown.push_back(ELocationIconType::Incident);
        if (MarkerWorld::Shown(view.EmptyContainer)) shown.push_back(ELocationIconType::None);
        EXPECT_EQ(shown.size(), 1u) << "exactly one requirement container is shown";
        return shown.empty() ? ELocationIconType::ResourceStation : shown.front();
    }

    // Members are initialised in the order written here: the view is made in the world and the
    // marker over the view, so these three lines cannot change places.
    MarkerWorld world;
    MarkerWorld::View& view = world.MakeView();
    Ecs::Maps::BuildingMapElement& marker = world.MakeMarker(view);
};

// State and icon are ranked separately, so one location can draw the state of one condition and
// the icon of another. The cases pin both rankings by setting two conditions at once and checking
// which one wins each.
TEST_F(Markers, StateAndIconFollowTheirOwnOrders) {
    using Setup = std::function<void(MarkerWorld&, MapEntity&)>;
    // Both halves are needed: the incident entity supplies the icon's name, and the id on the
    // location says that the incident is there.
    const auto incident = [](MarkerWorld& w, MapEntity& location) {
        w.Incident("Incident.MutantAttack", "Incident.MutantAttack.Icon");
        location.AddIncident(Ecs::Incidents::IncidentId("Incident.MutantAttack"));
    };
    const struct {
        const char* name;
        const char* location;
        Setup setup;
        ELocationState state;
        ELocationIconType icon;
    } cases[] = {
        {"the base under attack while the player is there", "Location.Base",
         [&](MarkerWorld& w, MapEntity& l) {
             // IncidentAtBase takes both the base and the player's presence. With the player away
             // the base draws the plain Incident state, as the next case shows.
             incident(w, l);
             l.isCurrentLocation(true);
         },
         ELocationState::IncidentAtBase, ELocationIconType::Incident},
        {"the base under attack while the player is elsewhere", "Location.Base", incident, ELocationState::Incident,
         ELocationIconType::Incident},
        {"another location with an incident while the player is there", "Location.Forest",
         [&](MarkerWorld& w, MapEntity& l) {
             // Away from the base the player's presence wins the state, so it is Current and not
             // Incident, while the icon still reports the incident.
             incident(w, l);
             l.isCurrentLocation(true);
         },
         ELocationState::Current, ELocationIconType::Incident},
        {"the boat not built and level 12 for a player of level 10", "Location.Island",
         [](MarkerWorld&, MapEntity& l) {
             // The two rankings disagree here: the state puts the missing boat before the level,
             // the icon puts the level before the boat. Level 12 counts as too high because the
             // world's player is level 10.
             l.isBoatRequired(true);
             l.AddLevelRequired(12);
         },
         ELocationState::CloseByVehicle, ELocationIconType::Level},
        {"a completed required quest and a pending timer", "Location.House",
         [](MarkerWorld& w, MapEntity& l) {
             l.AddQuestRequired(Ecs::Quests::QuestId("Quest.House"));
             // A quest counts as completed through the statistics counter whose key is
             // "Quest.Complete." followed by the quest's id. With the count at 1 the quest no
             // longer locks the location, which leaves the timer to decide the state; a timer has
             // no requirement icon, so the empty container shows.
             w.statistics.counts["Quest.Complete.Quest.House"] = 1;
             l.AddTimerTimestamp(1000.0);
         },
         ELocationState::CloseByUpdate, ELocationIconType::None},
        {"a required quest not completed", "Location.House",
         [](MarkerWorld&, MapEntity& l) { l.AddQuestRequired(Ecs::Quests::QuestId("Quest.House")); },
         ELocationState::CloseByQuest, ELocationIconType::Locked},
        {"a required quest and a too high level", "Location.House",
         [](MarkerWorld&, MapEntity& l) {
             l.AddQuestRequired(Ecs::Quests::QuestId("Quest.House"));
             // Level 11 is one above the player's 10, the smallest level that closes the location.
             // It beats the open quest for both state and icon. The later case with a required
             // level of 10 stays Open, so an equal level is enough.
             l.AddLevelRequired(11);
         },
         ELocationState::CloseByLevel, ELocationIconType::Level},
        {"only the boat missing", "Location.Island", [](MarkerWorld&, MapEntity& l) { l.isBoatRequired(true); },
         ELocationState::CloseByVehicle, ELocationIconType::Vehicle},
        {"the boat built", "Location.Island",
         [](MarkerWorld& w, MapEntity& l) {
             l.isBoatRequired(true);
             // The requirement flag stays set; what opens the location is the boat station now
             // present among the player's stations.
             w.BuildBoat();
         },
         ELocationState::Open, ELocationIconType::None},
        {"the player's own level", "Location.Forest", [](MarkerWorld&, MapEntity& l) { l.AddLevelRequired(10); },
         ELocationState::Open, ELocationIconType::None},
        {"an incident where the level is too high", "Location.Forest",
         [&](MarkerWorld& w, MapEntity& l) {
             // An incident outranks the level in the state but not in the icon: the marker draws
             // Incident and still shows that level 20 is needed.
             incident(w, l);
             l.AddLevelRequired(20);
         },
         ELocationState::Incident, ELocationIconType::Level},
        {"the player's place, locked by its level", "Location.Forest",
         [](MarkerWorld&, MapEntity& l) {
             // Being at the location outranks its level lock for the state, while the level
             // container goes on showing.
             l.isCurrentLocation(true);
             l.AddLevelRequired(20);
         },
         ELocationState::Current, ELocationIconType::Level},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own and leaves the fixture's alone, because incidents,
        // quest counters and stations set by one case would otherwise decide the next.
        MarkerWorld w;
        MarkerWorld::View& v = w.MakeView();
        Ecs::Maps::BuildingMapElement& m = w.MakeMarker(v);
        MapEntity& location = w.Location(c.location);
        MapEntity& scene = w.SceneEntity(c.location);
        // The setup runs after the marker is built and before the refresh, so these cases also
        // show that the marker reads its conditions at refresh time and not when it is made.
        c.setup(w, location);
        m.OnRefresh(location, scene);
        // The fixture's styles give state n the text role n, so the role can be cast straight back
        // to the state.
        EXPECT_EQ(static_cast<ELocationState>(v.CaptionColor->Type), c.state);
        std::vector<ELocationIconType> shown;
        if (MarkerWorld::Shown(v.RequiredVehicleContainer)) shown.push_back(ELocationIconType::Vehicle);
        if (MarkerWorld::Shown(v.RequireLevelContainer)) shown.push_back(ELocationIconType::Level);
        if (MarkerWorld::Shown(v.RequireQuestContainer)) shown.push_back(ELocationIconType::Locked);
        if (MarkerWorld::Shown(v.IncidentContainer)) shown.push_back(ELocationIconType::Incident);
        if (MarkerWorld::Shown(v.EmptyContainer)) shown.push_back(ELocationIconType::None);
        // Comparing the whole list also catches a second container left active, or none at all.
        EXPECT_EQ(shown, std::vector<ELocationIconType>{c.icon});
    }
}

// Refreshes one marker again and again while conditions pile up on the same entity, so each step
// also checks that the parts shown by the step before are hidden again.
TEST_F(Markers, TheStyleAndTheStateActionShapeTheMarker) {
    MapEntity& forest = world.Location("Location.Forest");
    MapEntity& scene = world.SceneEntity("Location.Forest");
    marker.Link(scene);
    forest.AddDanger(3);
    marker.OnRefresh(forest, scene);
    // Open: the danger meter instead of the base sign, the enter button, the caption below.
    EXPECT_EQ(DrawnState(), ELocationState::Open);
    EXPECT_TRUE(MarkerWorld::Shown(view.DangerousContainer));
    EXPECT_FALSE(MarkerWorld::Shown(view.BaseSprite));
    EXPECT_EQ(view.DangerousMeter->Level(), 3);
    EXPECT_TRUE(MarkerWorld::Shown(view.EnterButton));
    EXPECT_TRUE(view.TopEnterButton->Interactable());
    EXPECT_FALSE(MarkerWorld::Shown(view.TimerContainer));

    // The danger of 3 is still on the entity: being safe decides between the sign and the meter,
    // whatever the danger value.
    forest.isSafe(true);
    marker.OnRefresh(forest, scene);
    EXPECT_TRUE(MarkerWorld::Shown(view.BaseSprite));
    EXPECT_FALSE(MarkerWorld::Shown(view.DangerousContainer));

    // Closed by its reset: only the countdown, the caption on top.
    forest.AddTimerTimestamp(50.0);
    // The location is still safe, yet both the base sign and the danger meter go, because the
    // fixture's CloseByUpdate style does not ask for that container.
    marker.OnRefresh(forest, scene);
    EXPECT_EQ(DrawnState(), ELocationState::CloseByUpdate);
    EXPECT_TRUE(MarkerWorld::Shown(view.TimerContainer));
    EXPECT_FALSE(MarkerWorld::Shown(view.BaseSprite));
    EXPECT_FALSE(MarkerWorld::Shown(view.DangerousContainer));
    EXPECT_FALSE(MarkerWorld::Shown(view.EnterButton));
    // The top button is checked for refusing input and not for being hidden, unlike the enter
    // button above.
    EXPECT_FALSE(view.TopEnterButton->Interactable());

    // Closed by level: the required level's text.
    forest.AddLevelRequired(14);
    // The timer is still pending, so this also shows that the level outranks it in the state: 14
    // is above the player's 10.
    marker.OnRefresh(forest, scene);
    EXPECT_EQ(DrawnState(), ELocationState::CloseByLevel);
    EXPECT_EQ(view.RequireLevelValue->Text(), "14");
    EXPECT_EQ(DrawnIcon(), ELocationIconType::Level);
}

// Pins the order inside a refresh: the requirement icon is switched before the style is looked up,
// so a missing style leaves a new icon on an otherwise old marker.
TEST_F(Markers, AStateWithoutAStyleIsRefusedAfterTheIconChanged) {
    MapEntity& forest = world.Location("Location.Forest");
    MapEntity& scene = world.SceneEntity("Location.Forest");
    // This first refresh gives the marker a known look, Open, for the failed one to be compared
    // with.
    marker.OnRefresh(forest, scene);
    ASSERT_EQ(DrawnState(), ELocationState::Open);
    // The row is taken out after the marker was built, and the marker sees the change because it
    // works on the world's own table.
    std::erase_if(world.styles.Styles,
                  [](const Ecs::Maps::MapLocationButtonStyle& s) { return s.State == ELocationState::CloseByLevel; });
    forest.AddLevelRequired(40);
    try {
        marker.OnRefresh(forest, scene);
        FAIL() << "refreshed without a style";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No style for [CloseByLevel]");
    }
    EXPECT_EQ(DrawnIcon(), ELocationIconType::Level);
    EXPECT_EQ(DrawnState(), ELocationState::Open) << "the rest keeps its look";
}

TEST_F(Markers, TheIncidentSignShowsTheIncidentsIconAndKeepsItsPictureWithoutOne) {
    MapEntity& forest = world.Location("Location.Forest");
    MapEntity& scene = world.SceneEntity("Location.Forest");
    world.Incident("Incident.Nest", "Incident.Nest.Icon");
    forest.AddIncident(Ecs::Incidents::IncidentId("Incident.Nest"));
    marker.OnRefresh(forest, scene);
    const auto sprite = view.IncidentIcon->GetSprite();
    // Stops the test here if there is no sprite, since the next line reads through the pointer.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Incident.Nest.Icon");

    // A stored incident the incident table does not make: the sign, the old picture, an error.
    forest.ReplaceIncident(Ecs::Incidents::IncidentId("Incident.Gone"));
    // The capture starts just before the second refresh, so the count of one error below belongs
    // to that refresh alone.
    Platform::LogCapture capture;
    marker.OnRefresh(forest, scene);
    EXPECT_EQ(DrawnIcon(), ELocationIconType::Incident);
    EXPECT_EQ(DrawnState(), ELocationState::Incident);
    // The state and the container depend on the location having an incident id, and only the
    // picture needs the incident's entity. With no entity for the id, the image keeps the sprite
    // of the refresh before.
    EXPECT_EQ(view.IncidentIcon->GetSprite()->Name(), "Incident.Nest.Icon");
    // An assertion that stops the test, because the next line takes the last captured line and
    // there has to be one.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("Incident.Gone"), std::string::npos);
}

// Linking works in both directions: the view remembers the entity, and the entity gets handles to
// the view, its transform and the marker.
TEST_F(Markers, LinkingNamesTheMarkerAndJoinsItToItsEntity) {
    MapEntity& entity = world.SceneEntity("Location.Forest");
    marker.Link(entity);
    EXPECT_EQ(view.Owner().Name(), "Location.Forest");
    // The localization key is "Map." followed by the location's id, so each location needs a text
    // under that key.
    EXPECT_EQ(view.Caption->Key(), "Map.Location.Forest");
    EXPECT_EQ(view.LinkedEntity(), &entity);
    // The element's path is the map's own, "Root.Map", followed by the location's id, which itself
    // contains a dot.
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(world.dudero, "Root.Map.Location.Forest");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Button);
    ASSERT_TRUE(entity.hasIconBehaviour());
    EXPECT_EQ(entity.iconBehaviour().Component.Get(), &view);
    EXPECT_EQ(entity.iconBehaviour().Transform.Get(), view.Owner().GetBehaviour<Platform::Ui::RectTransform>());
    EXPECT_EQ(entity.locationPanel().Reference.Get(), &marker);
    // The quest sign's object is taken.
    EXPECT_EQ(view._questPointTransform.Get(), &view._questPoint->Owner());

    // The handle reads as gone with the view.
    view.Owner().Destroy();
    // The marker sits on the view's object and is destroyed with it. The entity outlives both, and
    // its handle gives null instead of a dangling pointer.
    EXPECT_EQ(entity.locationPanel().Reference.Get(), nullptr);
}

TEST_F(Markers, WithoutTheMapsElementTheLinkIsRefused) {
    MarkerWorld bare;
    // The world's constructor creates this element, so it has to be taken away to reach the case.
    // Link needs it as the parent for the marker's own element and throws when it is absent.
    Ecs::Duderos::DuderoContextExtensions::Find(bare.dudero, "Root.Map")->Destroy();
    MarkerWorld::View& lone = bare.MakeView();
    Ecs::Maps::BuildingMapElement& element = bare.MakeMarker(lone);
    MapEntity& entity = bare.SceneEntity("Location.Forest");
    EXPECT_THROW(element.Link(entity), Platform::Exception);
}

// Walks through the calls that need no refresh: the two signs, the timer's text, placing under a
// parent, hiding and showing again, and letting the entity go.
TEST_F(Markers, SignsTimerAndPoolLife) {
    marker.SetDeathPoint(true);
    marker.SetQuestPoint(false);
    EXPECT_TRUE(MarkerWorld::Shown(view._deathPoint));
    EXPECT_FALSE(MarkerWorld::Shown(view._questPoint));
    marker.SetDeathPoint(false);
    EXPECT_FALSE(MarkerWorld::Shown(view._deathPoint));

    view.SetTimer(3725);
    // The expected text comes from the same formatter, so this pins which format the view asks for
    // and not how the digits are laid out.
    EXPECT_EQ(view.Timer->Text(),
              Zelk::Extensions::TimeFormatExtensions::AsTimeString(3725, Zelk::Extensions::ETimeFormat::FullDigital));

    Platform::Engine::SceneObject& icons = world.host.CreateObject("MapIcon");
    icons.LocalPosition({100.0f, 0.0f, 0.0f});
    marker.SetParent(&icons);
    EXPECT_EQ(view.Owner().Parent(), &icons);
    marker.SetPosition({130.0f, 5.0f, 0.0f});
    // SetPosition takes a world position: with the parent at x 100, a marker put at x 130 ends up
    // at local x 30.
    EXPECT_EQ(view.Owner().LocalPosition(), (Platform::Vector3{30.0f, 5.0f, 0.0f}));
    marker.Clear();
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // Setting the parent also makes a cleared marker active again. The pool's reuse of markers
    // depends on this pair, Clear to hide and SetParent to show.
    marker.SetParent(&icons);
    EXPECT_TRUE(view.Owner().ActiveSelf());

    MapEntity& entity = world.SceneEntity("Location.Forest");
    // Linked first so that Dispose has an entity to let go of; the view must not go on pointing at
    // it afterwards.
    marker.Link(entity);
    marker.Dispose();
    EXPECT_EQ(view.LinkedEntity(), nullptr);
}

TEST(MarkerFactory, ThePoolHandsOutMarkersMadeFromTheTemplate) {
    MarkerWorld world;
    // Declared after the world whose objects it is given, so it is destroyed before them.
    Platform::Di::Container container("Map");
    container.BindInstance(world.host);
    container.BindInstance(world.sharedProvider);
    container.BindInstance(world.styles);
    container.BindInstance(world.dudero);
    // The statistics and the icons are bound under their interfaces, so what is resolved asks for
    // the interface and gets the test double.
    container.BindInstance<Zelk::Statistics::IStatistics>(world.statistics);
    container.BindInstance<Ui::IIconDatabase>(world.icons);
    container.BindInstance(world.incidents);
    auto view = container.Bind<MarkerWorld::View>();
    Platform::Di::FromComponentInNewTemplate(view,
                                             [&world](Platform::Engine::SceneObject& copy) { world.FillView(copy); });
    // Transient makes each request for a view produce a new copy of the template, filled by the
    // callback above. With a shared view, two markers would draw over each other.
    view.AsTransient();
    container.BindFactory<Ecs::Maps::BuildingMapElement::Factory>();
    container.Bind<Ecs::Maps::BuildingMapElement::Pool>();
    // The container is built once the bindings are complete and before anything is resolved from
    // it.
    container.Build();

    auto& pool = container.Resolve<Ecs::Maps::BuildingMapElement::Pool>();
    Platform::Engine::SceneObject& icons = world.host.CreateObject("MapIcon");
    Ecs::Maps::BuildingMapElement& first = pool.Get(&icons);
    const auto* view2 = first.View();
    ASSERT_NE(view2, nullptr);
    EXPECT_EQ(&first.Owner(), &view2->Owner()) << "the marker rides on its view";
    EXPECT_EQ(view2->Owner().Parent(), &icons);
    Ecs::Maps::BuildingMapElement& second = pool.Get(&icons);
    // The first marker is still in use, so the pool has to make another one.
    EXPECT_NE(&second, &first);

    pool.Return(first);
    EXPECT_FALSE(first.View()->Owner().ActiveSelf());
    // A returned marker is handed out again, the same object and not a third copy, and it comes
    // back active under its new parent.
    EXPECT_EQ(&pool.Get(&icons), &first);
    EXPECT_TRUE(first.View()->Owner().ActiveSelf());
}

} // namespace

} // namespace MarkerStateTest
