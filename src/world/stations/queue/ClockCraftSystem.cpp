/*
 * Keeps each clocked station's Timestamp at the moment its first queued craft ends. Execute walks
 * the structures that have both Clock and BlueprintQueue, looks the first element's blueprint up
 * on the station itself and writes the end only if it moved. Lookups that fail go to Report, which
 * remembers what it has logged, so a bad queue costs one log line and not one per frame.
 */
#include "world/stations/queue/ClockCraftSystem.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Stations {

ClockCraftSystem::ClockCraftSystem(const ClockCraftSystemNeeds& needs)
    : Keeps(needs), _clocks(needs._structures.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {StructureComponentsLookup::Clock, StructureComponentsLookup::BlueprintQueue}))) {}

void ClockCraftSystem::Execute() {
    // A replaced Timestamp reaches its listeners at once; walk a copy of the group.
    for (StructureEntity* station : _clocks.GetEntities(_buffer)) {
        const auto& queue = station->blueprintQueue().Queue;
        if (!queue || queue->empty()) continue;
        const BlueprintQueueElement& first = queue->front();
        const ::Blueprints::BlueprintRef blueprint =
            station->hasBlueprints() ? station->blueprints().FindById(first.Blueprint) : nullptr;
        if (!blueprint) {
            Report(*station, first.Blueprint, "which it has no blueprint of");
            continue;
        }
        if (blueprint->Levels.empty()) {
            Report(*station, first.Blueprint, "whose blueprint has no level entry");
            continue;
        }
        // With a Duration of 60, a start at 1000 and 15 boosted off, the end is 1045. A station
        // without a Timestamp gets one whatever the end.
        const double end = blueprint->GetEntryForStation().Duration + first.Timestamp - first.BoostedDuration;
        if (!station->hasTimestamp() || std::fabs(station->timestamp().Value - end) > Tolerance)
            station->ReplaceTimestamp(end);
    }
    _buffer.clear();
}

void ClockCraftSystem::Report(const StructureEntity& station, const ::Blueprints::BlueprintId& blueprint,
                              const char* what) {
    const InstanceId id = station.hasId() ? station.id().Value : InstanceId::None();
    // The reason is not part of the key, so a station and blueprint already logged for one failure
    // stay silent for the other.
    const auto same = [&](const auto& reported) { return reported.first == id && reported.second == blueprint; };
    if (std::any_of(_reported.begin(), _reported.end(), same)) return;
    _reported.emplace_back(id, blueprint);
    const std::string name = station.hasStation() ? station.station().Id.Value() : id.ToString();
    D::Error("[ClockCraftSystem] The station \"" + name + "\" (" + id.ToString() + ") queues \"" + blueprint.Value() +
             "\", " + what);
}

} // namespace Stations
