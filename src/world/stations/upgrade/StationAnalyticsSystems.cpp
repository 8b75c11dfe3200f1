/*
 * Reports station progress and scout searches as analytics events. Both systems are reactive: a
 * collector wakes them, Filter lets through only entities that hold the components React reads
 * without checking, and React sends one event per entity. The scout system also keeps a running
 * count in the statistics and sends it along.
 */
#include "world/stations/upgrade/StationAnalyticsSystems.h"

#include "economy/store/PlaceKeys.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/keys/EStructureType.h"

#include <string>

namespace Ecs::Analytics {

StationUpgradeAnalyticsSystem::StationUpgradeAnalyticsSystem(const StationUpgradeAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::StationLevel())), Keeps(needs) {}

bool StationUpgradeAnalyticsSystem::Filter(StructureEntity* entity) {
    if (!entity->hasStationLevel() || !entity->hasBehaviour() || !entity->isUpgradeComplete() ||
        !entity->hasStructure() || entity->structure().Type != ::Ecs::Structures::EStructureType::Station ||
        !entity->hasStation())
        return false;
    const ::Stations::StationId& id = entity->station().Id;
    // Boat and Truck levels are left out of the progress events. The id may be read only after the
    // hasStation test above.
    return id != ::Trade::StationIdKeys::Boat && id != ::Trade::StationIdKeys::Truck;
}

void StationUpgradeAnalyticsSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        // The station's id is the parameter's name and its level the value.
        _analytics.Create("Progress")
            .SubEvent("StationUpgrade")
            .SetParameter(station->station().Id.Value(), station->stationLevel().Value)
            .Flush();
    }
}

ScoutWorkingAnalyticsSystem::ScoutWorkingAnalyticsSystem(const ScoutWorkingAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::ScoutWorking())), Keeps(needs) {}

bool ScoutWorkingAnalyticsSystem::Filter(StructureEntity* entity) {
    return entity->hasStationType() && entity->stationType().Type == ::Stations::EStationType::Scout &&
           entity->hasStation();
}

void ScoutWorkingAnalyticsSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* scout : entities) {
        const std::string& id = scout->station().Id.Value();
        // Starts and completions are counted under separate keys per scout, so Filter must let
        // both states of the flag through.
        const std::string key = id + (scout->isScoutWorking() ? ".Start" : ".Complete");
        // Incremented before it is read back, so the count sent includes this very change.
        _statistics.IncrementValue(key, 1);
        _analytics.Create("Scout").SubEvent(id).SetParameter("search_start", _statistics.GetEntry(key).Count).Flush();
    }
}

} // namespace Ecs::Analytics
