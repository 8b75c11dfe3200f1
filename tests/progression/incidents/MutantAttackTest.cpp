/*
 * Checks what a mutant attack's state changes do to the attack, the map, the saves, the
 * notifications and the analytics, and how the exit command ends a defence. AttackWorld builds the
 * contexts, one attack with its row, and five listeners. Its Change writes the result type and the
 * state, then offers the attack to the listeners in a fixed order, so a later one works on what
 * the earlier ones left. Effects are read back from the entities and from recording doubles. One
 * test runs the systems frame by frame instead, with another listener in the last place.
 */
#include "progression/incidents/MutantAttack.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "services/notifications/LocalNotifications.h"
#include "services/settings/GameSettings.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/services/notifications/local/PendingNotifications.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MutantAttackTest {
namespace {

using namespace Ecs::Incidents;
using X = IncidentContextExtensions;
using Zelk::LocalNotification::ENotificationType;

// The attack stands at the City unless a test moves it. The base is treated apart from other
// places: a win there leaves the entry's preset as it was, while a win at the City resets it.
constexpr const char* City = "Location.City";
constexpr const char* Base = "Location.Base";
// Serves as the offset of the arrival notification, and moves the end of a skipped attack from
// StartTime + 600 to StartTime + 900.
constexpr std::int32_t March = 300;

// Counts plain and forced saves apart, so a test can ask for exactly one plain save and no forced
// one.
struct Saves final : ::Saves::ISaveBridge {
    void Save(bool force) override { force ? ++forced : ++plain; }
    int plain = 0;
    int forced = 0;
};

using Notifications = Support::Notifications::PendingNotifications;

// The project's contexts with a player, the City and the base on the shared map, one attack row and
// the five listeners, offered changes in binding order as the scenes do.
struct AttackWorld {
    // The default player location is neither of the two entries below. Where the player stands
    // matters because an entry keeps the attack while the player is there.
    explicit AttackWorld(const std::string& player = "Location.MapWorld") {
        SharedEntity& playerEntity = *contexts.shared().CreateEntity();
        playerEntity.isPlayer(true);
        playerEntity.AddCurrentLocation(Plan::LocationId(player));
        for (const char* name : {City, Base}) {
            MapEntity& entry = *contexts.map().CreateEntity();
            entry.AddName(name);
            entry.AddLocation(Plan::LocationId(std::string(name)));
            // The preset and the timestamp are markers that differ from what the listeners write,
            // Preset.Default and 0, so an untouched entry can be told from a reset one.
            entry.AddNextPreset("Preset.Before");
            entry.AddTimerTimestamp(99);
        }
        // The database and the entity's settings share this row. Clearing the database list later
        // leaves the entity's own pointer valid.
        auto row = std::make_shared<MutantAttackEntry>();
        row->Id = IncidentId("Attack");
        row->MoveToBaseDuration = March;
        database.MutantAttackIncidents.push_back(row);
        Incident incident;
        incident.Id = row->Id;
        incident.IncidentType = EIncidentType::MutantAttack;
        database.Incidents.push_back(incident);

        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(row->Id);
        entity.AddIncidentType(EIncidentType::MutantAttack);
        entity.AddIncidentSettings(row);
        // The expected cooldowns add 600, so the fraction has to be cut off; rounding would give
        // 601.
        entity.AddDuration(600.75f);
        entity.AddLocation(Plan::LocationId(std::string(City)));
        entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
        entity.AddIncidentResult(EIncidentResult::None);
        entity.AddIncidentResultType(EIncidentResultType::None);
        entity.AddStartTime(StartTime);
        entity.AddDefaultPreset("Preset.Default");
        // The last number is the follow-up's cooldown, 50 after a win and 70 after a loss, so a
        // wrong choice of follow-up shows in the sum. A skip takes the success follow-up's id but
        // not its 50.
        entity.AddOnSuccessIncident(NextIncidentCondition{IncidentId("Won"), ENextIncidentType::Success, 50});
        entity.AddOnFailedIncident(NextIncidentCondition{IncidentId("Lost"), ENextIncidentType::Failed, 70});
        entity.isActive(true);
        entity.isDroppable(true);
        Entry(City).AddIncident(row->Id);
    }

