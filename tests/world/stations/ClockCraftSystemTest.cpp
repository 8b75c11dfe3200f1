// The craft clock of stations: the end of the first queued craft, boosts at once, no churn within
// a millisecond, and a first craft the station can't time left alone with one logged error.

#include "world/stations/queue/ClockCraftSystem.h"

#include "StationFixtures.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/LogSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Blueprints::BlueprintId;
using Stations::BlueprintQueueElement;
using ::testing::HasSubstr;

// Runs the clock system over one station with a clock and checks the Timestamp it leaves there. A
// test sets the queue, calls Execute as a frame would, and reads the end of the first craft: its
// start plus the recipe's duration, less what was boosted. The recipes, the station and the system
// are shared through the fixture, and a listener on the same context counts how often the
// Timestamp is replaced.
class ClockCraftTest : public ::testing::Test {
protected:
    ClockCraftTest() {
        auto axe = StationTests::Recipe("Axe", {"Axe"});
        // The expected times below rest on these durations: an Axe started at 1000 ends at 1100, a
        // Saw started at 1040 ends at 1070.
        axe->Levels[0].Duration = 100;
        auto saw = StationTests::Recipe("Saw", {"Saw"});
        saw->Levels[0].Duration = 30;
        // A recipe with no levels, so it is found among the blueprints but has no duration to
        // read.
        auto empty = StationTests::Recipe("Empty", {});
        blueprints->assign({axe, saw, empty});
        station.AddId(InstanceId(40));
        station.AddStation(Stations::StationId("Station.Workbench"));
        station.isClock(true);
        station.AddBlueprints(blueprints);
        timestamps = std::make_unique<Replacements>(structures);
    }

    void Queue(std::vector<BlueprintQueueElement> elements) {
        // Puts a new list in place each time rather than editing the old one. The first call also
        // adds the component, as the constructor gives the station no queue.
        station.ReplaceBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(std::move(elements)));
    }
    static BlueprintQueueElement Craft(const char* id, double start, double boosted = 0) {
        BlueprintQueueElement element;
        element.Blueprint = BlueprintId(id);
        element.Timestamp = start;
        element.BoostedDuration = boosted;
        return element;
    }

    // Counts the replacements of Timestamp: the listeners a clock update wakes.
    struct Replacements {
        // The listener captures this, so the object must stay where it was built. The fixture
        // holds it by pointer, and the destructor ends the subscription before the counter goes
        // away.
        explicit Replacements(StructureContext& context)
            : group(context.GetGroup(StructureMatcher::Timestamp())),
              token(group.OnEntityUpdated.Subscribe([this](auto&, auto*, int, auto*, auto*) { ++count; })) {}
        ~Replacements() { group.OnEntityUpdated.Unsubscribe(token); }
        Platform::Ecs::Group<StructureEntity>& group;
        decltype(group.OnEntityUpdated.Subscribe(nullptr)) token;
        int count = 0;
    };

    StructureContext structures;
    StructureEntity& station = *structures.CreateEntity();
    std::shared_ptr<std::vector<Blueprints::BlueprintRef>> blueprints =
        std::make_shared<std::vector<Blueprints::BlueprintRef>>();
    Stations::ClockCraftSystem system{{structures}};
    // Declared last so that it is destroyed first and can unsubscribe while the context and its
    // group still exist.
    std::unique_ptr<Replacements> timestamps;
};

TEST_F(ClockCraftTest, TheClockShowsTheEndOfTheFirstCraftAndABoostMovesItAtOnce) {
    Queue({Craft("Axe", 1000), Craft("Saw", 1100)});
    system.Execute();
    ASSERT_TRUE(station.hasTimestamp());
    EXPECT_DOUBLE_EQ(station.timestamp().Value, 1100);

    // The 60 boosted come off the end: 1000 + 100 - 60 = 1040. The Saw behind it has no say in the
    // clock.
    Queue({Craft("Axe", 1000, 60), Craft("Saw", 1100)});
    system.Execute();
    EXPECT_DOUBLE_EQ(station.timestamp().Value, 1040);

    // The first craft done and gone: the next one counts.
    Queue({Craft("Saw", 1040)});
    system.Execute();
    EXPECT_DOUBLE_EQ(station.timestamp().Value, 1070);

    // An empty queue keeps the last end.
    Queue({});
    system.Execute();
    EXPECT_DOUBLE_EQ(station.timestamp().Value, 1070);
}

TEST_F(ClockCraftTest, AClockWithinAMillisecondIsNotReplaced) {
    Queue({Craft("Axe", 1000)});
    const struct {
        // The true end is 1100. A shown value off by 0.0009 either way is kept as it is, while one
        // off by 0.002 is replaced with 1100.
        double shown;
        bool replaced;
    } rows[] = {{1100.0, false}, {1100.0009, false}, {1099.9991, false}, {1100.002, true}, {1099.998, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        station.ReplaceTimestamp(row.shown);
        // Read after ReplaceTimestamp, because setting the shown value wakes the listener too and
        // would be counted as the system's own update.
        const int before = timestamps->count;
        system.Execute();
        EXPECT_EQ(timestamps->count - before, row.replaced ? 1 : 0);
        EXPECT_NEAR(station.timestamp().Value, row.replaced ? 1100.0 : row.shown, 1e-9);
    }
}

TEST_F(ClockCraftTest, OnlyStationsWithAClockAreTimed) {
    StructureEntity& plain = *structures.CreateEntity();
    // This entity has all that timing needs, and its Axe would end at 100. Only the clock flag is
    // missing.
    plain.AddBlueprints(blueprints);
    plain.AddBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(1, Craft("Axe", 0)));
    system.Execute();
    EXPECT_FALSE(plain.hasTimestamp());
}

TEST_F(ClockCraftTest, AFirstCraftTheStationCantTimeIsSkippedAndReportedOnce) {
    const struct {
        const char* name;
        const char* blueprint;
        const char* what;
    } rows[] = {
        {"not among its blueprints", "Hammer", "no blueprint"},
        {"without a level entry", "Empty", "no level entry"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        station.ReplaceTimestamp(5.0);
        // The Axe behind the bad craft could be timed, to 2100. The clock must stay at 5 instead:
        // the system does not move on to the next craft.
        Queue({Craft(row.blueprint, 1000), Craft("Axe", 2000)});
        Platform::LogCapture log;
        // Three frames with the same queue must log one error, not three. The second row runs on
        // the same system and still gets its own, so an earlier report does not silence a
        // different craft.
        for (int frame = 0; frame < 3; ++frame) system.Execute();
        EXPECT_DOUBLE_EQ(station.timestamp().Value, 5.0);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, HasSubstr("Station.Workbench"));
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(row.blueprint));
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(row.what));
    }
    // A station without blueprints at all is the same case.
    station.RemoveBlueprints();
    // The Axe could be timed before, so the error now comes from the missing component alone. The
    // clock still holds the 5 set in the last row.
    Queue({Craft("Axe", 1000)});
    Platform::LogCapture log;
    system.Execute();
    system.Execute();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_DOUBLE_EQ(station.timestamp().Value, 5.0);
}

} // namespace
