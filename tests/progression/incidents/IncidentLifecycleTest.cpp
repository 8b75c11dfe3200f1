/*
 * Drives the incident systems frame by frame over real contexts and checks the states an incident
 * passes through: started, failed or won, cooling down, and then idle or started again.
 * IncidentScene wires the dispatch, failure, next-incident and activation systems to one set of
 * contexts and one clock that the tests move by hand, while small fakes record saves, resets and
 * listener calls. The dispatch runs first in a frame, so a state set later in that frame reaches
 * the listeners on the next one, and several tests count their frames by this. The failure system
 * also needs a scene-ready call before it acts.
 */
#include "progression/incidents/IncidentLifecycle.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/ILocationResetProcessor.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/saves/IQuestResetProcessor.h"
#include "services/settings/GameSettings.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace IncidentLifecycleTest {
namespace {

using namespace Ecs::Incidents;
using X = IncidentContextExtensions;

struct Statistics final : Support::Analytics::NullStatistics {
    // A key with no value gives a default entry, which is how a test says that nothing was counted
    // yet; a key that is present carries its number in the first and third fields.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        auto found = values.find(key);
        if (found == values.end()) return {};
        return {found->second, 1, found->second};
    }
    std::map<std::string, double> values;
};

struct Saves final : ::Saves::ISaveBridge {
    // Counts forced and plain saves apart, so a test can tell that a start asks for a plain save
    // and no forced one.
    void Save(bool force) override { force ? ++forced : ++plain; }
    int plain = 0;
    int forced = 0;
};

struct LocationResets final : ::Saves::ILocationResetProcessor {
    void ResetLocal(const Plan::LocationId& location) override { local.push_back(location.ToString()); }
    void ResetGlobal(const Plan::LocationId&) override {}
    std::vector<std::string> local;
};

struct QuestResets final : Ecs::Quests::IQuestResetProcessor {
    void Reset(const Ecs::Quests::QuestId& id) override { reset.push_back(id.Value()); }
    std::vector<std::string> reset;
};

// Writes down each incident and state it is offered, and takes those its test accepts.
struct Recorder final : Ecs::IIncidentStateListener {
    explicit Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    bool Accept(IncidentEntity&) override { return true; }
    // The entry is built from the state at the moment of the call, not from the state that caused
    // the dispatch, so a listener that runs after another one changed the state logs the new one.
    void Apply(IncidentEntity& incident) override {
        _log.push_back(_name + ":" + incident.incidentId().Id.Value() + ":" +
                       ToString(incident.incidentState().Current));
    }
    std::vector<std::string>& _log;
    std::string _name;
};

struct Drawer final : Ecs::IIncidentPopupDrawer {
    explicit Drawer(std::vector<std::string>& log) : _log(log) {}
    bool Accept(IncidentEntity&) override { return true; }
    void Apply(IncidentEntity& incident) override {
        _log.push_back("drawer:" + ToString(incident.incidentState().Current));
    }
    std::vector<std::string>& _log;
};

constexpr const char* City = "Location.City";

// The incident systems of a scene over the project's contexts, with a clock the test moves.
struct IncidentScene {
    // The player stands on the map unless a test names another location, and the city entry is
    // there from the start so that CityEntry has something to find. This body runs after the
    // members are built, so the systems are made over contexts that hold no entities yet.
    explicit IncidentScene(bool showDrawers = true, const std::string& player = "Location.MapWorld")
        : settings({GameSettings::MiscellaneousSettings::PlatformSpecific{0, false, showDrawers}}) {
        SharedEntity& playerEntity = *contexts.shared().CreateEntity();
        playerEntity.isPlayer(true);
        playerEntity.AddCurrentLocation(Plan::LocationId(player));
        MapEntity& city = *contexts.map().CreateEntity();
        city.AddName(City);
    }

