/*
 * Clears the flag of the collected entities and asks for an unforced save for each; several in one
 * batch only restart the same countdown.
 */
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Saves {

SaveSharedPlayerSystem::SaveSharedPlayerSystem(const SaveSharedPlayerSystemNeeds& needs, SharedContext& shared)
    : AReactiveSystem(shared.CreateCollector(SharedMatcher::SaveRequested())), Keeps(needs) {}

void SaveSharedPlayerSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        entity->isSaveRequested(false);
        _saveBridge.Save(false);
    }
}

} // namespace Saves
