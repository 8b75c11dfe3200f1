// The scene reporters: the scene name every "Scene" report reads, the map trip, a location's visit
// with its count and length, the application going away and back, and the world map's reports.

#include "services/analytics/reporters/GameplaySceneAnalytics.h"
#include "services/analytics/reporters/MapSceneAnalytics.h"
#include "services/analytics/reporters/SceneAnalytics.h"

#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "startup/project/ApplicationSignals.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "world/map/ui/LocationPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using Ecs::Analytics::GameplaySceneAnalytics;
using Ecs::Analytics::MapSceneAnalytics;
using Ecs::Analytics::MapUpdateLocationSystem;
using Ecs::Analytics::SceneAnalytics;
using Ecs::Installers::OnApplicationPauseSignal;
using Zelk::Scenes::ESceneState;
using Zelk::Statistics::StatisticsEntry;

// Game time set by hand; the rest of the clock stands still.
class GameTime final : public Platform::Engine::ITime {
public:
    // Returned by all three time-since-start readings below, so a test cannot tell which of them a
    // reporter asked for. It moves only when a test sets it.
    double now = 0.0;

    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return now; }
    double UnscaledTimeSinceStart() const override { return now; }
    double RealtimeSinceStartup() const override { return now; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
};

// Counters of an earlier run (saved) and of this one (session), read together as the game does.
class TwoLayerStatistics final : public Support::Analytics::NullStatistics {
public:
    // Filled only by the tests: IncrementValue leaves it alone, as a running game cannot change
    // what an earlier run counted.
    std::map<std::string, StatisticsEntry> saved;
    std::map<std::string, StatisticsEntry> session;

    // A key seen for the first time starts from the default entry that operator[] creates, so one
    // increment of 42.75 leaves an entry equal to StatisticsEntry::Of(42.75).
    void IncrementValue(const std::string& key, double value) override {
        session[key] = session[key] + StatisticsEntry::Of(value);
    }
    // Joins both layers, the saved entry on the left of the sum. A key missing from both gives the
    // default entry, which reporters read as zero.
    StatisticsEntry GetEntry(const std::string& key) const override {
        const StatisticsEntry old = Find(saved, key);
        const auto now = session.find(key);
        return now == session.end() ? old : old + now->second;
    }
    // The single-layer reads below let a reporter ask about one run alone; neither of them adds
    // the other map in.
    StatisticsEntry GetSessionEntry(const std::string& key) const override { return Find(session, key); }
    StatisticsEntry GetGlobalEntry(const std::string& key) const override { return Find(saved, key); }

private:
    // Looks up with find and not operator[], so that asking for an unknown key does not add it to
    // the map.
    static StatisticsEntry Find(const std::map<std::string, StatisticsEntry>& entries, const std::string& key) {
        const auto found = entries.find(key);
        return found == entries.end() ? StatisticsEntry{} : found->second;
    }
};

// Wires the services the reporters share. gtest builds a new fixture for each test, so sent calls,
// stored values, counters and subscriptions start empty. The order of the members matters:
// analytics is built from provider and time, and the gameplay bus takes the project bus as its
// parent, so each has to come after what it is given.
struct Reporters : testing::Test {
    Support::Analytics::RecordingAnalyticsProvider provider;
    GameTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    TwoLayerStatistics statistics;
    SceneContext scenes;
    Platform::Di::SignalBus project{"Project"};
    Platform::Di::SignalBus gameplay{"Gameplay", &project};

    // Makes a new entity on each call, even for a name used before: asking twice for "MapWorld"
    // gives two entities with the same scene name. A test that needs several states on one entity
    // keeps the reference.
    SceneEntity& Scene(const std::string& name) {
        SceneEntity& entity = *scenes.CreateEntity();
        entity.AddSceneEntry(Zelk::Scenes::SceneId(name), "Manager");
        return entity;
    }
    // Reads the value stored in the controller and not a field of the reporter, so it shows what
    // another reporter would find there.
    std::string SceneName() const { return analytics.GetValue("SceneName"); }
};

