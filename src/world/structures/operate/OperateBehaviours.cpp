/*
 * Behaviours that give a structure its starting operate state at link time, one by setting bits
 * directly, the other through the locked flag.
 */
#include "world/structures/operate/OperateBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

void OperateBehaviour::Link(StructureEntity& entity, StructureContext&) {
    StructureContextExtension::SetOperate(entity, true, _operate);
}

void LockedByDefaultAdditionalBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.isLocked(true); }

} // namespace Ecs::Structures
