/*
 * Runs the update strategy on structures collected for their Behaviour component, so that position
 * and rotation are set again after the scene object arrives.
 */
#include "world/structures/plan/UpdateStructureComponents.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Ecs::Structures {

void UpdateStructureEntitiesCommand::Apply(StructureEntity& entity) {
    // The explicit Vector3 passes a temporary copy, so the argument does not refer into the
    // component being replaced.
    if (entity.hasPosition()) entity.ReplacePosition(Platform::Vector3(entity.position().Vector));
    if (entity.hasRotation()) entity.ReplaceRotation(entity.rotation().Angle);
}

UpdateStructureComponentsAfterInitializePrefabSystem::UpdateStructureComponentsAfterInitializePrefabSystem(
    const UpdateStructureComponentsAfterInitializePrefabSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Behaviour())), Keeps(needs) {}

// Behaviour may be gone again between collection and this run.
bool UpdateStructureComponentsAfterInitializePrefabSystem::Filter(StructureEntity* entity) {
    return entity->hasBehaviour();
}

void UpdateStructureComponentsAfterInitializePrefabSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) _strategy.Execute(*entity);
}

} // namespace Ecs::Structures
