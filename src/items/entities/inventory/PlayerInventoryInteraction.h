#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/EConsumableParameter.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Ecs::Storekeeper {

// What PlayerInventoryInteraction keeps.
struct PlayerInventoryInteractionNeeds {
    ItemsContext& _items;
    GameContext& _game;
    IPlayerInventoryAndChest& _inventory;
    std::vector<IItemUseProvider*> _providers;
    const ::Storekeeper::IConsumableItemsDatabase& _consumables;
};

// Uses an item of the player's goods, and finds the best consumable for a need.
class PlayerInventoryInteraction final : private Platform::Di::Keeps<PlayerInventoryInteractionNeeds> {
public:
    explicit PlayerInventoryInteraction(const PlayerInventoryInteractionNeeds& needs) : Keeps(needs) {}

    void UseItem(const Zelk::Storekeeper::ItemId& item);
    // Every provider that accepts the item uses it, in binding order; an instance without an
    // entity does nothing.
    void UseItem(const Zelk::Storekeeper::ItemInstanceId& item);
    // The held consumable with the largest positive amount of the parameter, ties to the one listed
    // first, with the player's count of it; (false, (empty, -1)) when none. A kind held only in the
    // mailbox has no instance to use and is passed over.
    std::pair<bool, Blueprints::Ingredient> FindItemWithMaxParameter(::Storekeeper::EConsumableParameter parameter);
};

// What DropboxPlayerInventoryInteraction keeps.
struct DropboxPlayerInventoryInteractionNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    IPlayerInventoryAndChest& _inventory;
};

// Counts and spends drop boxes, from the motorcycle's storage and the pet's backpack first.
class DropboxPlayerInventoryInteraction final : private Platform::Di::Keeps<DropboxPlayerInventoryInteractionNeeds> {
public:
    using Keeps::Keeps;

    // The Motorcycle container when there is one, then the pet's Backpack when there is a pet.
    // Valid until the next call.
    const std::vector<StorekeeperEntity*>& GetContainers();
    // Its own containers, then everything the player inventory and chests count.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item);
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);
    void Refresh();

private:
    std::vector<StorekeeperEntity*> _containers;
};

} // namespace Ecs::Storekeeper