    // Adds a row and an entity with the same id, type, duration and preset. The entity is idle,
    // has no location and is not active, so a test sets isActive to let it start and calls
    // ReplaceLocation to tie it to a map entry. Conditions, follow-ups, quest, start time and
    // cooldown are left off: tests use Add for those and Replace for what is set here.
    IncidentEntity& Make(const std::string& id, EIncidentType type, std::int32_t time = 100) {
        Incident row;
        row.Id = IncidentId(id);
        row.IncidentType = type;
        row.Time = time;
        row.IsDropped = true;
        row.DefaultPreset = "City.Regular";
        row.Locations = {{false, "", Plan::LocationId(City)}};
        database.Incidents.push_back(row);
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(row.Id);
        entity.AddIncidentType(type);
        entity.AddDuration(static_cast<float>(time));
        entity.AddLocation(Plan::LocationId::None());
        entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
        entity.AddIncidentResult(EIncidentResult::None);
        entity.AddIncidentResultType(EIncidentResultType::None);
        entity.AddTimestamp(0);
        entity.AddDefaultPreset(row.DefaultPreset);
        entity.isDroppable(true);
        return entity;
    }
    IncidentEntity& Get(const std::string& id) { return *GetEntityWithIncidentId(contexts.incident(), IncidentId(id)); }
    MapEntity& CityEntry() { return *GetEntityWithName(contexts.map(), City); }

    // One frame of the map scene, in binding order: the dispatch (Low), the failure and the next
    // incident (None), the activation (VeryLow).
    void Frame() {
        // The next-incident system runs before the activation, so an incident whose cooldown ends
        // can start again within the same frame. Swapping the two would delay that start by a
        // frame.
        dispatch.Execute();
        fail.Execute();
        next.Execute();
        activate.Execute();
    }

    ::Contexts contexts;
    IncidentsDatabase database;
    // Members are built in this order, so a provider, fake or listener must stand above the system
    // that is given it; moving a system up would hand it an object not yet built.
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    CoreTests::StillClock clock;
    Statistics statistics;
    Saves saves;
    GameSettings::MiscellaneousSettings settings;
    std::vector<std::string> log;
    Recorder first{log, "first"};
    Recorder last{log, "last"};
    NextIncidentDefaultListener cooldown{{clock, saves}, map};
    Drawer drawer{log};
    // The order here is the call order: the two recorders see a Success or a Failed before the
    // cooldown listener turns it into Cooldown, and the expected log lines depend on that.
    Ecs::IncidentStateStrategy states{{&first, &last, &cooldown}};
    Ecs::IncidentDrawerStrategy drawers{{&drawer}};
    OnChangeIncidentStateSystem dispatch{{states, drawers, settings}, incidents};
    StartIncidentProcessor start{clock, saves};
    ActivateIncidentsSystem activate{{statistics, start, saves}, incidents};
    FailIncidentSystem fail{{clock}, incidents, shared};
    ActivateNextIncidentSystem next{{clock}, incidents};
};

TEST(IncidentLifecycleTest, AnIncidentStartsOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        std::vector<IncidentCondition> conditions;
        std::map<std::string, double> counted;
        bool starts;
    };
    // The wanted number is a minimum: Kills 2 holds with 3 counted and also with 2. In the case
    // that has 2 kills but no count for the quest key, the second condition fails and the incident
    // waits.
    const Case cases[] = {
        {"no conditions", {}, {}, true},
        {"a count of 0 always holds", {{"Kills", 0}}, {}, true},
        {"an uncounted key keeps it waiting", {{"Kills", 1}}, {}, false},
        {"two must both hold", {{"Kills", 2}, {"Quest.Complete.Q", 1}}, {{"Kills", 2}}, false},
        {"two that hold", {{"Kills", 2}, {"Quest.Complete.Q", 1}}, {{"Kills", 3}, {"Quest.Complete.Q", 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncidentScene scene;
        scene.statistics.values = c.counted;
        IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
        nest.AddConditions(c.conditions);
        nest.isActive(true);
        scene.Frame();
        // Activation is last in the frame, so a single frame is enough to see the start, and
        // Started has not been dispatched to the listeners yet.
        EXPECT_EQ(nest.incidentState().Current == EIncidentState::Started, c.starts);
    }
}

TEST(IncidentLifecycleTest, AStartSetsTheDeadlineAndTheStartTimeAndAMutantAttackAddsItsMarch) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest, 100);
    IncidentEntity& attack = scene.Make("Attack", EIncidentType::MutantAttack, 100);
    // The march time comes from the settings attached to the entity: with a duration of 100 and 30
    // for the move to the base, the attack's deadline is 130 past the clock, while the nest's is
    // 100.
    auto row = std::make_shared<MutantAttackEntry>();
    row->MoveToBaseDuration = 30;
    attack.AddIncidentSettings(row);
    nest.isActive(true);
    attack.isActive(true);
    scene.Frame();
    EXPECT_DOUBLE_EQ(nest.timestamp().Value, static_cast<double>(scene.clock.now + 100));
    EXPECT_DOUBLE_EQ(attack.timestamp().Value, static_cast<double>(scene.clock.now + 130));
    EXPECT_EQ(nest.startTime().Timestamp, scene.clock.now);
    EXPECT_EQ(nest.incidentResult().Value, EIncidentResult::None);
    EXPECT_GT(scene.saves.plain, 0);
    EXPECT_EQ(scene.saves.forced, 0);
}

