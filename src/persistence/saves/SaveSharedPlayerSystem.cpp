#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Saves {

SaveSharedPlayerSystem::SaveSharedPlayerSystem(SharedContext& shared, ISaveBridge& saveBridge)
    : AReactiveSystem(shared.CreateCollector(SharedMatcher::SaveRequested())), _saveBridge(saveBridge) {}

void SaveSharedPlayerSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        entity->isSaveRequested(false);
        _saveBridge.Save(false);
    }
}

} // namespace Saves
