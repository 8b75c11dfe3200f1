/*
 * Shows or hides a structure's object by the entity's Boolean, through a listener and, while the
 * object is active, a periodic re-read.
 */
#include "world/structures/view/PropsBehaviour.h"

#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Structures {

void PropsBehaviour::Link(StructureEntity& entity) {
    StructureBehaviour::Link(entity);
    entity.ReplaceOnBooleanChangedListener(this);
    entity.ReplaceBoolean(false);
    _linked = &entity;
}

void PropsBehaviour::OnBooleanChanged(StructureEntity& entity) {
    Owner().SetActive(entity.hasBoolean() && entity.boolean().Value);
}

void PropsBehaviour::Refresh(double realtimeSinceStartup) {
    // Past this guard the object is already active, so the re-read can only hide it; showing it is
    // left to the listener.
    if (!Owner().ActiveInHierarchy() || _linked == nullptr) return;
    if (realtimeSinceStartup - _lastCheck < RecheckSeconds) return;
    _lastCheck = realtimeSinceStartup;
    OnBooleanChanged(*_linked);
}

void PropsBehaviour::Unlink() {
    // The listener may already be gone with a reset entity: nothing left to remove then.
    if (_linked != nullptr) (void)_linked->TryRemoveOnBooleanChangedListener();
    _linked = nullptr;
    StructureBehaviour::Unlink();
}

} // namespace Ecs::Structures
