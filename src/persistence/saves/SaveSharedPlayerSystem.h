#pragma once

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Saves {

// What SaveSharedPlayerSystem keeps.
struct SaveSharedPlayerSystemNeeds {
    ISaveBridge& _saveBridge;
};

// Turns the SaveRequested flag of a Shared entity into a plain save request.
class SaveSharedPlayerSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                     private Platform::Di::Keeps<SaveSharedPlayerSystemNeeds> {
public:
    SaveSharedPlayerSystem(const SaveSharedPlayerSystemNeeds& needs, SharedContext& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->isSaveRequested(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Saves
