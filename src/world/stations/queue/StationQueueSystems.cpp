#include "world/stations/queue/StationQueueSystems.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Stations {

StationQueueChangedSystem::StationQueueChangedSystem(StructureContext& context, ::Ecs::IClock& clock,
                                                     IStationsDatabase& stations)
    : ReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      _clock(clock), _stations(stations) {}

bool StationQueueChangedSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && !entity->isUpgradeCraft();
}

void StationQueueChangedSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->blueprintQueue().Queue;
        if (queue && !queue->empty()) ProcessQueue(*station);
    }
}

void StationQueueChangedSystem::ProcessQueue(StructureEntity& station) {
    const double now = static_cast<double>(_clock.Timestamp());
    const StationId& id = station.station().Id;
    StationRef definition;
    if (!_stations.TryGet(id, definition) || !definition) {
        if (_reported.emplace(id.Value(), std::string()).second)
            D::Error("[StationQueueChangedSystem] The station \"" + id.Value() +
                     "\" has no definition; its queue is left as it is");
        return;
    }
    auto& queue = *station.blueprintQueue().Queue;
    const auto running = std::find_if(queue.begin(), queue.end(), [](const auto& e) { return !e.IsComplete; });
    double t = running == queue.end() ? now : std::min(running->Timestamp, now);
    for (BlueprintQueueElement& element : queue) {
        if (element.IsComplete) continue;
        const ::Blueprints::Blueprint* blueprint = nullptr;
        for (const ::Blueprints::BlueprintRef& each : definition->Blueprints)
            if (each && each->Id == element.Blueprint) {
                blueprint = each.get();
                break;
            }
        if (blueprint == nullptr) {
            // A save from older content: the element waits as it is, the rest are timed.
            if (_reported.emplace(id.Value(), element.Blueprint.Value()).second)
                D::Error("[StationQueueChangedSystem] The station \"" + id.Value() + "\" has no blueprint \"" +
                         element.Blueprint.Value() + "\"; its queue element is left as it is");
            continue;
        }
        element.Timestamp = t;
        t += blueprint->GetEntryForStation().Duration - element.BoostedDuration;
        if (now >= t) element.IsComplete = true;
    }
}

ReplaceBlueprintQueueSystem::ReplaceBlueprintQueueSystem(StructureContext& context, ::Ecs::IClock& clock)
    : _clock(clock), _upgrading(context.GetGroup(Platform::Ecs::Matcher().AllOf(
                         {StructureComponentsLookup::UpgradeCraft, StructureComponentsLookup::BlueprintQueue}))) {}

void ReplaceBlueprintQueueSystem::Execute() {
    const float time = _clock.Time();
    if (time < _nextTime) return;
    _nextTime = time + Interval;
    // Replacing runs reactive systems that may change the group; walk a copy.
    for (StructureEntity* station : _upgrading.GetEntities(_buffer))
        station->ReplaceBlueprintQueue(station->blueprintQueue().Queue);
}

} // namespace Stations