// --- the scene the player is in ---

TEST_F(Reporters, TheSceneNameIsSplashFromTheStartAndThenEachSceneThatBeginsToLoad) {
    SceneAnalytics reporter{analytics};
    reporter.Initialize();
    EXPECT_EQ(SceneName(), "Splash");

    // One entity goes through the four states that must leave the name alone, then through
    // PrepareToLoad, so only the state can explain the change from "Splash" to "Base".
    SceneEntity& base = Scene("Base");
    // Only the start of a load names the scene.
    for (ESceneState state :
         {ESceneState::None, ESceneState::Loaded, ESceneState::PrepareToUnload, ESceneState::Unloaded}) {
        reporter.OnSceneStateChanged(base, state);
        EXPECT_EQ(SceneName(), "Splash") << ToString(state);
    }
    reporter.OnSceneStateChanged(base, ESceneState::PrepareToLoad);
    EXPECT_EQ(SceneName(), "Base");
    // A second load replaces the name without the first scene ever being unloaded: no
    // PrepareToUnload or Unloaded is needed in between.
    reporter.OnSceneStateChanged(Scene("City"), ESceneState::PrepareToLoad);
    EXPECT_EQ(SceneName(), "City");
    // Nothing but the trip to the map is sent.
    EXPECT_TRUE(provider.calls.empty());
}

// Each trip needs the old scene name, which the same state change then overwrites. The reporter
// therefore has to take "From" before it stores "MapWorld"; the other way round both reports would
// name the map itself.
TEST_F(Reporters, TheTripToTheMapSaysWhichSceneThePlayerCameFrom) {
    SceneAnalytics reporter{analytics};
    reporter.Initialize();
    reporter.OnSceneStateChanged(Scene("MapWorld"), ESceneState::PrepareToLoad); // straight from the splash
    // Loading the city sends nothing but replaces "MapWorld" as the stored name, which is why the
    // second trip reports "City".
    reporter.OnSceneStateChanged(Scene("City"), ESceneState::PrepareToLoad);
    reporter.OnSceneStateChanged(Scene("MapWorld"), ESceneState::PrepareToLoad);
    EXPECT_EQ(provider.calls,
              (std::vector<std::string>{R"(Log(Map, {"From": "Splash"}))", R"(Log(Map, {"From": "City"}))"}));
    // The map is the scene now, for every report that follows.
    EXPECT_EQ(SceneName(), "MapWorld");
}

// --- a gameplay location's visit ---

TEST_F(Reporters, ALoadedLocationIsTheSceneAndSendsItsVisitCountThenMarksTheTimeItLoaded) {
    // Initialize is not called: state changes are handed over directly, and only the pause signal
    // tests need the subscription.
    GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
    // The two layers are summed for the report: 2 from the earlier run and 1 from this one give
    // the "3" expected below. The load itself adds nothing to this counter, or the report would
    // say 4.
    statistics.saved["Location.Visited.City"] = StatisticsEntry{2.0, 2, 1.0};
    statistics.session["Location.Visited.City"] = StatisticsEntry::Of(1.0);
    // The fraction is there on purpose for the last check: the mark keeps 42.75 as it is, and
    // cutting to whole seconds happens only when the visit's length is worked out.
    time.now = 42.75;
    reporter.OnSceneStateChanged(Scene("City"), ESceneState::Loaded);

    EXPECT_EQ(SceneName(), "City");
    EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(SceneCity, {"Visit": {"VisitCount": "3"}}))"}));
    EXPECT_EQ(statistics.session["Location.Visited.City.VisitTime"], StatisticsEntry::Of(42.75));
}

