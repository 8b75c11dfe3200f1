/*
 * Carries a station's queued upgrade to its end through reactions to component changes. A change
 * of queue or booster re-times the queue and sets the UpgradeComplete flag from the element's
 * state; the end of the clock can raise the same flag. The flag wakes
 * StationUpgradeCompleteSystem, which raises the level and writes it to the shared list of
 * stations. The new level wakes the level listener and UpgradeEventSystem, which hands it to the
 * scene behaviour and lowers the flag. These systems do not call one another: the entity's flags
 * and components are what link them.
 */
#include "world/stations/upgrade/StationUpgradeSystems.h"

#include "ecs/Building/BuildingEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/stations/behaviours/IStationBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <utility>

namespace Stations {

namespace {

::Ecs::Structures::IStructureBehaviour* StructureBehaviourOf(const StructureEntity& station) {
    // Null covers both a station without a behaviour and one whose component is of another type,
    // since dynamic_cast gives null for the latter.
    if (!station.hasBehaviour()) return nullptr;
    return dynamic_cast<::Ecs::Structures::IStructureBehaviour*>(station.behaviour().Component.Get());
}

} // namespace

StationUpgradeBlueprintQueueChangedSystem::StationUpgradeBlueprintQueueChangedSystem(
    const StationUpgradeBlueprintQueueChangedSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      Keeps(needs), _timing(needs._clock, needs._stations, "StationUpgradeBlueprintQueueChangedSystem") {}

bool StationUpgradeBlueprintQueueChangedSystem::Filter(StructureEntity* entity) {
    // isUpgradeCraft is raised by UpgradeStationProcessor::StartUpgrade and lowered by
    // MakeComplete, so a queue holding ordinary crafts does not pass.
    return entity->hasStation() && entity->hasBlueprintQueue() && entity->isUpgradeCraft();
}

void StationUpgradeBlueprintQueueChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->blueprintQueue().Queue;
        if (queue && !queue->empty()) ProcessQueue(*station);
    }
}

void StationUpgradeBlueprintQueueChangedSystem::ProcessQueue(StructureEntity& station) {
    // The element's state is copied either way: an element still running lowers the flag, a
    // finished one raises it.
    _timing.Time(station,
                 [&station](const BlueprintQueueElement& element) { station.isUpgradeComplete(element.IsComplete); });
}

StationUpgradeCompleteSystem::StationUpgradeCompleteSystem(const StationUpgradeCompleteSystemNeeds& needs,
                                                           StructureContext& context,
                                                           ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::UpgradeComplete())), Keeps(needs),
      _shared(shared.Context()) {}

void StationUpgradeCompleteSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        // Only a station's upgrade completes; the flag on anything else is left alone.
        if (!station->hasStation()) continue;
        // MakeComplete has to come first: UpdateStations reads the level it sets, and a station
        // without a level gets one there.
        MakeComplete(*station);
        UpdateStations(*station);
    }
}

void StationUpgradeCompleteSystem::MakeComplete(StructureEntity& station) {
    // The level before the upgrade, which is the one its blueprint is listed under. A station
    // without a level counts as 0, so its first completion brings it to 1.
    const std::int32_t level = station.hasStationLevel() ? station.stationLevel().Value : 0;
    const ::Blueprints::BlueprintRef blueprint =
        station.hasBlueprints()
            ? station.blueprints().FindFirstElement(::Blueprints::EBlueprintType::Upgrade, level, false)
            : nullptr;
    // The built flag goes up before the counting, so the built counters grow once per station
    // entity and later upgrades skip this block. Without a blueprint for the level, just the
    // "Crafted." counter is left out.
    if (!station.isBuilt()) {
        station.isBuilt(true);
        const std::string& id = station.station().Id.Value();
        _statistics.IncrementValue("Station.Built", 1);
        _statistics.IncrementValue("Station.Built." + id, 1);
        if (blueprint) _statistics.IncrementValue("Crafted." + blueprint->Id.Value(), 1);
    }
    station.ReplaceStationLevel(level + 1);
    // The clock's removal wakes UpgradeRepairClockRemovedSystem, whose filter asks for the push
    // flag; with both lowered here, the finished upgrade is not completed a second time.
    station.isPushNotification(false);
    station.isClock(false);
    station.isUpgradeCraft(false);
    if (station.hasBlueprintQueue() && station.blueprintQueue().Queue && !station.blueprintQueue().Queue->empty()) {
        auto& queue = station.blueprintQueue().Queue;
        // Erasing edits the list in place, which the entity does not notice; putting the same list
        // back is what reports the change to systems collecting BlueprintQueue.
        queue->erase(queue->begin());
        station.ReplaceBlueprintQueue(queue);
    }
    // Processors see the new level, the lowered flags and the shortened queue, but the shared list
    // of stations still holds the old level until UpdateStations runs.
    for (IUpgradeCompleteProcessor* processor : _processors)
        if (processor->Accept(station)) processor->OnUpgradeComplete(station);
}

