#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Systems.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/player/RestorePlayerInventoryController.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <vector>

namespace Ecs::Umpire::Systems {

// What CreatePlayerInventorySystem keeps.
struct CreatePlayerInventorySystemNeeds {
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
    RestorePlayerInventoryController& _restore;
};

// Gives the player its nine containers, then restores the saved inventory into them, as soon as
// the Game entity becomes the player; the character sheet is made right after.
class CreatePlayerInventorySystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<CreatePlayerInventorySystemNeeds> {
public:
    // The backpack's pool: the most cells a bag can show.
    static constexpr std::int32_t BackpackPool = 50;

    CreatePlayerInventorySystem(const CreatePlayerInventorySystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    // In creation order, so the container ids follow it.
    void CreateContainers(InstanceId player);
};

} // namespace Ecs::Umpire::Systems
