/*
 * Moves structure and container state between the live contexts and a location record. The save
 * and load passes walk the same group of structures and reach each one through its behaviour's
 * persistent interface, so a behaviour without that interface is passed over in both directions. A
 * reactive system does the same for structures reported between passes, reading the provider's
 * current record. Containers are found by owner when saving and by name when loading. Loading or
 * first running a location also ends in a check of its map point for a reset mark.
 */
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureBehaviours.h"

namespace Saves {

namespace {

Platform::Ecs::Group<StructureEntity>& PersistentGroup(StructureContext& structures) {
    // Both components are required because PersistentBehaviour reads the behaviour without first
    // asking whether the entity has one.
    return structures.GetGroup(
        Platform::Ecs::Matcher().AllOf({StructureComponentsLookup::Persistent, StructureComponentsLookup::Behaviour}));
}

Ecs::Structures::IPersistentStructure* PersistentBehaviour(StructureEntity& entity) {
    // The cast gives null for a behaviour that is not persistent, and also for an empty component
    // pointer, so callers test the result instead of assuming that the Persistent component
    // guarantees the interface.
    return dynamic_cast<Ecs::Structures::IPersistentStructure*>(entity.behaviour().Component.Get());
}

void LoadStructure(StructureEntity& entity, const LocationSave& save) {
    if (Ecs::Structures::IPersistentStructure* behaviour = PersistentBehaviour(entity))
        Ecs::Structures::PersistentExtensions::Load(*behaviour, entity, save);
}

} // namespace

PersistentStructureLocationSaveProcessor::PersistentStructureLocationSaveProcessor(
    const PersistentStructureLocationSaveProcessorNeeds& needs)
    : Keeps(needs), _persistent(PersistentGroup(needs._structures)) {}

void PersistentStructureLocationSaveProcessor::Process(LocationSave& save) {
    // The guard empties the buffer on every way out, an exception included, so no entity pointers
    // are kept between passes.
    struct Clear {
        std::vector<StructureEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    _persistent.GetEntities(_buffer);
    for (StructureEntity* entity : _buffer) {
        if (Ecs::Structures::IPersistentStructure* behaviour = PersistentBehaviour(*entity))
            Ecs::Structures::PersistentExtensions::Save(*behaviour, *entity, save);
        // The structure's own entries are already written by now; this skips just the container
        // part, which needs the id as the key of the owner lookup.
        if (!entity->hasContainer() || !entity->hasId()) continue;
        for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, entity->id().Value)) {
            // The name is the key in the record and the one FillContainersLoadProcessor searches
            // by, so an unnamed container could not be matched again.
            if (!container->hasName()) continue;
            // A loot pile's stack is kept by the loot records, which lay the pile down again; a
            // second copy here would fill the next pile of that name.
            if (container->hasContainerType() &&
                container->containerType().Value == Ecs::Storekeeper::EContainerType::EnemyLoot)
                continue;
            save.Containers.Set(container->name().Value,
                                Ecs::Storekeeper::StorekeeperContextExtension::CreateSave(*container));
        }
    }
}

StructuresLocationLoadProcessor::StructuresLocationLoadProcessor(const StructuresLocationLoadProcessorNeeds& needs)
    : Keeps(needs), _persistent(PersistentGroup(needs._structures)) {}

void StructuresLocationLoadProcessor::Load(const LocationSave& save) {
    struct Clear {
        std::vector<StructureEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    _persistent.GetEntities(_buffer);
    for (StructureEntity* entity : _buffer) LoadStructure(*entity, save);
}

StructureLoadSystem::StructureLoadSystem(const StructureLoadSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::Persistent, StructureComponentsLookup::Behaviour}))),
      Keeps(needs) {}

// The collector's matcher accepts either component, while loading needs both. An entity with
// Persistent but no Behaviour is dropped here, before LoadStructure would read the missing
// component.
bool StructureLoadSystem::Filter(StructureEntity* entity) { return entity->isPersistent() && entity->hasBehaviour(); }

void StructureLoadSystem::React(std::vector<StructureEntity*>& entities) {
    const LocationSave* save = _provider.GetSave();
    // Without a record the structures keep the state they were created with.
    if (save == nullptr) return;
    for (StructureEntity* entity : entities) LoadStructure(*entity, *save);
}

void FillContainersLoadProcessor::Load(const LocationSave& save) {
    for (const auto& [name, container] : save.Containers.Entries()) {
        // The lookup sees the containers that exist at the time of this call; one created
        // afterwards is not filled by this pass.
        if (StorekeeperEntity* entity = GetEntityWithName(_storekeeper, name)) _loader.Load(*entity, container);
    }
}

StartResetLocationSystem::StartResetLocationSystem(const StartResetLocationSystemNeeds& needs,
                                                   ::Shared::MapContextProvider& map)
    : Keeps(needs), _map(map.Context()) {}

void StartResetLocationSystem::MarkReset() {
    SharedContext& shared = _shared.Context();
    SharedEntity* player = shared.playerEntity();
    const std::string location = player != nullptr && player->hasLocation() ? player->location().Name.Value() : "";
    MapEntity* point = location.empty() ? nullptr : GetEntityWithName(_map, location);
    // A name the map does not know ends in a warning and a plain return, so the load or first run
    // that called this carries on without a mark.
    if (point == nullptr) {
        D::Warning("[StartResetLocationSystem] No map point for the location \"" + location + "\"; nothing to reset");
        return;
    }
    // A timer with another target does not block the mark.
    if (point->hasTimerTarget() && point->timerTarget().Target == Ecs::Maps::ELocationTimerTarget::Reset) return;
    point->isStartReset(true);
}

} // namespace Saves