// Activation is the map's: an incident made active elsewhere waits, and starts when the map has
// initialized, its deadline counted from then.
TEST(IncidentLifecycleTest, AnIncidentMadeActiveInALocationStartsWhenTheMapInitializes) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest, 100);
    nest.isActive(true);
    // Moving the clock between the flag and the start separates the two moments: a start time
    // taken when the flag was set would be 500 too low.
    scene.clock.now += 500;
    // A new map scene: its systems are made after the flag was set.
    ActivateIncidentsSystem onMap{{scene.statistics, scene.start, scene.saves}, scene.incidents};
    // Execute alone must not act on a flag that was set before this system existed; it is
    // OnMapInitialized below that starts the incident, without waiting for another Execute.
    onMap.Execute();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::None);
    onMap.OnMapInitialized();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Started);
    EXPECT_EQ(nest.startTime().Timestamp, scene.clock.now);
}

// A deadline found passed at the next start: the cooldown counts from the planned end of the run;
// a success counts from the moment of success.
TEST(IncidentLifecycleTest, TheCooldownAfterAFailureRunsFromThePlannedEndAndAfterASuccessFromNow) {
    IncidentScene scene;
    IncidentEntity& failed = scene.Make("Failed", EIncidentType::Nest, 100);
    // A follow-up of 50 after a failure. With a start at 1000 and a duration of 100, the cooldown
    // ends at 1150, however late the failure is found.
    failed.AddOnFailedIncident(NextIncidentCondition{IncidentId("Failed"), ENextIncidentType::Failed, 50});
    failed.AddOnSuccessIncident(NextIncidentCondition{});
    IncidentEntity& won = scene.Make("Won", EIncidentType::Nest, 100);
    // The same 50 after a success counts from the clock: with a start at 1000 and the jump of
    // 100000 below, it ends at 101050.
    won.AddOnSuccessIncident(NextIncidentCondition{IncidentId("Won"), ENextIncidentType::Success, 50});
    won.AddOnFailedIncident(NextIncidentCondition{});
    for (IncidentEntity* incident : {&failed, &won}) {
        incident->isActive(true);
        incident->ReplaceLocation(Plan::LocationId(City));
    }
    scene.CityEntry().AddIncident(IncidentId("Failed"));
    scene.Frame();
    const std::int64_t started = scene.clock.now;
    scene.clock.now += 100000; // the game stayed closed past the deadline
    // The failure system stays idle until it is told that the scene is ready; without this call
    // the passed deadline would go unnoticed in the frame below.
    scene.fail.OnMapInitialized();
    X::SetIncidentState(won, EIncidentState::Success);
    scene.Frame(); // Failed by time; the dispatch sees Success of the other
    EXPECT_EQ(failed.incidentState().Current, EIncidentState::Failed);
    EXPECT_EQ(failed.incidentResultType().Value, EIncidentResultType::Time);
    EXPECT_EQ(won.cooldown().Value, scene.clock.now + 50);
    scene.Frame(); // the dispatch sees the failure
    EXPECT_EQ(failed.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_EQ(failed.cooldown().Value, started + 100 + 50);
    EXPECT_EQ(failed.nextIncident().Value, IncidentId("Failed"));
    EXPECT_FALSE(failed.isActive());
    EXPECT_FALSE(scene.CityEntry().hasIncident());
    EXPECT_EQ(scene.CityEntry().nextPreset().Name, "City.Regular");
    EXPECT_DOUBLE_EQ(scene.CityEntry().timerTimestamp().Timestamp, 0.0);
}

TEST(IncidentLifecycleTest, SuccessThenCooldownReachTheListenersOnTwoRunsInBindingOrder) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    nest.AddOnSuccessIncident(NextIncidentCondition{});
    nest.ReplaceLocation(Plan::LocationId(City));
    X::SetIncidentState(nest, EIncidentState::InProgress);
    // Flushes the InProgress change first, and the log is then cleared, so the lines compared
    // below belong to the Success alone.
    scene.dispatch.Execute();
    scene.log.clear();
    X::SetIncidentState(nest, EIncidentState::Success);
    scene.dispatch.Execute();
    // The listeners see the entity as it is: the drawers, after every state listener, see the
    // cooldown the last listener set; the cooldown itself is dispatched on the next run.
    EXPECT_EQ(scene.log, (std::vector<std::string>{"first:Nest:Success", "last:Nest:Success", "drawer:Cooldown"}));
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Cooldown);
    scene.log.clear();
    scene.dispatch.Execute();
    EXPECT_EQ(scene.log, (std::vector<std::string>{"first:Nest:Cooldown", "last:Nest:Cooldown", "drawer:Cooldown"}));
}

