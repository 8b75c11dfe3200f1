/*
 * Completes stations with their components and keeps queue capacity, panels and effect objects in
 * step with later changes. A change of unlocked slots makes the capacity system recompute, and the
 * replaced capacity makes the panel system redraw. The timed system starts the same chain when
 * temporary slots run out. Effects follow their own path, from changes of the queue or booster to
 * the scene objects.
 */
#include "world/stations/factory/StationFactorySystems.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/EAdvertiseType.h"
#include "ui/services/SmallServices.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <memory>

namespace Stations {

namespace {

using ::Blueprints::BlueprintRef;
using ::Ecs::Structures::StructureContextExtension;

// A scout keeps at most this many wishes and stored items.
constexpr std::size_t ScoutListRoom = 4;
// A vehicle's own boot.
constexpr std::int32_t VehicleContainerSize = 10;

// For example, 5 slots with 2 locks still in force give 3.
std::int32_t CurrentCapacity(const StructureEntity& station, std::int32_t max) {
    return max - StructureContextExtension::LockedSlotsInForce(station);
}

} // namespace

StationFactorySystem::StationFactorySystem(const StationFactorySystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Station())), Keeps(needs) {}

// Blueprints doubles as the mark of a completed station: Create adds it, so a later event does not
// complete the station twice. A station without a definition never gets it and stays eligible.
bool StationFactorySystem::Filter(StructureEntity* entity) { return entity->hasStation() && !entity->hasBlueprints(); }

void StationFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) Create(*entity);
}

void StationFactorySystem::Create(StructureEntity& entity) {
    // The database logs an id it lacks; the station then waits without blueprints.
    const StationRef definition = _stations.Get(entity.station().Id);
    if (!definition) return;

    // The station gets its own copy of the product list, so changing its locked slots leaves the
    // definition alone.
    auto locked = std::make_shared<std::vector<StationProduct>>(definition->Products);
    entity.AddStationType(definition->Type);
    entity.AddStationLevel(entity.isBuilt() ? 1 : 0);

    auto blueprints = std::make_shared<std::vector<BlueprintRef>>();
    // Null references and inactive blueprints are dropped here, which lets the sort and the loop
    // below dereference without a check.
    for (const BlueprintRef& blueprint : definition->Blueprints)
        if (blueprint && blueprint->IsActive) blueprints->push_back(blueprint);
    // Stable, so blueprints of equal Order keep the definition's sequence: Orders 2, 1, 2 become
    // the 1, then both 2s as they were listed.
    std::stable_sort(blueprints->begin(), blueprints->end(),
                     [](const BlueprintRef& a, const BlueprintRef& b) { return a->Order < b->Order; });
    // This writes to the blueprint the definition also refers to, not to a copy belonging to this
    // station.
    for (const BlueprintRef& blueprint : *blueprints)
        if (blueprint->BlueprintType == ::Blueprints::EBlueprintType::Upgrade) blueprint->StationId = definition->Id;

    entity.AddBlueprints(std::move(blueprints));
    entity.AddLockedSlots(std::move(locked));
    entity.AddUnlockedSlots(0);
    entity.AddTemporaryUnlockedSlots(std::make_shared<std::vector<double>>(),
                                     std::make_shared<std::vector<std::int32_t>>());
    entity.AddBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>());
    const std::int32_t slots = entity.hasSlots() ? entity.slots().Value : 0;
    // Must follow the slot components added above, because the current capacity is worked out from
    // the station's locks. With 4 slots and 1 lock in force it stores 4 and 3; a station without
    // Slots starts from a maximum of 0.
    entity.AddBlueprintQueueCapacity(slots, CurrentCapacity(entity, slots));
    entity.AddBlueprintAdsWatched(0);
    entity.AddContainer(::Zelk::Storekeeper::ContainerId::None());
    entity.isNeedRefresh(true);

    switch (definition->Type) {
    case EStationType::Container:
        entity.AddCreateContainer(::Ecs::Storekeeper::EContainerType::Station, 0);
        entity.AddAdvertiseType(::Ecs::Storekeeper::EAdvertiseType::Chest);
        break;
    case EStationType::Vehicle:
        entity.AddCreateContainer(::Ecs::Storekeeper::EContainerType::Station, VehicleContainerSize);
        break;
    case EStationType::Scout: {
        auto wishes = std::make_shared<std::vector<::Blueprints::BlueprintId>>();
        // Reserving only prepares memory: both lists start empty, and nothing here enforces the
        // limit of four.
        wishes->reserve(ScoutListRoom);
        auto stored = std::make_shared<std::vector<::Blueprints::Ingredient>>();
        stored->reserve(ScoutListRoom);
        entity.AddWishList(std::move(wishes));
        entity.AddStoredItems(std::move(stored));
        entity.isSelfStoreStation(true);
        break;
    }
    default:
        break;
    }
}

