// Incident points and incident quests on the world map and in locations.

#include "IncidentMapScene.h"

#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "world/map/markers/MapBehaviours.h"
#include "world/map/scene/MapPlanContent.h"

#include <gtest/gtest.h>

namespace {

// An Accept and Apply pass run twice on a fresh map, once with the nest's place off a point and
// once at one. In both runs the entry of the city takes the incident, its presets and its timer.
// What separates them is the scene: only a place at a point adds a map point named after the
// location and one canvas marker.
TEST(IncidentPointsTest, ANestOffAPointGetsOnlyItsEntryAndOneAtAPointAMarkerAtTheAnchor) {
    for (bool point : {false, true}) {
        SCOPED_TRACE(point ? "at a point" : "off a point");
        MapScene map;
        IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, point ? AtPoint : OffPoint);
        CreateIncidentPointListener listener{map.controller, map.random};
        // The state is set before Accept because the listener judges an incident by its type and
        // its current state, so a nest that had not started would not get as far as Apply.
        X::SetIncidentState(nest, EIncidentState::Started);
        ASSERT_TRUE(listener.Accept(nest));
        // The scripted number has to be waiting before Apply runs, since the draw is made there
        // and not in Accept. With a single place in the list, 0 is the only index that fits.
        map.random.PushInt(0);
        listener.Apply(nest);

        MapEntity& entry = map.Entry(City);
        EXPECT_EQ(entry.incident().Id.Value(), "Nest");
        EXPECT_EQ(entry.preset().Name, "Preset.Incident");
        EXPECT_EQ(entry.nextPreset().Name, "Preset.Incident");
        EXPECT_TRUE(entry.isAvailable());
        EXPECT_TRUE(entry.isNeedRefresh());
        EXPECT_DOUBLE_EQ(entry.timestampToUpdate().Timestamp, 600.0);
        EXPECT_DOUBLE_EQ(entry.timerTimestamp().Timestamp, 12345.0);
        EXPECT_EQ(entry.timerTarget().Target, Ecs::Maps::ELocationTimerTarget::Reset);

        // The look-up uses the location's name, not the anchor's: the nest's map point is a new
        // entity called City. A mutant attack instead reuses the entity of the anchor itself,
        // which a later test looks up as Point.A.
        MapEntity* made = GetEntityWithName(map.scene, City);
        EXPECT_EQ(made != nullptr, point);
        EXPECT_EQ(map.worldCanvas.count(), point ? 1 : 0);
        // The off-point run ends here, as it has no marker to examine. The null check is needed
        // because the EXPECT above records a failure but lets the test go on, and the lines below
        // dereference the entity.
        if (!point || made == nullptr) continue;
        EXPECT_EQ(made->mapPointType().Type, Ecs::Maps::EMapPointType::Point);
        EXPECT_FALSE(made->isCurrentLocation());
        WorldCanvasEntity& marker = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(marker.prefab().Name, "EventMarkPosition");
        // The owner id is the only tie between marker and map point, so code that removes or hides
        // a point's marker has to go through this value.
        EXPECT_EQ(marker.owner().Id, made->id().Value);
        // The marker stands where the anchor stands, although the map point carries the name of
        // the location.
        EXPECT_EQ(marker.worldPosition().Vector, (Platform::Vector3{3, 0, 4}));
        EXPECT_TRUE(marker.isVisible());
    }
}

// Acceptance depends on both kind and state. A nest passes when Started and is refused when
// Failed, while a mutant attack is refused even when Started, because it has a listener of its own
// with different rules for the marker and the base.
TEST(IncidentPointsTest, OnlyRunningNestsAndEscortsArePlacedByTheDefaultListener) {
    struct Case {
        EIncidentType type;
        EIncidentState state;
        bool accepted;
    };
    const Case cases[] = {
        {EIncidentType::Nest, EIncidentState::Started, true},
        {EIncidentType::Escort, EIncidentState::InProgress, true},
        {EIncidentType::Nest, EIncidentState::Failed, false},
        {EIncidentType::MutantAttack, EIncidentState::Started, false},
    };
    for (const Case& c : cases) {
        MapScene map;
        // The place is off a point in each case, which shows that Accept does not ask for a point:
        // whether a marker is made is settled later, in Apply.
        IncidentEntity& incident = map.Make("I", c.type, OffPoint);
        X::SetIncidentState(incident, c.state);
        CreateIncidentPointListener listener{map.controller, map.random};
        EXPECT_EQ(listener.Accept(incident), c.accepted) << ToString(c.type) << " " << ToString(c.state);
    }
}

