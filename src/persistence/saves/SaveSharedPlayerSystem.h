#pragma once

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Saves {

// Turns the SaveRequested flag of a Shared entity into a plain save request.
class SaveSharedPlayerSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    SaveSharedPlayerSystem(SharedContext& shared, ISaveBridge& saveBridge);

protected:
    bool Filter(SharedEntity* entity) override { return entity->isSaveRequested(); }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    ISaveBridge& _saveBridge;
};

} // namespace Saves
