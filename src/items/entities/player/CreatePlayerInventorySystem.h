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

// Gives the player its nine containers, then restores the saved inventory into them, as soon as
// the Game entity becomes the player; the character sheet is made right after.
class CreatePlayerInventorySystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    // The backpack's pool: the most cells a bag can show.
    static constexpr std::int32_t BackpackPool = 50;

    CreatePlayerInventorySystem(GameContext& game, Zelk::Storekeeper::IEntityContainersFactory& containers,
                                RestorePlayerInventoryController& restore);

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    // In creation order, so the container ids follow it.
    void CreateContainers(InstanceId player);

    Zelk::Storekeeper::IEntityContainersFactory& _containers;
    RestorePlayerInventoryController& _restore;
};

} // namespace Ecs::Umpire::Systems