// Each look-up the point creation makes, missed: one error naming the key, and the rest runs.
TEST(IncidentPointsTest, AMissingAnchorLocationRowOrEntrySkipsOnlyItsStep) {
    // One row for each missed look-up: key is the name the first error has to contain, and
    // entryWritten tells whether the city's entry still receives the incident. A missing anchor
    // loses only the marker, so it is true there; with an unknown location the city is never
    // addressed, so it is false.
    struct Case {
        const char* name;
        const char* key;
        bool entryWritten;
    };
    const Case cases[] = {
        {"anchor", "Point.B", true}, {"row", "Location.Far", false}, {"entry", "Location.Far", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene map;
        // A copy is changed here, because AtPoint is shared by the tests and an edit to it would
        // leak into the other cases.
        std::vector<IncidentLocation> places = AtPoint;
        // Only one half of the place is spoiled at a time. With Point.B the location is still the
        // city and its entry is found; with Location.Far the point is still good but there is no
        // location to go with it.
        if (std::string(c.name) == "anchor")
            places[0].PointId = "Point.B";
        else
            places[0].LocationId = Plan::LocationId("Location.Far");
        IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, places);
        X::SetIncidentState(nest, EIncidentState::Started);
        CreateIncidentPointListener listener{map.controller, map.random};
        map.random.PushInt(0);
        // Capture starts just before Apply, so messages from building the scene cannot take the
        // first place that is checked below.
        Platform::LogCapture log;
        listener.Apply(nest);
        // No marker appears in any of the cases: it needs the anchor as well as the location, and
        // each case lacks one of them.
        EXPECT_EQ(map.worldCanvas.count(), 0);
        EXPECT_EQ(map.Entry(City).hasIncident(), c.entryWritten);
        // This has to be an ASSERT, since the next line reads the first captured line and would
        // run past the end of an empty list.
        ASSERT_GE(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find(c.key), std::string::npos);
    }
}

// The attack's listener treats the base apart. Its marker is created there too, with icon and
// owner, but stays hidden, and the base entry keeps Preset.Own where the city's entry is switched
// to Preset.Incident. The incident id and availability are written in both places.
TEST(IncidentPointsTest, AMutantAttackAtTheBaseGetsAHiddenMarkerAndKeepsTheBasePresets) {
    for (bool atBase : {true, false}) {
        SCOPED_TRACE(atBase ? "base" : "city");
        MapScene map;
        CreateMutantAttackPointListener listener{map.scene, map.map, map.worldCanvas, map.random, map.paths, map.saves};
        const char* where = atBase ? Base : City;
        IncidentEntity& attack =
            map.Make("Attack", EIncidentType::MutantAttack, {{true, "Point.A", Plan::LocationId(where)}});
        // The icon is set on the incident before Apply because the marker takes its own icon from
        // it; the check below expects the same Icon.Attack on the canvas entity.
        attack.AddIconId("Icon.Attack");
        X::SetIncidentState(attack, EIncidentState::Started);
        ASSERT_TRUE(listener.Accept(attack));
        map.random.PushInt(0);
        listener.Apply(attack);

        // The anchor entity already carries the name Point.A and keeps it. Apply only gives it the
        // attack's location, so the anchor serves as the map point and no second entity is made.
        MapEntity& point = *GetEntityWithName(map.scene, "Point.A");
        EXPECT_EQ(point.location().Name.ToString(), where);
        ASSERT_EQ(map.worldCanvas.count(), 1);
        WorldCanvasEntity& marker = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(marker.prefab().Name, "MutantAttackPoint");
        EXPECT_EQ(marker.iconId().Value, "Icon.Attack");
        EXPECT_EQ(marker.owner().Id, point.id().Value);
        // Hidden is not the same as absent: the count of one above holds at the base too, so code
        // that counts markers will still meet this one.
        EXPECT_EQ(marker.isVisible(), !atBase);

        MapEntity& entry = map.Entry(where);
        EXPECT_EQ(entry.incident().Id.Value(), "Attack");
        EXPECT_EQ(entry.preset().Name, atBase ? "Preset.Own" : "Preset.Incident");
        EXPECT_TRUE(entry.isAvailable());
        // A nest's entry gets the Reset timer target, an attack's entry gets none, so the presence
        // of this component must be checked before it is read.
        EXPECT_FALSE(entry.hasTimerTarget());
        // Each Apply asks for exactly one plain save. The scene is new in each round, so the count
        // does not add up over the loop.
        EXPECT_EQ(map.saves.plain, 1);
    }
}

