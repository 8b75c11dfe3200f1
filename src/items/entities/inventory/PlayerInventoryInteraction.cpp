/*
 * Offers a held item to the use providers, picks the consumable that gives the most of a
 * parameter, and counts and spends goods from the motorcycle and pet ahead of the player's own.
 * Both classes rely on IPlayerInventoryAndChest, the first to turn an item id into an instance,
 * the second for whatever its own containers lack.
 */
#include "items/entities/inventory/PlayerInventoryInteraction.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/ContainerSetOperations.h"

namespace Ecs::Storekeeper {

using Ops = ContainerSetOperations;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

void PlayerInventoryInteraction::UseItem(const ItemId& item) { UseItem(_inventory.Find(item)); }

void PlayerInventoryInteraction::UseItem(const ItemInstanceId& item) {
    // The player id is looked up only once the instance is known to have an entity.
    if (GetEntityWithItemInstanceId(_items, item) == nullptr) return;
    const InstanceId player = Ops::PlayerId(_game);
    for (IItemUseProvider* provider : _providers) {
        // Found again for each: a use may end the item, and then the rest have nothing to use.
        ItemsEntity* entity = GetEntityWithItemInstanceId(_items, item);
        if (entity == nullptr) return;
        if (provider->IsUsable(*entity)) provider->OnUse(player, *entity);
    }
}

std::pair<bool, Blueprints::Ingredient>
PlayerInventoryInteraction::FindItemWithMaxParameter(::Storekeeper::EConsumableParameter parameter) {
    // Starting at zero leaves out records without the parameter and those with a zero or negative
    // amount. With held amounts 5, 8 and 8, the first 8 wins; if neither 8 is held, the 5 stays.
    float best = 0.0F;
    const ItemId* bestItem = nullptr;
    for (const auto& record : _consumables.All()) {
        const auto* found = record->FindParameter(parameter);
        const float amount = found != nullptr ? found->Amount : 0.0F;
        // Strictly greater: ties keep the earlier row.
        if (!(amount > best)) continue;
        const ItemId& item = record->Parent();
        if (!_inventory.Has(item)) continue;
        // Has counts the mailbox too, but Find does not, so both tests are needed.
        if (GetEntityWithItemInstanceId(_items, _inventory.Find(item)) == nullptr) continue;
        best = amount;
        bestItem = &item;
    }
    if (bestItem == nullptr) return {false, Blueprints::Ingredient{ItemId{}, -1}};
    // This count includes the mailbox, so it can be higher than what the containers hold.
    return {true, Blueprints::Ingredient{*bestItem, _inventory.Count(*bestItem)}};
}

const std::vector<StorekeeperEntity*>& DropboxPlayerInventoryInteraction::GetContainers() {
    _containers.clear();
    if (StorekeeperEntity* motorcycle =
            StorekeeperContextExtension::FindContainerByType(_storekeeper, EContainerType::Motorcycle)) {
        _containers.push_back(motorcycle);
    }
    // The pet counts here whether or not it follows someone, unlike in
    // PlayerInventory::Containers.
    if (const GameEntity* pet = Games::GameContextExtensions::FindPet(_game)) {
        _containers.push_back(
            &StorekeeperContextExtension::GetContainer(_storekeeper, pet->id().Value, EContainerType::Backpack));
    }
    return _containers;
}

std::int32_t DropboxPlayerInventoryInteraction::Count(const ItemId& item) {
    return Ops::Clamp(Ops::Count(_stacks, GetContainers(), item) + _inventory.Count(item));
}

void DropboxPlayerInventoryInteraction::Remove(const ItemId& item, std::int32_t quantity) {
    const std::int32_t rest = Ops::Remove(_stacks, GetContainers(), item, quantity);
    // With 5 asked and 2 found here, the remaining 3 come from the player inventory, which
    // refreshes its own containers; the Refresh below covers only the motorcycle and pet.
    if (rest > 0) _inventory.Remove(item, rest);
    Refresh();
}

void DropboxPlayerInventoryInteraction::Refresh() { Ops::Refresh(GetContainers()); }

} // namespace Ecs::Storekeeper
