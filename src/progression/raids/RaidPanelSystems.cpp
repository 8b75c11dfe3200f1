/*
 * Turns entity changes into events for the raid panel. Each system's collector gathers entities
 * that gained a component, Filter tests them again, and React gets the batch and fires at most one
 * event. Neither system keeps state between batches.
 */
#include "progression/raids/RaidPanelSystems.h"

#include "ecs/Raid/RaidMatcher.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Raids {

using Platform::Ecs::GroupEvent;

RaidPanelRedrawSystem::RaidPanelRedrawSystem(const RaidPanelRedrawSystemNeeds& needs,
                                             ::Shared::RaidContextProvider& raids)
    : AReactiveSystem(raids.Context().CreateCollector(RaidMatcher::CurrentRaid(), GroupEvent::Added)), Keeps(needs) {}

void RaidPanelRedrawSystem::React(std::vector<RaidEntity*>& entities) {
    // A raid that arrives while the panel is closed fires nothing and is not remembered here.
    if (!entities.empty() && _panel.IsPanelActive()) _panel.FireOpen();
}

RaidFuelUpdateSystem::RaidFuelUpdateSystem(const RaidFuelUpdateSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed(), GroupEvent::Added)), Keeps(needs) {}

bool RaidFuelUpdateSystem::Filter(StorekeeperEntity* entity) {
    // The type is read only once the entity is known to have one.
    return entity->isChanged() && entity->hasContainer() && entity->hasContainerType() &&
           entity->containerType().Value == ::Ecs::Storekeeper::EContainerType::Station;
}

void RaidFuelUpdateSystem::React(std::vector<StorekeeperEntity*>& entities) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr || !queue->hasStationId()) return;
    const StructureEntity* station = nullptr;
    // The loop has no break, so with several matches the last one wins.
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, queue->stationId().Value))
        station = structure;
    if (station == nullptr || !station->hasContainer()) return;
    for (const StorekeeperEntity* container : entities) {
        if (container->container().Id == station->container().Id) {
            // Returning at the first match keeps it to one event.
            _panel.FireFuel();
            return;
        }
    }
}

} // namespace Ecs::Raids