// Accept says yes in both rounds, and the difference lies in Apply: an attack at a point goes to
// the base and its marker is hidden, while one off a point keeps its city and its marker stays
// visible.
TEST(IncidentPointsTest, AnAttackDroppedFromStartedAtAPointMovesToTheBaseAndHidesItsMarkers) {
    for (bool point : {true, false}) {
        SCOPED_TRACE(point ? "at a point" : "off a point");
        MapScene map;
        IncidentEntity& attack = map.Make("Attack", EIncidentType::MutantAttack, point ? AtPoint : OffPoint);
        // The point flag, point id and location are written by hand, because the listener that
        // normally places an attack is not run in this test.
        attack.isPoint(point);
        attack.AddPointId(point ? "Point.A" : "");
        attack.ReplaceLocation(Plan::LocationId(City));
        WorldCanvasEntity& marker = *map.worldCanvas.CreateEntity();
        // The marker is tied to a map point only by this owner id. It starts visible, so a hidden
        // marker at the end can only be the work of Apply.
        marker.AddOwner(InstanceId(700));
        marker.isVisible(true);
        DropMutantAttackPointListener listener{map.scene, map.worldCanvas};
        // The attack passes through Started on its way to Failed, as the listener is meant for the
        // change from one to the other and not for Failed alone.
        X::SetIncidentState(attack, EIncidentState::Started);
        X::SetIncidentState(attack, EIncidentState::Failed);
        ASSERT_TRUE(listener.Accept(attack));
        listener.Apply(attack);
        EXPECT_EQ(attack.location().Name.ToString(), point ? Base : City);
        EXPECT_EQ(marker.isVisible(), !point);
    }
}

// Arriving at InProgress from Started makes the listener choose one of the incident's quests at
// random. An escort is refused by Accept, so it must get its quest in another way or go without.
TEST(IncidentPointsTest, AnIncidentReachedGetsARandomQuestButAnEscortNone) {
    Support::Core::ScriptedRandom random;
    CreateQuestIncidentListener listener{random};
    ::Contexts contexts;
    for (EIncidentType type : {EIncidentType::Nest, EIncidentType::Escort, EIncidentType::MutantAttack}) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(type);
        // Two quests are the least that can show a choice: the scripted draw of 1 picks the
        // second, Q.Two, while code that always took the first would end with Q.One.
        incident.AddQuests(
            std::vector<QuestData>{{Ecs::Quests::QuestId("Q.One"), {}}, {Ecs::Quests::QuestId("Q.Two"), {}}});
        incident.AddIncidentState(EIncidentState::None, EIncidentState::None);
        X::SetIncidentState(incident, EIncidentState::Started);
        X::SetIncidentState(incident, EIncidentState::InProgress);
        const bool escort = type == EIncidentType::Escort;
        EXPECT_EQ(listener.Accept(incident), !escort) << ToString(type);
        // Leaving before the push keeps the script in step. A number queued for the escort would
        // never be drawn and would still be waiting when the mutant attack's turn comes.
        if (escort) continue;
        random.PushInt(1);
        listener.Apply(incident);
        EXPECT_EQ(incident.quest().Id.Value(), "Q.Two");
    }
    // Dropped and resumed: InProgress from Dropped chooses nothing new.
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    // Previous state first, current state second. Both are written directly, so the incident is
    // InProgress with Dropped behind it, and that alone must make Accept refuse.
    nest.AddIncidentState(EIncidentState::Dropped, EIncidentState::InProgress);
    EXPECT_FALSE(listener.Accept(nest));
}

