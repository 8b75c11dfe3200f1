// The station reports: the level an upgrade reached, and the scout's searches started and
// finished, each with its count.

#include "world/stations/upgrade/StationAnalyticsSystems.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneHost.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StationAnalyticsTest {

using Ecs::Structures::EStructureType;

// Has no logic of its own; it gives a station entity a behaviour reference that points at a live
// scene object.
class View final : public Platform::Engine::ABehaviour {};

class StationAnalytics : public testing::Test {
protected:
    // Builds the parts the tests share: station id, structure type and a view on a scene object
    // named after the id. The station type and level are left to the test that needs them.
    StructureEntity& Station(const std::string& id, EStructureType type = EStructureType::Station) {
        StructureEntity& station = *structures.CreateEntity();
        station.AddStation(Stations::StationId(id));
        station.AddStructure(type);
        Platform::Engine::SceneObject& object = scene.CreateObject(id);
        station.AddBehaviour(object.GetBehaviourRef(object.AddBehaviour<View>()));
        return station;
    }

    Platform::Engine::SceneHost host;
    // A reference into host, which must therefore be declared first and outlive it.
    Platform::Engine::Scene& scene = host.AddScene("Base");
    StructureContext structures;
    Support::Analytics::RecordingAnalytics analytics;
    Support::Analytics::EntryStatistics statistics;
};

// A report needs a finished upgrade on a structure of type Station that is neither the boat nor
// the pickup truck. All cases share level 3, so the level does not decide which ones report.
TEST_F(StationAnalytics, ACompletedUpgradeReportsItsLevelButNotTheBoatTruckOrAnUnfinishedOne) {
    Ecs::Analytics::StationUpgradeAnalyticsSystem system{{structures, analytics}};
    struct Case {
        const char* name;
        const char* id;
        bool complete;
        EStructureType type;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a workbench at level 3",
         "Station.Workbench",
         true,
         EStructureType::Station,
         {"Progress/StationUpgrade Station.Workbench=3"}},
        {"the boat", "Station.Boat.Start", true, EStructureType::Station, {}},
        {"the pickup truck", "Station.PickupTruck", true, EStructureType::Station, {}},
        {"an upgrade still running", "Station.Forge", false, EStructureType::Station, {}},
        {"a structure that is no station", "Station.Forge", true, EStructureType::Container, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stations of earlier cases stay in the context with their flags set. Clearing the list
        // means a second report from one of them would show up as an unexpected event.
        analytics.events.clear();
        StructureEntity& station = Station(c.id, c.type);
        station.isUpgradeComplete(c.complete);
        station.AddStationLevel(3);
        system.Execute();
        EXPECT_EQ(analytics.events, c.events);
    }
}

// What counts is the state the scout is in when the system executes, not each switch of the flag
// in between. The forge carries the same flag with another station type, and must add nothing.
TEST_F(StationAnalytics, AScoutCountsItsStartsAndTheSearchesThatEndedBeforeTheReport) {
    Ecs::Analytics::ScoutWorkingAnalyticsSystem system{{structures, statistics, analytics}};
    StructureEntity& scout = Station("Station.Scout");
    scout.AddStationType(Stations::EStationType::Scout);
    StructureEntity& forge = Station("Station.Forge");
    forge.AddStationType(Stations::EStationType::Manufacture);

    scout.isScoutWorking(true);
    forge.isScoutWorking(true);
    system.Execute();
    // An end and a new start fall between two reports. The scout is working again at Execute, so
    // this round adds a start, the second, and no completion.
    scout.isScoutWorking(false);
    scout.isScoutWorking(true);
    system.Execute();
    scout.isScoutWorking(false);
    scout.isScoutWorking(true);
    scout.isScoutWorking(false); // sent and back before the report
    system.Execute();

    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"Scout/Station.Scout search_start=1", "Scout/Station.Scout search_start=2",
                                        "Scout/Station.Scout search_start=1"}));
    EXPECT_EQ(statistics.GetEntry("Station.Scout.Start").Count, 2);
    // The last round leaves the scout idle at Execute and is the one completion counted; its start
    // was over before the report, so Start stays at 2.
    EXPECT_EQ(statistics.GetEntry("Station.Scout.Complete").Count, 1);
}

} // namespace StationAnalyticsTest
