/*
 * Drives queue timing from two sides. StationQueueChangedSystem reacts to a replaced queue or
 * booster and lets StationQueueTiming write starts and completion into the elements, skipping
 * stations in an upgrade. ReplaceBlueprintQueueSystem covers those: it puts their queue back
 * unchanged at a fixed pace, as a signal to whatever listens for queue changes.
 */
#include "world/stations/queue/StationQueueSystems.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Stations {

StationQueueChangedSystem::StationQueueChangedSystem(const StationQueueChangedSystemNeeds& needs,
                                                     StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      Keeps(needs), _timing(needs._clock, needs._stations, "StationQueueChangedSystem") {}

bool StationQueueChangedSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && !entity->isUpgradeCraft();
}

void StationQueueChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->blueprintQueue().Queue;
        if (queue && !queue->empty()) ProcessQueue(*station);
    }
}

void StationQueueChangedSystem::ProcessQueue(StructureEntity& station) {
    // The elements are written in place and the component is not replaced, so timing a queue does
    // not wake this system again. Nothing more has to happen per element, hence the empty
    // callback.
    _timing.Time(station, [](const BlueprintQueueElement&) {});
}

ReplaceBlueprintQueueSystem::ReplaceBlueprintQueueSystem(const ReplaceBlueprintQueueSystemNeeds& needs)
    : Keeps(needs), _upgrading(needs._context.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {StructureComponentsLookup::UpgradeCraft, StructureComponentsLookup::BlueprintQueue}))) {}

void ReplaceBlueprintQueueSystem::Execute() {
    const float time = _clock.Time();
    if (time < _nextTime) return;
    // Counted from now and not from the last due time: after a stall of half a second the queues
    // are replaced once, not five times.
    _nextTime = time + Interval;
    // Replacing runs reactive systems that may change the group; walk a copy.
    for (StructureEntity* station : _upgrading.GetEntities(_buffer))
        station->ReplaceBlueprintQueue(station->blueprintQueue().Queue);
}

} // namespace Stations