// The quest half of the incident tests: one set of contexts, a factory and a save double that
// record calls, and the two systems under test. The systems exist before a test makes its
// entities, so they can notice what is added or changed afterwards.
struct QuestScene {
    QuestScene() {
        contexts.shared().CreateEntity()->isPlayer(true);
        // The ids this factory can build. Anything else, such as Q.Missing below, stands for a
        // quest without a row and makes the factory come back with nothing.
        factory.known = {"Q.Nest", "Q.Escort", "Q.Attack"};
    }
    IncidentEntity& Make(const std::string& id, EIncidentType type) {
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddIncidentType(type);
        // The quest made for an incident takes over this deadline, which is how a test can
        // recognise 777 on the quest later.
        entity.AddTimestamp(777.0);
        entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
        return entity;
    }
    ::Contexts contexts;
    // Members are built in the order written here, not in the order of use. The providers need the
    // contexts, and the two systems need the providers, the factory and the saves, so moving a
    // system up would hand it objects that are not built yet.
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Factory factory{contexts.quest()};
    Saves saves;
    Ecs::Quests::QuestContextProvider quests{contexts};
    CreateIncidentQuestSystem create{incidents, quests, factory, saves};
    HideIncidentQuestSystem hide{quests, incidents, shared};
};

// Putting a quest id on an incident is the trigger: the next Execute builds that quest, tracks it,
// links it back by incident id, copies the deadline and saves once. An id the factory cannot build
// leads to a logged error instead of an exception.
TEST(IncidentPointsTest, TheForcedQuestIsTrackedAndTiedToItsIncidentAndARowlessOneIsLogged) {
    QuestScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
    scene.create.Execute();
    QuestEntity* quest = GetEntityWithQuestId(scene.contexts.quest(), Ecs::Quests::QuestId("Q.Nest"));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isTracked());
    EXPECT_EQ(quest->incident().Id.Value(), "Nest");
    EXPECT_TRUE(quest->isRefreshed());
    EXPECT_DOUBLE_EQ(quest->timestamp().Value, 777.0);
    EXPECT_EQ(scene.saves.plain, 1);

    IncidentEntity& other = scene.Make("Other", EIncidentType::Nest);
    other.AddQuest(Ecs::Quests::QuestId("Q.Missing"));
    Platform::LogCapture log;
    scene.create.Execute();
    // Q.Nest appears once although Execute has run twice, so the system handles only the incidents
    // that gained a quest since the last run. Q.Missing is listed too, as the request is recorded
    // whether or not a quest comes of it.
    EXPECT_EQ(scene.factory.forced, (std::vector<std::string>{"Q.Nest", "Q.Missing"}));
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Q.Missing"), std::string::npos);
}

