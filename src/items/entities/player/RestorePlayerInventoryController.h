#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <span>
#include <vector>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Ecs::Umpire::Systems {

// What RestorePlayerInventoryController keeps.
struct RestorePlayerInventoryControllerNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    ::Shared::SharedContextProvider& _shared;
    Ecs::Storekeeper::IStorekeeperItemsFactory& _factory;
    Zelk::Storekeeper::IResizeContainerProcessor& _resize;
    LoadInventoryHelper& _loader;
};

// Fills the player's containers from the Shared player's saved inventory.
class RestorePlayerInventoryController final : private Platform::Di::Keeps<RestorePlayerInventoryControllerNeeds> {
public:
    using Containers = std::span<StorekeeperEntity* const>;

    using Keeps::Keeps;

    // Fresh fists every time; then cloth, spine, belt, melee, ranged and pockets; then the backpack,
    // sized from the bag on the spine, and its items. A player without a saved inventory gets
    // only the fists.
    void Restore(InstanceId player);
    // The first of the containers of that kind; null when none.
    static StorekeeperEntity* GetContainer(Containers containers, Ecs::Storekeeper::EContainerType type);
    // A new item of the kind, one unit, in cell 0 of the container of that kind; throws without one.
    void FillPredefinedContainer(Containers containers, Ecs::Storekeeper::EContainerType type,
                                 const Zelk::Storekeeper::ItemId& itemId);

private:
    void SizeBackpack(const ItemsEntity& bag, StorekeeperEntity& backpack);

    std::vector<StorekeeperEntity*> _containers;
};

} // namespace Ecs::Umpire::Systems
