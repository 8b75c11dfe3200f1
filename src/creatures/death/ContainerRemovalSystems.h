#pragma once

// Emptied containers lock what holds them: a corpse once its loot is taken, and a shelf that is
// made to block when empty. Putting an item back unlocks it.

#include "creatures/death/DeathSystems.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games {

class RemoveCorpseWhenContainerIsEmptySystem final : public Platform::Ecs::ReactiveSystem<StorekeeperEntity> {
public:
    using Injection = DeathReactiveInterfaces;

    RemoveCorpseWhenContainerIsEmptySystem(StorekeeperContext& storekeeper, StructureContext& structures);

    using ReactiveSystem::Execute;

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void Execute(std::vector<StorekeeperEntity*>& entities) override;

private:
    StructureContext& _structures;
};

class RemoveContainerWhenContainerIsEmptySystem final : public Platform::Ecs::ReactiveSystem<StorekeeperEntity> {
public:
    using Injection = DeathReactiveInterfaces;

    RemoveContainerWhenContainerIsEmptySystem(StorekeeperContext& storekeeper, StructureContext& structures);

    using ReactiveSystem::Execute;

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void Execute(std::vector<StorekeeperEntity*>& entities) override;

private:
    StructureContext& _structures;
};

} // namespace Ecs::Games
