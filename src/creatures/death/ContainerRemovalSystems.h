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

// What RemoveCorpseWhenContainerIsEmptySystem keeps.
struct RemoveCorpseWhenContainerIsEmptySystemNeeds {
    StructureContext& _structures;
};

class RemoveCorpseWhenContainerIsEmptySystem final
    : public Ecs::AReactiveSystem<StorekeeperEntity>,
      private Platform::Di::Keeps<RemoveCorpseWhenContainerIsEmptySystemNeeds> {
public:
    RemoveCorpseWhenContainerIsEmptySystem(const RemoveCorpseWhenContainerIsEmptySystemNeeds& needs,
                                           StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What RemoveContainerWhenContainerIsEmptySystem keeps.
struct RemoveContainerWhenContainerIsEmptySystemNeeds {
    StructureContext& _structures;
};

class RemoveContainerWhenContainerIsEmptySystem final
    : public Ecs::AReactiveSystem<StorekeeperEntity>,
      private Platform::Di::Keeps<RemoveContainerWhenContainerIsEmptySystemNeeds> {
public:
    RemoveContainerWhenContainerIsEmptySystem(const RemoveContainerWhenContainerIsEmptySystemNeeds& needs,
                                              StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Games