TEST_F(Reporters, AFirstVisitCountsZeroAndAHugeTotalStopsAtTheIntegerLimit) {
    // Base has no entry in either layer, so its count comes from the default entry and is sent as
    // "0" and not left out.
    GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
    reporter.OnSceneStateChanged(Scene("Base"), ESceneState::Loaded);
    // The total is 1e12 while the entry's Count is 3. The expected 2147483647, the largest 32-bit
    // signed integer, shows that the report uses the total and limits it before it becomes an
    // integer.
    statistics.saved["Location.Visited.City"] = StatisticsEntry{1e12, 3, 1.0};
    reporter.OnSceneStateChanged(Scene("City"), ESceneState::Loaded);
    EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(SceneBase, {"Visit": {"VisitCount": "0"}}))",
                                                        R"(Log(SceneCity, {"Visit": {"VisitCount": "2147483647"}}))"}));
}

TEST_F(Reporters, LeavingSendsTheVisitInSecondsAndInWholeMinutesHalvesToEven) {
    struct Case {
        // Only this moment loses its fraction: 10.6 becomes 10, so leaving at 100.0 gives 90
        // seconds. The leaving moment keeps its own, which is how 5.0 to 5.25 gives "0.25".
        double loadedAt;
        double leftAt;
        const char* seconds;
        // Taken from the seconds divided by 60 and rounded, yet written with two decimals. In the
        // last two cases 29 / 60 is about 0.48 and 0.25 / 60 is nearly nothing, so both give
        // "0.00".
        const char* minutes;
    };
    // The loading moment is cut to whole seconds before the length is taken.
    const Case cases[] = {
        {10.6, 100.0, "90.00", "2.00"},  // 1.5 minutes: up to the even 2
        {10.6, 160.0, "150.00", "2.00"}, // 2.5 minutes: down to the even 2
        {10.6, 110.0, "100.00", "2.00"}, // 1.67 minutes: the nearest
        {0.0, 210.0, "210.00", "4.00"},  // 3.5 minutes: up to the even 4
        {5.0, 34.0, "29.00", "0.00"},    {5.0, 5.25, "0.25", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loadedAt << " to " << c.leftAt);
        // New counters for each case, so that the load mark of an earlier case cannot enter the
        // length measured in this one.
        TwoLayerStatistics fresh;
        GameplaySceneAnalytics reporter{{analytics, fresh, time, gameplay}};
        SceneEntity& city = Scene("City");
        time.now = c.loadedAt;
        reporter.OnSceneStateChanged(city, ESceneState::Loaded);
        // Loading has already sent the visit count; dropping it leaves the report on leaving as
        // the only call to compare.
        provider.calls.clear();
        time.now = c.leftAt;
        reporter.OnSceneStateChanged(city, ESceneState::PrepareToUnload);
        EXPECT_EQ(provider.calls,
                  (std::vector<std::string>{std::string(R"(Log(SceneCity, {"Visit": {"TimeSeconds": ")") + c.seconds +
                                            R"(", "TimeMinutes": ")" + c.minutes + R"("}}))"}));
    }
}

TEST_F(Reporters, TheVisitTimeIsMeasuredFromTheLatestLoadOfTheStoredScene) {
    GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
    // An earlier run's load does not count once the scene has loaded again.
    statistics.saved["Location.Visited.Base.VisitTime"] = StatisticsEntry::Of(5000.0);
    // With this mark at 30 and leaving at 90 the visit lasts 60 seconds. Were the saved 5000 used
    // or added in, the result would be negative.
    time.now = 30.0;
    reporter.OnSceneStateChanged(Scene("Base"), ESceneState::Loaded);
    time.now = 90.0;
    // The name comes from the stored scene, whatever entity the state change is told on.
    reporter.OnSceneStateChanged(Scene("Other"), ESceneState::PrepareToUnload);
    // Only the last call is compared, because loading Base sent its visit count first.
    EXPECT_EQ(provider.calls.back(), R"(Log(SceneBase, {"Visit": {"TimeSeconds": "60.00", "TimeMinutes": "1.00"}}))");
}