TEST(IncidentLifecycleTest, TheDrawersRunOnlyWithTheSetting) {
    IncidentScene scene(false);
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    X::SetIncidentState(nest, EIncidentState::Started);
    scene.dispatch.Execute();
    // With the setting off the drawer is skipped while the state listeners still run, so the log
    // lacks only the drawer's line.
    EXPECT_EQ(scene.log, (std::vector<std::string>{"first:Nest:Started", "last:Nest:Started"}));
}

TEST(IncidentLifecycleTest, AnIncidentFollowingItselfStartsAgainAfterItsCooldown) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest, 100);
    // The incident names itself as its follow-up, so the same entity has to be cleared of its
    // cooldown and made active again, instead of another one being woken.
    nest.AddOnSuccessIncident(NextIncidentCondition{IncidentId("Nest"), ENextIncidentType::Success, 60});
    nest.ReplaceLocation(Plan::LocationId(City));
    scene.next.OnMapInitialized();
    nest.isActive(true);
    scene.Frame();
    ASSERT_EQ(nest.incidentState().Current, EIncidentState::Started);
    X::SetIncidentState(nest, EIncidentState::Success);
    scene.Frame();
    ASSERT_EQ(nest.incidentState().Current, EIncidentState::Cooldown);
    // The end is inclusive: with a cooldown of 60, a step of 59 is still too early and exactly 60
    // ends it.
    scene.clock.now += 59;
    scene.Frame();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Cooldown);
    scene.clock.now += 1;
    scene.Frame(); // the cooldown ends and the flag comes back; the activation starts it
    EXPECT_FALSE(nest.hasCooldown());
    EXPECT_FALSE(nest.hasNextIncident());
    EXPECT_TRUE(nest.isActive());
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Started);
    EXPECT_EQ(nest.startTime().Timestamp, scene.clock.now);
}

