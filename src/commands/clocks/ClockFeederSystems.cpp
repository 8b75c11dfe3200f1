/*
 * Turns three sources into Clock and Timestamp on structures: the sleep record, the daily reward
 * helper and a station's upgrade queue. The systems in ActionClockSystems.cpp take those
 * components on to the action icons. One system works the other way, reading a daily drop's Clock
 * to set its model and whether it can be operated.
 */
#include "commands/clocks/ClockFeederSystems.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/hud/startup/StartupWindows.h"
#include "world/structures/containers/Shelves.h"

namespace Ecs::Structures {

namespace ClockFeederSystems {

using Platform::Ecs::GroupEvent;

} // namespace ClockFeederSystems

// Removal is collected as well, since that is how the stations learn that the rest is over. The
// Timestamps written to stations in React trigger this collector too, and the name check there
// turns them away.
SleepTimestampSystem::SleepTimestampSystem(const SleepTimestampSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Timestamp(),
                                                        ClockFeederSystems::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool SleepTimestampSystem::Filter(StructureEntity* entity) { return entity->hasName(); }

void SleepTimestampSystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* record : entities) {
        if (record->name().Value != SleepDataName) continue;
        const bool rests = record->hasTimestamp();
        for (StructureEntity* station : GetEntitiesWithStation(_structures, ::Stations::StationId(SleepStationId))) {
            // The lookup goes by station id alone, so entities with that id that aren't structures
            // of type Station are left untouched.
            if (!station->hasStructure() || station->structure().Type != EStructureType::Station) continue;
            if (rests) {
                station->ReplaceTimestamp(record->timestamp().Value);
            } else if (station->hasTimestamp()) {
                station->RemoveTimestamp();
            }
            // Set after the Timestamp, so a Clock switched on here already has its end time.
            station->isClock(rests);
        }
    }
}

StructureDailyAddedSystem::StructureDailyAddedSystem(const StructureDailyAddedSystemNeeds& needs,
                                                     StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::DailyReward())), Keeps(needs) {}

bool StructureDailyAddedSystem::Filter(StructureEntity* entity) { return entity->isDailyReward(); }

void StructureDailyAddedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* drop : entities) {
        // A claimable reward leaves the drop without a clock, so nothing is counted down.
        if (_helper.IsAvailable()) continue;
        drop->ReplaceTimestamp(static_cast<double>(_helper.NextTimestamp()));
        drop->isClock(true);
    }
}

ClockDailyRewardClockSystem::ClockDailyRewardClockSystem(StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Clock(), ClockFeederSystems::GroupEvent::AddedOrRemoved)) {}

bool ClockDailyRewardClockSystem::Filter(StructureEntity* entity) { return entity->isDailyReward(); }

// React goes by the Clock's present state, not by which event came. A running clock gives
// Refresh(false) and Blocked, a stopped one Refresh(true) and None. A drop without a
// DailyDropBehaviour keeps its Operate value as well.
void ClockDailyRewardClockSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* drop : entities) {
        auto* behaviour =
            drop->hasBehaviour() ? dynamic_cast<DailyDropBehaviour*>(drop->behaviour().Component.Get()) : nullptr;
        if (behaviour == nullptr) continue;
        const bool waits = drop->isClock();
        behaviour->Refresh(!waits);
        drop->ReplaceOperate(waits ? EStructureOperate::Blocked : EStructureOperate::None);
    }
}

StationUpgradeBlueprintQueueClockSystem::StationUpgradeBlueprintQueueClockSystem(StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))) {}

// A Booster change alone can trigger the collector, so the queue has to be checked before React
// reads it.
bool StationUpgradeBlueprintQueueClockSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && entity->isUpgradeCraft();
}

void StationUpgradeBlueprintQueueClockSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->blueprintQueue().Queue;
        // A null or empty queue leaves the Clock as it was instead of stopping it.
        if (!queue || queue->empty()) continue;
        // Just the last element counts: with the earlier ones complete and the last one not, the
        // Clock runs. No Timestamp is written here, and without one the icons show no count-down.
        station->isClock(!queue->back().IsComplete);
    }
}

} // namespace Ecs::Structures