TEST_F(Reporters, TheGameplayReporterLogsEveryStateByName) {
    GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
    // The loop starts with PrepareToLoad, before the Loaded state stores a name, so one is put
    // there beforehand.
    analytics.StoreValue("SceneName", "Base");
    Platform::LogCapture log;
    SceneEntity& base = Scene("Base");
    for (ESceneState state :
         {ESceneState::PrepareToLoad, ESceneState::Loaded, ESceneState::PrepareToUnload, ESceneState::Unloaded}) {
        reporter.OnSceneStateChanged(base, state);
    }
    // An ASSERT and not an EXPECT: with fewer than four lines the loop below would read past the
    // end, so the test has to stop here.
    ASSERT_EQ(log.Lines().size(), 4u);
    // Same order as the states in the loop above, since line i is matched with name i.
    const char* names[] = {"PrepareToLoad", "Loaded", "PrepareToUnload", "Unloaded"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(log.Lines()[i].text.find("[GameplaySceneAnalytics]"), std::string::npos) << log.Lines()[i].text;
        EXPECT_NE(log.Lines()[i].text.find(names[i]), std::string::npos) << log.Lines()[i].text;
    }
    // Two reports only: the visit on load and its length on leaving.
    EXPECT_EQ(provider.calls.size(), 2u);
}

TEST_F(Reporters, PauseAndResumeAreSentUnderTheCurrentScenesVisitWhileTheReporterLives) {
    // The project declares the pause signal; the gameplay reporter hears it through its own bus.
    project.DeclareSignal<OnApplicationPauseSignal>().OptionalSubscriber();
    // The reports take their event name from this stored value: "City" gives "SceneCity". No scene
    // is loaded in this test.
    analytics.StoreValue("SceneName", "City");
    {
        GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
        reporter.Initialize();
        // Fired on the project bus, the parent of the one the reporter was given. True is sent as
        // "Minimize", false as "Maximize".
        project.Fire(OnApplicationPauseSignal{true});
        project.Fire(OnApplicationPauseSignal{false});
        EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(SceneCity, {"Visit": {"Minimize": "Minimize"}}))",
                                                            R"(Log(SceneCity, {"Visit": {"Maximize": "Maximize"}}))"}));
        // After Dispose the next pause must add no third call.
        reporter.Dispose();
        project.Fire(OnApplicationPauseSignal{true});
        EXPECT_EQ(provider.calls.size(), 2u);
        // Subscribed again and left so at the end of the block, so this time the destructor alone
        // has to end the subscription. It also shows that a disposed reporter can be initialized
        // once more.
        reporter.Initialize();
    }
    // Gone with its container: the signal reaches nobody, and nothing dangles.
    EXPECT_EQ(project.SubscriberCount<OnApplicationPauseSignal>(), 0u);
    project.Fire(OnApplicationPauseSignal{false});
    EXPECT_EQ(provider.calls.size(), 2u);
}

TEST_F(Reporters, TheGameplayReporterDeclaresThePauseSignalWhereNobodyHas) {
    GameplaySceneAnalytics reporter{{analytics, statistics, time, gameplay}};
    // Has to come before the signal is fired: in this test the project bus declares nothing, so
    // the declaration comes from here.
    reporter.Initialize();
    analytics.StoreValue("SceneName", "Base");
    gameplay.Fire(OnApplicationPauseSignal{true});
    EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(SceneBase, {"Visit": {"Minimize": "Minimize"}}))"}));
}

// --- the world map ---

struct MapReporters : Reporters {
    // Declared before the reporter, which is built from it. The map tests never call an
    // Initialize, so the reporter listens to the panel from its construction on.
    Map::Ui::LocationPanelPresenter panel;
    MapSceneAnalytics reporter{{analytics, statistics, panel}};
};