// Visibility here is the product of three conditions: the incident is an escort, the player is
// outside the arena, and the quest is not ready to complete. The first row meets all three, and
// each row after it breaks one.
TEST(IncidentPointsTest, OnlyAnEscortsQuestShowsOutsideTheArenaUntilReadyToComplete) {
    struct Case {
        const char* name;
        EIncidentType type;
        bool arena;
        bool ready;
        bool visible;
    };
    const Case cases[] = {
        {"escort", EIncidentType::Escort, false, false, true},
        {"escort ready", EIncidentType::Escort, false, true, false},
        {"escort in the arena", EIncidentType::Escort, true, false, false},
        {"nest", EIncidentType::Nest, false, false, false},
        {"attack", EIncidentType::MutantAttack, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestScene scene;
        if (c.arena) scene.contexts.shared().ReplaceArenaState(Ecs::Shared::EArenaState::WaitForPlayer);
        scene.Make("I", c.type);
        QuestEntity& quest = *scene.contexts.quest().CreateEntity();
        quest.AddIncident(IncidentId("I"));
        // The quest starts with the opposite of the expected value, so a system that did nothing
        // would fail every row.
        quest.isVisible(!c.visible);
        // Ready is switched on in every row and switched off again in the rows that want it off.
        // The flag has therefore changed before Execute even where it ends as false, which a quest
        // that was never ready could not show.
        quest.isReadyToComplete(true);
        if (!c.ready) quest.isReadyToComplete(false);
        scene.hide.Execute();
        EXPECT_EQ(quest.isVisible(), c.visible);
    }
}

// Two kinds of bad link are told apart. An incident of an unknown kind is a programming error and
// throws, with the number in the text; an incident that cannot be found is only logged, and the
// quest is left as it was.
TEST(IncidentPointsTest, AQuestOfAnotherIncidentKindThrowsNamingTheValueAndAMissingIncidentIsLogged) {
    QuestScene scene;
    scene.Make("Odd", static_cast<EIncidentType>(42));
    QuestEntity& quest = *scene.contexts.quest().CreateEntity();
    quest.AddIncident(IncidentId("Odd"));
    quest.isReadyToComplete(true);
    quest.isReadyToComplete(false);
    // A try block is used because EXPECT_THROW would confirm the type but not give access to the
    // message, which must contain 42. The ADD_FAILURE line is reached only when nothing was
    // thrown.
    try {
        scene.hide.Execute();
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("42"), std::string::npos);
    }

    // A second scene keeps the quest that threw out of the next run, where it could throw again
    // before the orphan is looked at.
    QuestScene other;
    QuestEntity& orphan = *other.contexts.quest().CreateEntity();
    orphan.AddIncident(IncidentId("Gone"));
    orphan.isVisible(true);
    orphan.isReadyToComplete(true);
    orphan.isReadyToComplete(false);
    Platform::LogCapture log;
    other.hide.Execute();
    EXPECT_TRUE(orphan.isVisible());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Gone"), std::string::npos);
}

// The two listeners pick quests differently. The fail listener goes by incident id and needs a
// quest id as well, while the refresh listener takes whichever quest is tracked, no matter which
// incident it belongs to.
TEST(IncidentPointsTest, AFailedIncidentFailsItsQuestsAndAnEndedOneRefreshesTheTrackedQuest) {
    QuestScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    QuestContext& quests = scene.contexts.quest();
    QuestEntity& own = *quests.CreateEntity();
    own.AddQuestId(Ecs::Quests::QuestId("Q.Own"));
    own.AddIncident(IncidentId("Nest"));
    // This quest points to the right incident but has no quest id, and so must not be marked as
    // failed.
    QuestEntity& bare = *quests.CreateEntity();
    bare.AddIncident(IncidentId("Nest"));
    QuestEntity& other = *quests.CreateEntity();
    other.AddQuestId(Ecs::Quests::QuestId("Q.Other"));
    other.AddIncident(IncidentId("Else"));
    // The provider is given the quest context directly instead of the whole Contexts; the tag
    // selects that constructor.
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    IncidentFailListener fail{provider};
    X::SetIncidentState(nest, EIncidentState::Failed);
    ASSERT_TRUE(fail.Accept(nest));
    fail.Apply(nest);
    EXPECT_TRUE(own.isFail());
    EXPECT_FALSE(bare.isFail());
    EXPECT_FALSE(other.isFail());

    IncidentCompleteQuestRefreshListener refresh{provider};
    X::SetIncidentState(nest, EIncidentState::Cooldown);
    EXPECT_TRUE(refresh.Accept(nest));
    refresh.Apply(nest); // nothing tracked: nothing happens
    // The quest now tracked belongs to the incident Else, not to the nest. That it is refreshed
    // all the same shows that the nest's end only gives the signal.
    other.isTracked(true);
    refresh.Apply(nest);
    EXPECT_TRUE(other.isOnScreen());
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(other.isActive());
    EXPECT_TRUE(other.isRefreshed());
    // Reaching Cooldown is not enough: a mutant attack that gets there from Success is refused, so
    // the listener also looks at the kind or at the state before.
    IncidentEntity& attack = scene.Make("Attack", EIncidentType::MutantAttack);
    X::SetIncidentState(attack, EIncidentState::Success);
    X::SetIncidentState(attack, EIncidentState::Cooldown);
    EXPECT_FALSE(refresh.Accept(attack));
}

