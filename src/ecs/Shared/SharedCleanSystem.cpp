/*
 * Looks up the Destroyed group once, at construction, and destroys whatever entities it holds at
 * each Cleanup call.
 */
#include "ecs/Shared/SharedCleanSystem.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ecs::Shared {

SharedCleanSystem::SharedCleanSystem(const SharedCleanSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(SharedMatcher::Destroyed())) {}

void SharedCleanSystem::Cleanup() {
    for (SharedEntity* entity : _group.GetEntities(_buffer)) entity->Destroy();
}

} // namespace Ecs::Shared
