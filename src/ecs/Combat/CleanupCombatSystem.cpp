#include "ecs/Combat/CleanupCombatSystem.h"

#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Combat/ICombatBehaviour.h"

namespace Ecs::Combat {

CleanupCombatSystem::CleanupCombatSystem(const CleanupCombatSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(CombatMatcher::Destroyed())) {}

void CleanupCombatSystem::Cleanup() {
    for (CombatEntity* entity : _group.GetEntities(_buffer)) {
        if (entity->hasBehaviour()) ReleaseBehaviour(*entity);
        if (entity->hasReparentTransform()) {
            entity->reparentTransform().Target = {};
            entity->RemoveReparentTransform();
        }
        entity->Destroy();
    }
}

void CleanupCombatSystem::ReleaseBehaviour(CombatEntity& entity) {
    Platform::Engine::ABehaviour* behaviour = entity.behaviour().Component.Get();
    if (auto* combat = dynamic_cast<ICombatBehaviour*>(behaviour)) {
        combat->Despawn(entity);
        // Without a Prefab there is no pool to return to; the entity still ends, rather than
        // failing the clean-up every frame from here on.
        if (entity.hasPrefab()) _pool.Despawn(entity.prefab().Name, behaviour->Owner());
    }
    entity.behaviour().Component = {};
    entity.RemoveBehaviour();
}

} // namespace Ecs::Combat
