/*
 * Moves structure state into and out of a location save, either as a record under the structure's
 * name or by handing the save to persistent behaviours. Saving and loading share one walk over the
 * child behaviours, so both reach them in the same way.
 */
#include "world/structures/plan/PersistentExtensions.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "world/structures/plan/StructureBehaviours.h"

namespace Ecs::Structures::PersistentExtensions {

namespace {

// Does nothing for an entity without a behaviour, or one whose behaviour reference is empty.
template <typename TVisit>
void ForEachPersistentChild(StructureEntity& entity, TVisit&& visit) {
    if (!entity.hasBehaviour()) return;
    Platform::Engine::ABehaviour* own = entity.behaviour().Component.Get();
    if (own == nullptr) return;
    // Collected first: a child's save or load must not change the list being walked.
    std::vector<IPersistentStructure*> children;
    for (AStructureChildBehaviour* child : own->Owner().GetBehaviours<AStructureChildBehaviour>()) {
        // Persistence is optional for a child, so the cast picks out those that implement it.
        if (auto* persistent = dynamic_cast<IPersistentStructure*>(child)) children.push_back(persistent);
    }
    for (IPersistentStructure* child : children) visit(*child);
}

} // namespace

void Save(IPersistentStructure& behaviour, StructureEntity& entity, Saves::LocationSave& save) {
    behaviour.Save(save);
    SaveAdditional(entity, save);
}

void SaveAdditional(StructureEntity& entity, Saves::LocationSave& save) {
    ForEachPersistentChild(entity, [&](IPersistentStructure& child) { child.Save(save); });
}

void Load(IPersistentStructure& behaviour, StructureEntity& entity, const Saves::LocationSave& save) {
    // The behaviour's own state is restored first, so children load against a parent that is
    // already up to date.
    behaviour.Load(save);
    LoadAdditional(entity, save);
}

void LoadAdditional(StructureEntity& entity, const Saves::LocationSave& save) {
    ForEachPersistentChild(entity, [&](IPersistentStructure& child) { child.Load(save); });
}

void SaveStructure(StructureEntity& entity, Saves::LocationSave& save) {
    // The name is the record's key, so an unnamed structure is left out of the save.
    if (!entity.hasName()) return;
    save.Structures.Set(entity.name().Value, Saves::StructureSave(entity));
}

const Saves::StructureSave* LoadStructure(StructureEntity& entity, const Saves::LocationSave& save) {
    if (!entity.hasName()) return nullptr;
    const Saves::StructureSave* record = save.GetStructure(entity.name().Value);
    if (record != nullptr) record->Restore(entity);
    return record;
}

} // namespace Ecs::Structures::PersistentExtensions
