/*
 * Takes the context's group of Destroyed hits once, at construction, so that each Cleanup only
 * copies and walks it.
 */
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Attack/AttackMatcher.h"

namespace Ecs::Attack {

AttackCleanupSystem::AttackCleanupSystem(const AttackCleanupSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(AttackMatcher::Destroyed())) {}

void AttackCleanupSystem::Cleanup() {
    for (AttackEntity* entity : _group.GetEntities(_buffer)) entity->Destroy();
}

} // namespace Ecs::Attack