StationQueueCapacitySystem::StationQueueCapacitySystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::UnlockedSlots, StructureComponentsLookup::TemporaryUnlockedSlots}))) {}

// Passes over stations the factory has not completed yet, which have no capacity to replace.
bool StationQueueCapacitySystem::Filter(StructureEntity* entity) { return entity->hasBlueprintQueueCapacity(); }

void StationQueueCapacitySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        // Max is copied out before the component holding it is replaced. It stays as it was, and
        // only the current value is recomputed.
        const std::int32_t max = station->blueprintQueueCapacity().Max;
        station->ReplaceBlueprintQueueCapacity(max, CurrentCapacity(*station, max));
    }
}

UpdateStationLockedSlotsSystem::UpdateStationLockedSlotsSystem(const UpdateStationLockedSlotsSystemNeeds& needs)
    : Keeps(needs), _stations(needs._context.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::LockedSlots}))) {}

void UpdateStationLockedSlotsSystem::Execute() {
    const double realtime = _clock.RealtimeTimestamp();
    // Real time only paces the check, while expiry is judged by the other timestamp below. The
    // first call passes once real time is at least 0. The next time counts from now, so after a
    // long pause there is one run and no catching up: a run at 15.0 sets the next to about 15.1.
    if (realtime < _nextTime) return;
    _nextTime = realtime + static_cast<double>(Interval);
    const double now = static_cast<double>(_clock.Timestamp());
    // Replacing runs the capacity system, which may change the group; walk a copy.
    for (StructureEntity* station : _stations.GetEntities(_buffer)) {
        if (!station->hasTemporaryUnlockedSlots()) continue;
        const auto& slots = station->temporaryUnlockedSlots();
        if (!slots.TemporaryUnlockedTimeSlots) continue;
        auto& times = *slots.TemporaryUnlockedTimeSlots;
        // A slot ends at the very moment it names: at now = 100, times of 90, 100 and 130 leave
        // only 130.
        const auto expired = std::remove_if(times.begin(), times.end(), [now](double until) { return until <= now; });
        // With nothing expired the component is not replaced, which spares the capacity and panel
        // systems a needless run.
        if (expired == times.end()) continue;
        times.erase(expired, times.end());
        // The erase above changed the shared list in place, which no collector notices. Replacing
        // the component, even with the same pointers, is what raises the change.
        station->ReplaceTemporaryUnlockedSlots(slots.TemporaryUnlockedTimeSlots, slots.TemporaryUnlockedRunsSlots);
    }
}

StationUpdateAfterChangeSlotsSystem::StationUpdateAfterChangeSlotsSystem(
    const StationUpdateAfterChangeSlotsSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::BlueprintQueueCapacity())), Keeps(needs) {}

void StationUpdateAfterChangeSlotsSystem::React(std::vector<StructureEntity*>&) { _panels.Update(); }

// A booster change also triggers a pass, although what is shown depends only on the queue and the
// level.
StationEffectCraftSystem::StationEffectCraftSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))) {}

bool StationEffectCraftSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && entity->hasStationEffectElements();
}

void StationEffectCraftSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        const auto& queue = station->blueprintQueue().Queue;
        // A missing queue list counts as empty, so the idle effects show.
        const bool isCrafting = queue && !queue->empty();
        const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
        const auto& elements = station->stationEffectElements().List;
        if (!elements) continue;
        for (const StationEffectElement& element : *elements) {
            ::Platform::Engine::SceneObject* object = element.Element.Get();
            // An element whose scene object cannot be had is skipped, and the rest are still
            // updated.
            if (object == nullptr) continue;
            // Both ends of the range count: a craft effect for levels 1 to 3 shows at level 3 with
            // a filled queue, and hides at level 4 or once the queue is empty. A station without a
            // level is treated as level 0.
            const bool shown = element.IsCraft == isCrafting && element.MinLevel <= level && level <= element.MaxLevel;
            object->SetActive(shown);
        }
    }
}

} // namespace Stations
