#pragma once

// Emptied containers lock what holds them: a corpse once its loot is taken, and a shelf that is
// made to block when empty. Putting an item back unlocks it.

#include "creatures/death/DeathSystems.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games {

class RemoveCorpseWhenContainerIsEmptySystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    RemoveCorpseWhenContainerIsEmptySystem(StorekeeperContext& storekeeper, StructureContext& structures);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    StructureContext& _structures;
};

class RemoveContainerWhenContainerIsEmptySystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    RemoveContainerWhenContainerIsEmptySystem(StorekeeperContext& storekeeper, StructureContext& structures);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    StructureContext& _structures;
};

} // namespace Ecs::Games