void StationUpgradeCompleteSystem::UpdateStations(StructureEntity& station) {
    // Works on a copy and replaces the whole component, so the change is reported. Entries are
    // matched by station id: with A at 1 in the list, A reaching 2 rewrites that entry, while an
    // unlisted B is appended.
    std::vector<::Ecs::Shared::StationSaveEntry> list;
    if (_shared.hasStations()) list = _shared.stations().List;
    const StationId& id = station.station().Id;
    const std::int32_t level = station.stationLevel().Value;
    bool found = false;
    for (auto& entry : list) {
        if (entry.Id == id) {
            entry.Level = level;
            found = true;
            break;
        }
    }
    if (!found) list.emplace_back(id, level);
    _shared.ReplaceStations(std::move(list));
}

UpgradeRepairClockRemovedSystem::UpgradeRepairClockRemovedSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Clock(), Platform::Ecs::GroupEvent::Removed)) {}

bool UpgradeRepairClockRemovedSystem::Filter(StructureEntity* entity) {
    // A clock that was set again before this ran is passed over, and so is a station that has no
    // upgrade waiting for its notification.
    return !entity->isClock() && entity->isPushNotification();
}

void UpgradeRepairClockRemovedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->hasBlueprintQueue() ? station->blueprintQueue().Queue : nullptr;
        // A missing or empty queue has nothing left to wait for and counts as finished; an
        // unfinished last element leaves the flag alone.
        if (!queue || queue->empty() || queue->back().IsComplete) station->isUpgradeComplete(true);
    }
}

StationUpgradeStatisticsSystem::StationUpgradeStatisticsSystem(const StationUpgradeStatisticsSystemNeeds& needs,
                                                               StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::UpgradeComplete())), Keeps(needs) {}

bool StationUpgradeStatisticsSystem::Filter(StructureEntity* entity) {
    return entity->hasStationLevel() && entity->hasStation();
}

void StationUpgradeStatisticsSystem::React(std::vector<StructureEntity*>& entities) {
    // Adds the level itself, not 1: a station counted at levels 1, 2 and 3 has a total of 6.
    for (StructureEntity* station : entities)
        _statistics.IncrementValue("Station.Upgrade." + station->station().Id.Value(),
                                   static_cast<double>(station->stationLevel().Value));
}

OnStationLevelChangedStructureSystem::OnStationLevelChangedStructureSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::StationLevel())) {}

bool OnStationLevelChangedStructureSystem::Filter(StructureEntity* entity) {
    return entity->hasOnStationLevelChangedListener();
}

void OnStationLevelChangedStructureSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        // The listener component may hold a null reference, which is passed over.
        if (auto* listener = station->onStationLevelChangedListener().Reference)
            listener->OnStationLevelChanged(*station);
    }
}

UpgradeEventSystem::UpgradeEventSystem(const UpgradeEventSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::StationLevel())), Keeps(needs) {}

bool UpgradeEventSystem::Filter(StructureEntity* entity) { return StructureBehaviourOf(*entity) != nullptr; }

void UpgradeEventSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        ::Ecs::Structures::IStructureBehaviour* behaviour = StructureBehaviourOf(*station);
        if (behaviour == nullptr) continue;
        auto* upgrade = ::Ecs::Structures::StructureContextExtension::FindBehaviour<IUpgradeBehaviour>(*behaviour);
        // Each early exit from here on leaves the UpgradeComplete flag as it was, as the upgrade
        // has not been handed over yet.
        if (upgrade == nullptr || !station->hasId()) continue;
        const auto& targets = GetEntitiesWithStructureTarget(_buildings, station->id().Value);
        if (targets.Empty()) continue;
        // If several buildings target the station, just the first one the index yields is used.
        BuildingEntity* building = *targets.begin();
        upgrade->Upgrade(*station, building);
        // Lowered after the call, so the behaviour still sees the flag as it stood, and the next
        // completion can raise it anew.
        station->isUpgradeComplete(false);
    }
}

} // namespace Stations