TEST_F(MapReporters, TheLoadedMapIsTheSceneAndCountsAVisit) {
    Platform::LogCapture log;
    SceneEntity& map = Scene("MapWorld");
    // Unlike SceneAnalytics, this reporter does not name the scene when the load begins; the
    // stored value appears with Loaded.
    reporter.OnSceneStateChanged(map, ESceneState::PrepareToLoad);
    EXPECT_FALSE(analytics.HasValue("SceneName"));
    reporter.OnSceneStateChanged(map, ESceneState::Loaded);
    reporter.OnSceneStateChanged(map, ESceneState::PrepareToUnload);
    reporter.OnSceneStateChanged(map, ESceneState::Loaded);
    EXPECT_EQ(SceneName(), "MapWorld");
    // Two Loaded states make two visits; the PrepareToLoad and PrepareToUnload around them add
    // nothing.
    EXPECT_EQ(statistics.session["Location.Visited.MapWorld"].Count, 2);
    EXPECT_TRUE(provider.calls.empty());
    // One line for each of the four states, in order, so index 1 is the first Loaded. The ASSERT
    // guards that index.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_NE(log.Lines()[1].text.find("[MapSceneAnalytics]"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("Loaded"), std::string::npos);
}

TEST_F(MapReporters, EveryPickOfALocationIsSentAlsoTheSameAgainButNotOnSubscribing) {
    // The fixture has already built the reporter on the panel, so a report of the panel's starting
    // value would show up here.
    EXPECT_TRUE(provider.calls.empty());
    panel.CurrentLocation->Value(Plan::LocationId("Location.City"));
    // The same location again is not a change of value but is still a pick, and gives a call of
    // its own.
    panel.CurrentLocation->Value(Plan::LocationId("Location.City"));
    panel.CurrentLocation->Value(Plan::LocationId("Location.Base"));
    EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(Map, {"SelectedScene": "Location.City"}))",
                                                        R"(Log(Map, {"SelectedScene": "Location.City"}))",
                                                        R"(Log(Map, {"SelectedScene": "Location.Base"}))"}));
}

TEST_F(MapReporters, EachRefusalForWantOfEnergyIsCountedOverRuns) {
    statistics.saved["Map.NoEnergy"] = StatisticsEntry{4.0, 4, 1.0};
    // The counter goes up before it is read: 4 saved plus this first refusal gives "5", the next
    // "6".
    panel.OnNoEnergy->Fire();
    panel.OnNoEnergy->Fire();
    EXPECT_EQ(provider.calls,
              (std::vector<std::string>{R"(Log(Map, {"NoEnergy": "5"}))", R"(Log(Map, {"NoEnergy": "6"}))"}));
    // The session holds only this run's two; the saved four stay apart and join in when the entry
    // is read.
    EXPECT_EQ(statistics.session["Map.NoEnergy"].Count, 2);
}

TEST_F(MapReporters, ThePlayersNewLocationIsSentOnceAFrameForThePlayerOnly) {
    SharedContext shared;
    ::Shared::SharedContextProvider provided{shared};
    // Created before the locations are set, so the changes below happen while it is already in
    // place.
    MapUpdateLocationSystem system{{reporter}, provided};
    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    SharedEntity& other = *shared.CreateEntity();
    // Gets a location like the player does but lacks the player flag, so no report names the
    // forest.
    other.AddLocation(Plan::LocationId("Location.Forest"));
    player.AddLocation(Plan::LocationId("Location.City"));
    // Two changes before one frame: only the location held when the system runs is sent, so City
    // never appears.
    player.ReplaceLocation(Plan::LocationId("Location.Base"));
    system.Execute();
    // Nothing has changed since the last run, so the same location is not sent again.
    system.Execute();
    player.ReplaceLocation(Plan::LocationId("Location.City"));
    player.RemoveLocation(); // on the road again before the frame: nothing to tell
    system.Execute();
    EXPECT_EQ(provider.calls, (std::vector<std::string>{R"(Log(Map, {"GoToScene": "Location.Base"}))"}));
}

} // namespace