// Accept needs an Incident quest whose incident exists and is a mutant attack. The three refusals
// each miss one of these: the kind of incident, the type of quest, the incident itself.
TEST(IncidentPointsTest, ACompletedMutantAttackQuestQueuesTheWinOnce) {
    QuestScene scene;
    scene.Make("Attack", EIncidentType::MutantAttack);
    scene.Make("Nest", EIncidentType::Nest);
    QuestMutantAttackCompleteCommand command{scene.incidents, scene.contexts.deferredMessage()};
    // The return type is spelled out because a lambda with plain auto would return a copy of the
    // entity, and the command would then work on something outside the context.
    auto quest = [&](const char* incident, Ecs::Quests::EQuestType type) -> QuestEntity& {
        QuestEntity& entity = *scene.contexts.quest().CreateEntity();
        entity.AddQuestType(type);
        entity.AddIncident(IncidentId(incident));
        return entity;
    };
    EXPECT_FALSE(command.Accept(quest("Nest", Ecs::Quests::EQuestType::Incident)));
    EXPECT_FALSE(command.Accept(quest("Attack", Ecs::Quests::EQuestType::Regular)));
    EXPECT_FALSE(command.Accept(quest("Gone", Ecs::Quests::EQuestType::Incident)));
    QuestEntity& won = quest("Attack", Ecs::Quests::EQuestType::Incident);
    ASSERT_TRUE(command.Accept(won));
    command.Apply(won);
    // The second Apply on the same quest must add nothing, so the command can be run again without
    // the win being counted twice.
    command.Apply(won);
    int queued = 0;
    // Other messages may share the queue, so only wins are counted, and hasMutantAttack is tested
    // first because the component may be read only where it is present.
    for (DeferredMessageEntity* message : scene.contexts.deferredMessage().GetEntities())
        queued += message->hasMutantAttack() && message->mutantAttack().State == EMutantAttackState::Win ? 1 : 0;
    EXPECT_EQ(queued, 1);
}

// The operate value follows the blocked flag in both directions. From None it becomes Incident
// when the flag is set and returns to None when it is cleared, each time only after Execute has
// run.
TEST(IncidentPointsTest, ABlockedStructureCarriesTheIncidentOperateBit) {
    ::Contexts contexts;
    IncidentBlockedAddedSystem system{contexts.structure()};
    StructureEntity& structure = *contexts.structure().CreateEntity();
    structure.AddOperate(Ecs::Structures::EStructureOperate::None);
    structure.isIncidentBlocked(true);
    system.Execute();
    EXPECT_EQ(structure.operate().Type, Ecs::Structures::EStructureOperate::Incident);
    structure.isIncidentBlocked(false);
    system.Execute();
    EXPECT_EQ(structure.operate().Type, Ecs::Structures::EStructureOperate::None);
}

