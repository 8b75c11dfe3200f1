/*
 * Two reactive systems carry a booster from its id to its effect on the queue. The factory system
 * turns the id in the Booster component into a BoosterItem record, and the changed system spends
 * that record on waiting queue elements. The covered seconds live in the Booster component, so the
 * tally carries over from one run to the next.
 */
#include "world/stations/boosts/StationBoosterSystems.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "services/logging/D.h"

#include <string>

namespace Stations {

StationBoosterFactorySystem::StationBoosterFactorySystem(const StationBoosterFactorySystemNeeds& needs,
                                                         StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AllOf({StructureComponentsLookup::Booster}))),
      Keeps(needs) {}

bool StationBoosterFactorySystem::Filter(StructureEntity* entity) {
    // The collector asks for Booster alone, so the station half of the test is made here; React
    // then reads booster() unchecked.
    return entity->hasStation() && entity->hasBooster();
}

void StationBoosterFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) station->ReplaceBoosterItem(_boosters.Get(station->booster().Id));
}

StationBoosterChangedSystem::StationBoosterChangedSystem(const StationBoosterChangedSystemNeeds& needs,
                                                         StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      Keeps(needs) {}

bool StationBoosterChangedSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && entity->hasBooster();
}

void StationBoosterChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) Apply(*station);
}

void StationBoosterChangedSystem::Apply(StructureEntity& station) {
    StationRef definition;
    if (!_stations.TryGet(station.station().Id, definition) || !definition) {
        D::Error("[StationBoosterChangedSystem]",
                 "The station \"" + station.station().Id.Value() + "\" has no definition; its booster waits");
        return;
    }
    // The booster's record arrives with the factory system, which runs first; without it nothing is taken off.
    if (!station.hasBoosterItem() || !station.boosterItem().Reference || !station.blueprintQueue().Queue) return;
    // Both handles are copied, because the components they come from may be removed or replaced
    // further down.
    const ::Storekeeper::BoosterItemRef item = station.boosterItem().Reference;
    const auto queue = station.blueprintQueue().Queue;
    double covered = station.booster().BoostedDuration;
    bool changed = false;
    bool spent = false;
    for (BlueprintQueueElement& element : *queue) {
        // A share above zero marks an element as already counted, so the pass set off by the
        // queue's own replacement does not charge it twice.
        if (element.IsComplete || element.BoostedDuration > 0) continue;
        const ::Blueprints::Blueprint* blueprint = nullptr;
        for (const ::Blueprints::BlueprintRef& each : definition->Blueprints)
            if (each && each->Id == element.Blueprint) blueprint = each.get();
        if (blueprint == nullptr) continue; // the queue timing reports it
        const double duration = blueprint->GetEntryForStation().Duration;
        // With an effect of 0.25, a recipe of 120 seconds gets a share of 30, yet the budget is
        // charged the full 120. From 500 covered seconds that makes 620, so a budget of 600 is
        // spent; the element that crosses the line keeps its whole share and later ones get none.
        element.BoostedDuration = duration * static_cast<double>(item->EffectAmount);
        covered += duration;
        changed = true;
        if (covered >= static_cast<double>(item->Duration)) {
            spent = true;
            break;
        }
    }
    if (spent) {
        station.RemoveBooster();
        if (station.hasBoosterItem()) station.RemoveBoosterItem();
    } else if (changed) {
        // The id is copied out first, as ReplaceBooster overwrites the component it is read from.
        const ::Zelk::Storekeeper::ItemId id = station.booster().Id;
        station.ReplaceBooster(id, covered);
    }
    if (changed) station.ReplaceBlueprintQueue(queue);
}

} // namespace Stations
