/*
 * Reacts when a game entity becomes the player: it creates the containers, links them to the
 * player's id, flags them and then has the saved inventory restored into them.
 */
#include "items/entities/player/CreatePlayerInventorySystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <array>

namespace Ecs::Umpire::Systems {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::EStorekeeperFilter;
using Ecs::Storekeeper::StorekeeperContextExtension;

CreatePlayerInventorySystem::CreatePlayerInventorySystem(const CreatePlayerInventorySystemNeeds& needs,
                                                         GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Player())), Keeps(needs) {}

void CreatePlayerInventorySystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const InstanceId player = entity->id().Value;
        CreateContainers(player);
        // Restore finds the containers by their owner and throws when there is no Fists cell, so
        // creation and linking must come first.
        _restore.Restore(player);
    }
}

void CreatePlayerInventorySystem::CreateContainers(InstanceId player) {
    const auto link = [player](StorekeeperEntity* container) -> StorekeeperEntity& {
        return StorekeeperContextExtension::LinkTo(*container, player);
    };
    const auto filtered = [&](std::int32_t size, EContainerType type, EStorekeeperFilter filter) -> StorekeeperEntity& {
        StorekeeperEntity& container = link(_containers.Create(size, type));
        container.AddFilter(filter);
        return container;
    };

    StorekeeperEntity& pockets = link(_containers.Create(10, EContainerType::Pockets));
    // Starts with no cells; Restore later sizes it from the bag on the spine, up to the pool.
    StorekeeperEntity& backpack = link(_containers.CreateDynamic(0, BackpackPool, EContainerType::Backpack));
    // The compound is made from the ids of these two, so both must exist before it.
    const Zelk::Storekeeper::ContainerId children[] = {pockets.container().Id, backpack.container().Id};
    // A braced list is evaluated from left to right, so the order of the entries is also the order
    // of creation, and moving one changes the container ids.
    const std::array<StorekeeperEntity*, 9> all{
        &pockets,
        &backpack,
        &link(_containers.CreateCompound(children)),
        &filtered(4, EContainerType::Cloth, EStorekeeperFilter::Cloth),
        &filtered(1, EContainerType::MeleeWeapon, EStorekeeperFilter::MeleeWeapon),
        &filtered(1, EContainerType::RangedWeapon, EStorekeeperFilter::RangedWeapon),
        &filtered(1, EContainerType::Belt, EStorekeeperFilter::Belt),
        &filtered(1, EContainerType::Spine, EStorekeeperFilter::Backpack),
        &link(_containers.Create(1, EContainerType::Fists)),
    };

    // The flags only once all nine exist.
    for (StorekeeperEntity* container : all) container->isPlayerProperty(true);
    // This flag puts the pockets and backpack in the group that PlayerInventoryAndChest searches.
    // The Belt is added there by its type, and the Compound stays unflagged so that its children
    // are not counted twice.
    pockets.isSharedContainer(true);
    backpack.isSharedContainer(true);
    backpack.AddAdvertiseWatched(-1);
}

} // namespace Ecs::Umpire::Systems
