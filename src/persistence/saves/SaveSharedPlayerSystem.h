#pragma once

#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Saves {

// Turns the SaveRequested flag of a Shared entity into a plain save request.
class SaveSharedPlayerSystem final : public Platform::Ecs::ReactiveSystem<SharedEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    SaveSharedPlayerSystem(SharedContext& shared, ISaveBridge& saveBridge);

protected:
    bool Filter(SharedEntity* entity) override { return entity->isSaveRequested(); }
    void Execute(std::vector<SharedEntity*>& entities) override;

private:
    ISaveBridge& _saveBridge;
};

} // namespace Saves