// The system reaches a mark in two steps: from the nest's location name to the map entity called
// City, then from that entity's id, 800, to the marks it owns. Of those it takes only the marks of
// type Incident.
TEST(IncidentPointsTest, AnEndedNestTakesItsIncidentBorderMarksOffItsLocation) {
    MapScene map;
    MapEntity& city = *map.scene.CreateEntity();
    city.AddId(InstanceId(800));
    city.AddName(City);
    auto mark = [&](Ecs::WorldCanvas::EBorderMarkType type, int owner) -> WorldCanvasEntity& {
        WorldCanvasEntity& entity = *map.worldCanvas.CreateEntity();
        entity.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::HousePoint);
        entity.AddBorderMark(type);
        entity.AddOwner(InstanceId(owner));
        return entity;
    };
    // The three marks differ in one property each from the one that must go: the second has the
    // wrong type, the third the wrong owner.
    WorldCanvasEntity& incidentMark = mark(Ecs::WorldCanvas::EBorderMarkType::Incident, 800);
    WorldCanvasEntity& questMark = mark(Ecs::WorldCanvas::EBorderMarkType::Quest, 800);
    WorldCanvasEntity& elsewhere = mark(Ecs::WorldCanvas::EBorderMarkType::Incident, 700);
    DestroyIncidentMapHomePointsSystem system{map.incidents, map.scene, map.worldCanvas};
    IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, OffPoint);
    nest.ReplaceLocation(Plan::LocationId(City));
    // A nest in progress is the counter-check, so that the destruction seen after Cooldown cannot
    // come from merely running the system.
    X::SetIncidentState(nest, EIncidentState::InProgress);
    system.Execute();
    EXPECT_FALSE(incidentMark.isDestroyed());
    X::SetIncidentState(nest, EIncidentState::Cooldown);
    system.Execute();
    EXPECT_TRUE(incidentMark.isDestroyed());
    EXPECT_FALSE(questMark.isDestroyed());
    EXPECT_FALSE(elsewhere.isDestroyed());
}

// The listener keeps at most one current incident, that of the scene's location. PrepareToLoad
// chooses it, Loaded leaves the choice alone, and Unloaded takes it away.
TEST(IncidentPointsTest, ALoadingLocationMarksItsActiveIncidentElseAFinishedOneAndUnloadingClearsIt) {
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    IncidentOnLocationChangedListener listener{incidents};
    auto make = [&](const char* id, const char* where, bool active) -> IncidentEntity& {
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddLocation(Plan::LocationId(where));
        entity.isActive(active);
        return entity;
    };
    // The finished incident is created first, so a listener that took the first match for the city
    // would choose it and fail. The one in Location.Far is active but lies elsewhere.
    IncidentEntity& finished = make("Finished", City, false);
    IncidentEntity& active = make("Active", City, true);
    make("Far", "Location.Far", true);
    SceneEntity& scene = *contexts.scene().CreateEntity();
    scene.AddLocation(Plan::LocationId(City));
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToLoad);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &active);
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &active);
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Unloaded);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), nullptr);

    active.isActive(false);
    // Moving the incident away leaves Finished as the only one in the city, and with no active one
    // to prefer the listener falls back on it.
    active.ReplaceLocation(Plan::LocationId("Location.Far2"));
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToLoad);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &finished);
}

} // namespace

