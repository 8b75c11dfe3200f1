/*
 * Destroys elements flagged Destroyed, collecting them when the flag changes.
 */
#include "ui/elements/DuderoDestroySystem.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"

namespace Ecs::Duderos {

DuderoDestroySystem::DuderoDestroySystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Destroyed())) {}

bool DuderoDestroySystem::Filter(DuderoEntity* entity) { return entity->isEnabled() && entity->isDestroyed(); }

void DuderoDestroySystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* entity : entities) {
        // Checked again because destroying one element may already have taken a later one in the
        // batch with it.
        if (entity->isEnabled()) entity->Destroy();
    }
}

} // namespace Ecs::Duderos
