#include "ecs/Shared/SharedCleanSystem.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ecs::Shared {

SharedCleanSystem::SharedCleanSystem(SharedContext& context) : _group(context.GetGroup(SharedMatcher::Destroyed())) {}

void SharedCleanSystem::Cleanup() {
    for (SharedEntity* entity : _group.GetEntities(_buffer)) entity->Destroy();
}

} // namespace Ecs::Shared