namespace {

TEST(IncidentPointsTest, DiderOffersNoActionsOnlyWhileTheCurrentMutantAttackIsInProgress) {
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        const char* npc;
        bool hidden;
    };
    // Every row after the first changes a single field: the creature, then the state, then the
    // kind. Only the full combination hides the icons.
    const Case cases[] = {
        {"attack in progress", EIncidentType::MutantAttack, EIncidentState::InProgress, "Dider", true},
        {"another creature", EIncidentType::MutantAttack, EIncidentState::InProgress, "Ellie", false},
        {"attack started", EIncidentType::MutantAttack, EIncidentState::Started, "Dider", false},
        {"a nest", EIncidentType::Nest, EIncidentState::InProgress, "Dider", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        HideDiderActionIconsMutantAttackSystem system{contexts.game(), contexts.actions(), incidents};
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(c.type);
        incident.AddIncidentState(EIncidentState::None, c.state);
        // The system judges the current incident, so without this flag even the first row would
        // have nothing to go by.
        incident.isCurrentIncident(true);
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(InstanceId(90));
        creature.AddNpc(Ecs::Npc::NpcId(c.npc));
        ActionsEntity& own = *contexts.actions().CreateEntity();
        // Actions belong to a creature through the parent id. These carry 90, the creature's own
        // id; the second set carries 91 and must stay visible in every row, which guards against
        // hiding all icons at once.
        own.AddParent(InstanceId(90));
        own.isVisibleActionIcon(true);
        ActionsEntity& other = *contexts.actions().CreateEntity();
        other.AddParent(InstanceId(91));
        other.isVisibleActionIcon(true);
        creature.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        system.Execute();
        EXPECT_EQ(own.isVisibleActionIcon(), !c.hidden);
        EXPECT_TRUE(other.isVisibleActionIcon());
    }
}

// A child of an event point that writes down what it was linked to.
class LinkedChild final : public Ecs::Maps::AMapChildBehaviour {
public:
    // The pointers are only noted, not owned. Each call adds an element, so the final comparison
    // with a list of one also catches a child that is linked twice.
    void Link(MapEntity& entity) override { linked.push_back(&entity); }
    std::vector<MapEntity*> linked;
};

// Every event point of the plan becomes a map point of its name and place, each with an id of its
// own, its children linked to it; a point whose object is gone is passed over.
TEST(IncidentPointsTest, EveryEventPointOfThePlanBecomesAMapPointWithItsChildrenLinked) {
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Di::SignalBus project{"Project"};
    Ecs::Maps::MapPlanParts parts;
    // The plan calls this for each event point it reads. It attaches the behaviour, hands it the
    // id from the plan and returns a reference that ends up in EventPoints. No other part is
    // supplied, as the list of locations is empty.
    parts.EventPoint = [](Platform::Engine::SceneObject& object, const std::string& id) {
        auto& point = object.AddBehaviour<Ecs::Maps::EventPointBehaviour>();
        point.Id = id;
        return Platform::Engine::Ref<Platform::Engine::ABehaviour>(object.GetBehaviourRefTo(point));
    };
    Ecs::Maps::MapPlanBehaviour& plan =
        Ecs::Maps::MapPlanContent::Parse(R"({
      "CameraPoint": {"Position": [0, 30, 0]},
      "CameraPositionLimitMin": {"Position": [0, 0, 0], "Scale": [4, 1, 6]},
      "CameraPositionLimitMax": {"Position": [0, 0, 0], "Scale": [80, 1, 60]},
      "PathRenderer": {"Position": [0, 0, 0]},
      "Locations": [],
      "EventPoints": [{"Id": "Point.A", "Position": [3, 0, 4]}, {"Id": "Point.Gone", "Position": [1, 0, 1]},
                      {"Id": "Point.B", "Position": [-2, 0, 5]}]})",
                                         "Test.map.json")
            .Build(
                engine.host.CreateObject("MapWorld"), scheduler, [&project] { return &project; }, parts);
    // Elements 0 and 1 are used right after this, so the test has to stop here if the plan came
    // out shorter.
    ASSERT_EQ(plan.EventPoints().size(), 3u);
    auto& first = *dynamic_cast<Ecs::Maps::EventPointBehaviour*>(plan.EventPoints()[0].Get());
    auto& child = first.Owner().AddBehaviour<LinkedChild>();
    // The plan text describes no children, so one is attached and registered by hand; the point
    // links only what is in this list.
    first._children.push_back(first.Owner().GetBehaviourRefTo<Ecs::Maps::AMapChildBehaviour>(child));
    // The object of Point.Gone is destroyed while its place in the list remains, which leaves the
    // system with a reference to something that is no longer there.
    plan.EventPoints()[1].Get()->Owner().Destroy();

    MapContext scene;
    // The look-ups by name and id further down go through these indices, so they are set up before
    // the system creates its entities.
    scene.InitializeEntityIndices();
    CreateIncidentPointsSystem system{scene};
    system.OnMapLoaded(plan);

    ASSERT_EQ(scene.GetEntities().size(), 2u);
    EXPECT_EQ(GetEntityWithName(scene, "Point.Gone"), nullptr);
    MapEntity* a = GetEntityWithName(scene, "Point.A");
    MapEntity* b = GetEntityWithName(scene, "Point.B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->position().Vector, (Platform::Vector3{3, 0, 4}));
    EXPECT_EQ(b->position().Vector, (Platform::Vector3{-2, 0, 5}));
    EXPECT_EQ(a->mapPointType().Type, Ecs::Maps::EMapPointType::Point);
    EXPECT_NE(a->id().Value, b->id().Value);
    EXPECT_EQ(GetEntityWithId(scene, a->id().Value), a) << "found by its id, as a tap on its marker finds it";
    EXPECT_EQ(child.linked, std::vector<MapEntity*>{a});
}

} // namespace