TEST(IncidentLifecycleTest, AMutantAttackFailedByTimeStaysInItsCooldown) {
    IncidentScene scene;
    IncidentEntity& attack = scene.Make("Attack", EIncidentType::MutantAttack);
    // The cooldown ended 10 ago, so it is the result type that holds the attack back. With Time it
    // stays where it is; once the type is None the next frame returns its state to None, and as no
    // follow-up is named nothing starts it again.
    attack.AddCooldown(scene.clock.now - 10);
    attack.AddNextIncident(IncidentId::None());
    attack.ReplaceIncidentState(EIncidentState::Failed, EIncidentState::Cooldown);
    attack.ReplaceIncidentResultType(EIncidentResultType::Time);
    scene.next.OnMapInitialized();
    scene.Frame();
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Cooldown);
    attack.ReplaceIncidentResultType(EIncidentResultType::None);
    scene.Frame();
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::None);
}

TEST(IncidentLifecycleTest, AConvoyIsKeptWhileThePlayerIsInItsLocation) {
    // The convoy and its passed deadline are the same in both rounds and only the player's
    // location differs: in the city the convoy must be kept, on the map it must fail.
    for (const char* player : {City, "Location.MapWorld"}) {
        SCOPED_TRACE(player);
        IncidentScene scene(true, player);
        IncidentEntity& convoy = scene.Make("Convoy", EIncidentType::Escort);
        convoy.ReplaceLocation(Plan::LocationId(City));
        X::SetIncidentState(convoy, EIncidentState::InProgress);
        convoy.ReplaceTimestamp(static_cast<double>(scene.clock.now - 1));
        // Loading a location makes the failure system ready just as the map does. The round with
        // the kept convoy needs this call: with the system still idle it would pass without
        // testing anything.
        scene.fail.OnLocationLoaded();
        scene.fail.Execute();
        EXPECT_EQ(convoy.incidentState().Current == EIncidentState::Failed, std::string(player) != City);
    }
}

TEST(IncidentLifecycleTest, NothingFailsBeforeTheSceneIsReadyNorWhileCoolingDown) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    X::SetIncidentState(nest, EIncidentState::Started);
    // The deadline has already passed before each Execute, so what holds the nest back is first
    // the missing ready call and then the cooldown; once both are out of the way, the same
    // deadline fails it.
    nest.ReplaceTimestamp(static_cast<double>(scene.clock.now - 1));
    scene.fail.Execute();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Started);
    scene.fail.OnMapInitialized();
    nest.AddCooldown(scene.clock.now + 10);
    scene.fail.Execute();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Started);
    nest.RemoveCooldown();
    scene.fail.Execute();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Failed);
}

// Leaving a running droppable nest drops it and resets its location and quest; returning takes it
// up again; a drop that fails enters its cooldown; a failed one left changes nothing.
TEST(IncidentLifecycleTest, ADroppedNestIsTakenUpOnReturnAndFailsIntoItsCooldown) {
    IncidentScene scene(true, "Location.Forest");
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    nest.AddOnFailedIncident(NextIncidentCondition{});
    nest.ReplaceLocation(Plan::LocationId(City));
    nest.AddQuest(Ecs::Quests::QuestId(std::string("Q.Nest")));
    nest.AddStartTime(scene.clock.now);
    nest.ReplaceTimestamp(static_cast<double>(scene.clock.now + 100));
    X::SetIncidentState(nest, EIncidentState::InProgress);
    IncidentEntity& convoy = scene.Make("Convoy", EIncidentType::Escort);
    convoy.ReplaceLocation(Plan::LocationId("Location.Convoy"));
    X::SetIncidentState(convoy, EIncidentState::InProgress);

    LocationResets locations;
    QuestResets quests;
    Ecs::Quests::QuestContextProvider questContext{Platform::Di::byHand, scene.contexts.quest()};
    ConvoyResetProcessor convoyProgress{{scene.contexts.structure()}, questContext};
    ResetConvoyFailedIncidentCommand convoyReset{locations, convoyProgress};
    ResetDefaultIncidentCommand defaultReset{locations, quests};
    Ecs::ResetIncidentStrategy strategy{{&convoyReset, &defaultReset}};
    ResetIncidentIfLeaveSystem leave{{strategy}, scene.incidents, scene.shared};
    leave.Initialize();
    // The convoy keeps its InProgress state though its location is reset; the nest is dropped and
    // its quest is reset as well.
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Dropped);
    EXPECT_EQ(convoy.incidentState().Current, EIncidentState::InProgress);
    EXPECT_EQ(locations.local, (std::vector<std::string>{City, "Location.Convoy"}));
    EXPECT_EQ(quests.reset, (std::vector<std::string>{"Q.Nest"}));

    // Back in the city before the deadline.
    scene.CityEntry().AddIncident(IncidentId("Nest"));
    scene.contexts.shared().playerEntity()->ReplaceCurrentLocation(Plan::LocationId(City));
    StartIncidentSystem back{scene.incidents, scene.shared, scene.map};
    back.Build();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::InProgress);
    EXPECT_EQ(nest.incidentState().Previous, EIncidentState::Dropped);

    // Dropped again, and the deadline passes.
    scene.contexts.shared().playerEntity()->ReplaceCurrentLocation(Plan::LocationId("Location.Forest"));
    leave.Initialize();
    ASSERT_EQ(nest.incidentState().Current, EIncidentState::Dropped);
    // The deadline was set 100 past the clock, so a step of 101 goes beyond it.
    scene.clock.now += 101;
    scene.fail.OnMapInitialized();
    // The first frame fails the nest after its dispatch has already run; the second one dispatches
    // Failed, and the listener then sets the cooldown.
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_EQ(nest.incidentResult().Value, EIncidentResult::Failed);

    // A failed incident left is not dropped.
    X::SetIncidentState(nest, EIncidentState::InProgress);
    leave.Initialize();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::InProgress);
}