    // This lookup and the next dereference the result at once, so ask only for an attack or an
    // entry that the world holds.
    IncidentEntity& Attack() { return *GetEntityWithIncidentId(contexts.incident(), IncidentId("Attack")); }
    MapEntity& Entry(const char* name) { return *GetEntityWithName(contexts.map(), name); }
    // One state change, handed to the listeners that accept it.
    void Change(EIncidentState state, EIncidentResultType type = EIncidentResultType::None) {
        // The result type has to be in place before the listeners are offered the state, because
        // they choose the cooldown by it. The default None also wipes a type left by an earlier
        // change.
        Attack().ReplaceIncidentResultType(type);
        X::SetIncidentState(Attack(), state);
        // Accept is asked at each listener's turn rather than for all of them up front, so a
        // listener judges the attack as the previous ones left it.
        for (Ecs::IIncidentStateListener* listener : listeners)
            if (listener->Accept(Attack())) listener->Apply(Attack());
    }

    static constexpr std::int64_t StartTime = 1'699'990'000;

    ::Contexts contexts;
    // Declared ahead of the listeners, because members are built in this order and destroyed in
    // reverse. The skip listener looks rows up here when it runs, so a test can still change the
    // list after construction.
    IncidentsDatabase database;
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    CoreTests::StillClock clock;
    Saves saves;
    Notifications notifications;
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    ::Ecs::Analytics::MutantAttackAnalytics analytics{counts, sent};
    MutantAttackStartedListener started{notifications};
    MutantAttackAnalyticsStateListener reported{analytics};
    MutantAttackSkippedListener skipped{map, saves, shared, database};
    MutantAttackFailListener failed{map};
    NextIncidentMutantAttackListener next{map, clock, saves, shared};
    // The order counts twice: Change offers the attack in it, and the accepts columns of the
    // listener table follow it. The next-incident listener is last, so the Cooldown it sets is not
    // offered to another listener in the same pass.
    std::vector<Ecs::IIncidentStateListener*> listeners{&started, &reported, &skipped, &failed, &next};
};

// The listeners' states overlap: a failed attack is taken by the analytics, the fail and the
// next-incident listener. Without a result type component the next-incident listener drops out,
// while the fail listener still takes the attack.
TEST(MutantAttackTest, EachListenerTakesOnlyItsStatesOfAMutantAttack) {
    struct Case {
        EIncidentType type;
        EIncidentState state;
        bool resultType;
        // started, analytics, skipped, failed, next
        std::vector<bool> accepts;
    };
    const Case cases[] = {
        {EIncidentType::MutantAttack, EIncidentState::Started, true, {true, true, false, false, false}},
        {EIncidentType::MutantAttack, EIncidentState::InProgress, true, {false, true, false, false, false}},
        {EIncidentType::MutantAttack, EIncidentState::Skipped, true, {false, true, true, false, false}},
        {EIncidentType::MutantAttack, EIncidentState::Failed, true, {false, true, false, true, true}},
        {EIncidentType::MutantAttack, EIncidentState::Success, true, {false, true, false, false, true}},
        {EIncidentType::MutantAttack, EIncidentState::Success, false, {false, true, false, false, false}},
        {EIncidentType::MutantAttack, EIncidentState::Failed, false, {false, true, false, true, false}},
        {EIncidentType::MutantAttack, EIncidentState::Cooldown, true, {false, true, false, false, false}},
        {EIncidentType::Nest, EIncidentState::Started, true, {false, false, false, false, false}},
        {EIncidentType::Nest, EIncidentState::Failed, true, {false, false, false, false, false}},
        {EIncidentType::Escort, EIncidentState::Success, true, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + ToString(c.state) + (c.resultType ? " with" : " without"));
        AttackWorld world;
        IncidentEntity& attack = world.Attack();
        attack.ReplaceIncidentType(c.type);
        // The state is written straight to the entity instead of through Change, so no Apply runs
        // and each answer is about the same untouched attack.
        attack.ReplaceIncidentState(EIncidentState::None, c.state);
        // A missing component is not the same as the value None. A win normally carries None and
        // is still accepted; only the removal makes the next-incident listener refuse.
        if (!c.resultType) attack.RemoveIncidentResultType();
        std::vector<bool> accepts;
        for (Ecs::IIncidentStateListener* listener : world.listeners) accepts.push_back(listener->Accept(attack));
        EXPECT_EQ(accepts, c.accepts);
    }
}

TEST(MutantAttackTest, AStartLeavesOneArrivalNotificationAndIsReported) {
    AttackWorld world;
    // This one has the arrival's type and goes with the first start, whose own arrival goes with
    // the second, so two starts leave one. The next one has type None and stays, which puts it at
    // index 0.
    world.notifications.pending.push_back({"Other", "", "", 5, ENotificationType::MutantsAtBase});
    world.notifications.pending.push_back({"Kept", "", "", 5, ENotificationType::None});
    world.Change(EIncidentState::Started);
    world.Change(EIncidentState::Started);
    ASSERT_EQ(world.notifications.pending.size(), 2u);
    EXPECT_EQ(world.notifications.pending[0].title, "Kept");
    const Notifications::Pending& arrival = world.notifications.pending[1];
    EXPECT_EQ(arrival.title, "Push.Incident.MutantAttack.Arrived.Title");
    EXPECT_EQ(arrival.body, "Push.Incident.MutantAttack.Arrived.Body");
    EXPECT_EQ(arrival.intent, "Push.Incident.MutantAttack.Arrived.Title");
    EXPECT_EQ(arrival.offset, March);
    EXPECT_EQ(arrival.type, ENotificationType::MutantsAtBase);

    // The analytics listener accepts this state but sends no event for it. The list therefore
    // holds the two starts, counted 1 and 2, and the loss.
    world.Change(EIncidentState::InProgress);
    world.Change(EIncidentState::Failed, EIncidentResultType::Death);
    EXPECT_EQ(world.sent.events, (std::vector<std::string>{"Incidents/MutantAttack EventCounter=1",
                                                           "Incidents/MutantAttack EventCounter=2",
                                                           "Incidents/MutantAttack Result=Lose"}));
}

TEST(MutantAttackTest, AFailureTakesTheAttackOffEveryMapEntryThatNamesIt) {
    AttackWorld world;
    // The attack's location is the City, yet the base names it too. Both entries must lose it, so
    // the sweep has to go by the incident id on the entry and not by the attack's location. The
    // farm names another incident and keeps it.
    world.Entry(Base).AddIncident(IncidentId("Attack"));
    MapEntity& other = *world.contexts.map().CreateEntity();
    other.AddName("Location.Farm");
    other.AddIncident(IncidentId("Nest"));
    world.Change(EIncidentState::Failed, EIncidentResultType::Time);
    EXPECT_FALSE(world.Entry(City).hasIncident());
    EXPECT_FALSE(world.Entry(Base).hasIncident());
    ASSERT_TRUE(other.hasIncident());
    EXPECT_EQ(other.incident().Id, IncidentId("Nest"));
}

// A loss by time gives 1,699,990,000 + 70 + 600 = 1,699,990,670, and a skip gives 1,699,990,000 +
// 300 + 600 = 1,699,990,900. A win or a lost defence leaves start and duration out and adds 50 or
// 70 to the clock.
TEST(MutantAttackTest, CooldownsFollowTheOutcome) {
    struct Case {
        const char* name;
        EIncidentState state;
        EIncidentResultType type;
        std::int64_t cooldown;
        const char* next;
        EIncidentState after;
    };
    // A fresh StillClock shows the same time as the one inside each world, as no case moves it.
    // The expected values can therefore be worked out before a world exists.
    const std::int64_t now = CoreTests::StillClock{}.now;
    const std::int64_t start = AttackWorld::StartTime;
    const Case cases[] = {
        {"a win counts from now", EIncidentState::Success, EIncidentResultType::None, now + 50, "Won",
         EIncidentState::Cooldown},
        {"a lost defence counts from now", EIncidentState::Failed, EIncidentResultType::Death, now + 70, "Lost",
         EIncidentState::Cooldown},
        {"a loss by time counts from the start, without the march", EIncidentState::Failed, EIncidentResultType::Time,
         start + 70 + 600, "Lost", EIncidentState::Cooldown},
        {"a skip ends at the would-be end, its follow-up's cooldown ignored", EIncidentState::Skipped,
         EIncidentResultType::None, start + March + 600, "Won", EIncidentState::Skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world: the save count has to start at zero, and a cooldown left
        // by the previous case would satisfy hasCooldown.
        AttackWorld world;
        world.Change(c.state, c.type);
        IncidentEntity& attack = world.Attack();
        ASSERT_TRUE(attack.hasCooldown());
        EXPECT_EQ(attack.cooldown().Value, c.cooldown);
        EXPECT_EQ(attack.nextIncident().Value, IncidentId(c.next));
        EXPECT_EQ(attack.incidentState().Current, c.after);
        EXPECT_EQ(world.saves.plain, 1);
        EXPECT_EQ(world.saves.forced, 0);
        EXPECT_EQ(world.Entry(City).timerTimestamp().Timestamp, 0);
        EXPECT_FALSE(world.Entry(City).hasIncident());
        // A skip ends the attack's run; an outcome leaves that to the attack's clearing.
        EXPECT_EQ(attack.isActive(), c.state != EIncidentState::Skipped);
    }
}

TEST(MutantAttackTest, ASecondOutcomeAfterTheFirstDoesNothing) {
    AttackWorld world;
    world.Change(EIncidentState::Failed, EIncidentResultType::Death);
    IncidentEntity& attack = world.Attack();
    // The first outcome leaves the attack without a place, so the second change meets an attack
    // that stands nowhere.
    EXPECT_EQ(attack.location().Name, Plan::LocationId::None());
    const std::int64_t first = attack.cooldown().Value;
    // With the clock moved, a second handling would show: the cooldown would become the old time +
    // 1070 and a second save would be counted. The state also stays Failed, because no listener
    // moves it on to Cooldown again.
    world.clock.now += 1000;
    world.Change(EIncidentState::Failed, EIncidentResultType::None);
    EXPECT_EQ(attack.cooldown().Value, first);
    EXPECT_EQ(attack.nextIncident().Value, IncidentId("Lost"));
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Failed);
    EXPECT_EQ(world.saves.plain, 1);
}

// Two separate rules meet in this table. The entry keeps the attack if the player's location is
// the attack's; the preset returns to the default unless the attack was won at the base. A skip at
// the base with the player there therefore keeps the incident and still resets the preset.
TEST(MutantAttackTest, TheEntryKeepsTheAttackWhileThePlayerStandsThereAndThePresetFollowsThePlace) {
    struct Case {
        const char* name;
        const char* location;
        const char* player;
        EIncidentState state;
        bool keepsIncident;
        const char* preset;
    };
    const Case cases[] = {
        {"a win at the base, player there", Base, Base, EIncidentState::Success, true, "Preset.Before"},
        {"a win at the base, player away", Base, City, EIncidentState::Success, false, "Preset.Before"},
        {"a win away from the base", City, "Location.MapWorld", EIncidentState::Success, false, "Preset.Default"},
        {"a skip at the base resets the preset", Base, Base, EIncidentState::Skipped, true, "Preset.Default"},
        {"a skip away, player away", City, Base, EIncidentState::Skipped, false, "Preset.Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttackWorld world(c.player);
        world.Attack().ReplaceLocation(Plan::LocationId(std::string(c.location)));
        // The City names the attack from the start and the base does not, so Replace is used to
        // cover both.
        world.Entry(c.location).ReplaceIncident(IncidentId("Attack"));
        world.Change(c.state);
        EXPECT_EQ(world.Entry(c.location).hasIncident(), c.keepsIncident);
        EXPECT_EQ(world.Entry(c.location).nextPreset().Name, c.preset);
    }
}

TEST(MutantAttackTest, AnAttackWithoutRowOrEntryStillCoolsDownAndLogsBothNames) {
    AttackWorld world;
    // The entity still holds the row in its settings, but the march is looked up in the database.
    // Without a row there it counts as zero, and the skip ends at StartTime + 600 instead of
    // StartTime + 900.
    world.database.MutantAttackIncidents.clear();
    world.Attack().ReplaceLocation(Plan::LocationId(std::string("Location.Nowhere")));
    Platform::LogCapture log;
    world.Change(EIncidentState::Skipped);
    EXPECT_EQ(world.Attack().cooldown().Value, AttackWorld::StartTime + 600);
    EXPECT_EQ(world.Attack().nextIncident().Value, IncidentId("Won"));
    EXPECT_FALSE(world.Attack().isActive());
    // The missing row is logged first and the missing entry second. The assertion on the count
    // also guards the two index reads that follow.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(log.Lines()[0].text.find("Attack"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("Location.Nowhere"), std::string::npos);
    // The City still named the attack, yet it is left alone: the entry to reset is found by the
    // attack's location.
    EXPECT_EQ(world.Entry(City).nextPreset().Name, "Preset.Before");
}

// On the world map no next-incident listener of the attack is bound: a loss by time there waits.
TEST(MutantAttackTest, AnAttackFailedByTimeAwayFromTheBaseStaysFailedWithoutCooldown) {
    AttackWorld world;
    GameSettings::MiscellaneousSettings settings(
        {GameSettings::MiscellaneousSettings::PlatformSpecific{0, false, false}});
    // Takes the place of the world's own next-incident listener in the strategy below. It sets no
    // cooldown for a mutant attack, which is what leaves the attack waiting.
    NextIncidentDefaultListener general{{world.clock, world.saves}, world.map};
    Ecs::IncidentStateStrategy states{{&world.started, &world.reported, &world.skipped, &world.failed, &general}};
    Ecs::IncidentDrawerStrategy drawers{{}};
    OnChangeIncidentStateSystem dispatch{{states, drawers, settings}, world.incidents};
    FailIncidentSystem fail{{world.clock}, world.incidents, world.shared};
    ActivateNextIncidentSystem activate{{world.clock}, world.incidents};
    fail.OnMapInitialized();
    activate.OnMapInitialized();
    IncidentEntity& attack = world.Attack();
    X::SetIncidentState(attack, EIncidentState::Started);
    // One second before the clock, so the attack is already overdue when the first frame runs.
    attack.ReplaceTimestamp(static_cast<double>(world.clock.now - 1));
    // The first frame hands out Started, and then the fail system finds the timer run out and sets
    // Failed. As dispatch runs ahead of it, the listeners get Failed in the second frame at the
    // earliest, and the City entry is cleared then. The third frame shows that the attack stays as
    // it is.
    for (int frame = 0; frame < 3; ++frame) {
        dispatch.Execute();
        fail.Execute();
        activate.Execute();
    }
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Failed);
    EXPECT_EQ(attack.incidentResultType().Value, EIncidentResultType::Time);
    EXPECT_FALSE(attack.hasCooldown());
    EXPECT_FALSE(world.Entry(City).hasIncident());
}

// One row of the exit command's table. hudActive has a meaning only when hud is true, since
// otherwise no screen entity is created.
struct ExitCase {
    const char* name;
    bool current;
    bool hud;
    bool hudActive;
    EIncidentType type;
    EIncidentState state;
    bool accepts;
};

// The first case meets all the conditions: a current incident, an active Root.Hud, the mutant
// attack type and the state InProgress. The refused cases take away one of these at a time.
TEST(MutantAttackTest, TheExitCommandTakesOnlyADefenceWhileThePlayScreenShows) {
    const ExitCase cases[] = {
        {"a defence on the play screen", true, true, true, EIncidentType::MutantAttack, EIncidentState::InProgress,
         true},
        {"no current incident", false, true, true, EIncidentType::MutantAttack, EIncidentState::InProgress, false},
        {"no play screen", true, false, false, EIncidentType::MutantAttack, EIncidentState::InProgress, false},
        {"the play screen hidden", true, true, false, EIncidentType::MutantAttack, EIncidentState::InProgress, false},
        {"a marching attack", true, true, true, EIncidentType::MutantAttack, EIncidentState::Started, false},
        {"a nest", true, true, true, EIncidentType::Nest, EIncidentState::InProgress, false},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        AttackWorld world(Base);
        DuderoContext& dudero = world.contexts.dudero();
        if (c.hud) {
            DuderoEntity& hud = *dudero.CreateEntity();
            hud.AddName("Root.Hud");
            hud.isActive(c.hudActive);
        }
        Platform::Di::SignalBus signals("Gameplay");
        MutantShowExitCommand command(world.incidents, signals, world.contexts.deferredMessage(), dudero);
        IncidentEntity& attack = world.Attack();
        attack.ReplaceIncidentType(c.type);
        attack.ReplaceIncidentState(EIncidentState::None, c.state);
        attack.isCurrentIncident(c.current);
        // The entry passed in is the base while the attack's location is still the City. The first
        // case is accepted all the same, so the two need not match.
        EXPECT_EQ(command.Accept(world.Entry(Base)), c.accepts);
    }
}

TEST(MutantAttackTest, LeavingADroppableDefenceLosesItAndAnyOtherGoesToTheMap) {
    for (bool droppable : {true, false}) {
        SCOPED_TRACE(droppable ? "droppable" : "not droppable");
        AttackWorld world(Base);
        Platform::Di::SignalBus signals("Gameplay");
        DeferredMessageContext& messages = world.contexts.deferredMessage();
        MutantShowExitCommand command(world.incidents, signals, messages, world.contexts.dudero());
        std::vector<std::string> travels;
        // The subscriber has to be in place before Apply, because the list gathers only what is
        // fired while it listens.
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [&travels](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.ToString()); });
        world.Attack().isDroppable(droppable);
        world.Attack().isCurrentIncident(true);
        // Apply is called without asking Accept first. There is no Root.Hud here and the attack's
        // state is None, so Apply does not repeat those checks and relies on its caller for them.
        command.Apply(world.Entry(Base));
        std::vector<DeferredMessageEntity*> queued;
        for (DeferredMessageEntity* message : messages.GetGroup(DeferredMessageMatcher::MutantAttack()))
            queued.push_back(message);
        // A droppable defence ends as a loss: one deferred message carries the result, the reason
        // and the window to show, and the command fires no travel signal itself. Otherwise no loss
        // is queued and the player is sent to the world map at once.
        if (droppable) {
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0]->mutantAttack().IncidentId, IncidentId("Attack"));
            EXPECT_EQ(queued[0]->mutantAttack().State, EMutantAttackState::Lose);
            EXPECT_EQ(queued[0]->mutantAttack().FailedDue, EMutantAttackFailedDue::Exit);
            EXPECT_TRUE(queued[0]->windowType().Value == ::Ui::WindowTypeKey::Of<DeadWindow>());
            EXPECT_TRUE(travels.empty());
        } else {
            EXPECT_TRUE(queued.empty());
            EXPECT_EQ(travels, std::vector<std::string>{"Location.MapWorld"});
        }
    }
}

TEST(MutantAttackTest, ASpawnGroupIdIsItsName) {
    const MutantAttackSpawnPointId gate("Gate");
    // Binding the id to a string without a cast tests the implicit conversion; if that became
    // explicit, this line would no longer compile.
    const std::string& text = gate;
    EXPECT_EQ(text, "Gate");
    EXPECT_EQ(gate.ToString(), "Gate");
    EXPECT_TRUE(gate.Equals(MutantAttackSpawnPointId(std::string("Gate"))));
    EXPECT_TRUE(gate != MutantAttackSpawnPointId(std::string("Wall")));
    // The hash comes from the text alone, so ids with equal names find each other in hashed
    // containers.
    EXPECT_EQ(std::hash<MutantAttackSpawnPointId>()(gate), std::hash<std::string>()("Gate"));
}

} // namespace

} // namespace MutantAttackTest