// The mends: a map entry that is not there, and a next incident that no row holds.
TEST(IncidentLifecycleTest, AnIncidentWithoutAMapEntryStillCoolsDownAndLogsBothNames) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    // A length of 0 makes the cooldown end at the same clock reading it began at, so the second
    // half of the test needs no clock step.
    nest.AddOnSuccessIncident(NextIncidentCondition{IncidentId("Gone"), ENextIncidentType::Success, 0});
    nest.ReplaceLocation(Plan::LocationId("Location.Nowhere"));
    Platform::LogCapture log;
    X::SetIncidentState(nest, EIncidentState::Success);
    scene.dispatch.Execute();
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_TRUE(nest.hasCooldown());
    // Asserted, not expected, because the next lines read the first log line and there must be
    // one.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Nest"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Location.Nowhere"), std::string::npos);

    // The next incident it names is no row: nothing is activated, the id is logged.
    log.Clear();
    scene.next.OnMapInitialized();
    scene.next.Execute();
    // The cooldown still ends when the follow-up is unknown, so a wrong id does not leave the nest
    // stuck in it.
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::None);
    EXPECT_FALSE(nest.isActive());
    EXPECT_FALSE(nest.hasCooldown());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Gone"), std::string::npos);
}

TEST(IncidentLifecycleTest, UnloadingALocationUnlinksOnlyCooledIncidents) {
    IncidentScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    nest.ReplaceLocation(Plan::LocationId(City));
    scene.CityEntry().AddIncident(IncidentId("Nest"));
    RemoveIncidentSystem remove{scene.incidents, scene.map};
    SceneEntity& sceneEntity = *scene.contexts.scene().CreateEntity();
    X::SetIncidentState(nest, EIncidentState::InProgress);
    // The three calls vary one thing at a time: an unload while the incident runs keeps the link,
    // a cooled incident keeps it on Loaded, and cooldown together with PrepareToUnload removes it.
    remove.OnSceneStateChanged(sceneEntity, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_TRUE(scene.CityEntry().hasIncident());
    X::SetIncidentState(nest, EIncidentState::Cooldown);
    remove.OnSceneStateChanged(sceneEntity, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_TRUE(scene.CityEntry().hasIncident());
    remove.OnSceneStateChanged(sceneEntity, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_FALSE(scene.CityEntry().hasIncident());
}

} // namespace

} // namespace IncidentLifecycleTest
