/*
 * Answers questions about the player's goods by building a list of container entities for the call
 * and handing it to ContainerSetOperations. PlayerInventory uses one list for everything, while
 * PlayerInventoryAndChest adds into a narrower list than it searches and turns to _storage for
 * what the containers don't hold. The lists are member vectors that their builder clears and
 * refills, so a returned reference shows new contents after the next call. Add and Remove finish
 * by refreshing containers.
 */
#include "items/entities/inventory/PlayerInventories.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/ContainerSetOperations.h"

namespace Ecs::Storekeeper {

using Ops = ContainerSetOperations;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// --- PlayerInventory ---

const std::vector<StorekeeperEntity*>& PlayerInventory::Containers() {
    _containers.clear();
    _containers.push_back(
        &StorekeeperContextExtension::GetContainer(_storekeeper, Ops::PlayerId(_game), EContainerType::Compound));
    // The pet carries for the player only while it follows someone.
    const GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    if (pet != nullptr && pet->hasSenior()) {
        _containers.push_back(
            &StorekeeperContextExtension::GetContainer(_storekeeper, pet->id().Value, EContainerType::Backpack));
    }
    return _containers;
}

AddResult PlayerInventory::Add(const ItemId& item, std::int32_t quantity) {
    const bool added = Ops::Add(_stacks, Containers(), item, quantity);
    // Containers() has just filled _containers for the Add above, so the member is used here
    // without a second lookup.
    Ops::Refresh(_containers);
    // There is no partial success: 30 units offered where only 20 fit leave 30 over, not 10.
    return {item, added ? 0 : quantity};
}

void PlayerInventory::Remove(const ItemId& item, std::int32_t quantity) {
    // The shortfall is what was never held, so dropping it loses nothing.
    (void)Ops::Remove(_stacks, Containers(), item, quantity);
    Ops::Refresh(_containers);
}

std::int32_t PlayerInventory::Count(const ItemId& item) { return Ops::Clamp(Ops::Count(_stacks, Containers(), item)); }

bool PlayerInventory::Has(const ItemId& item) { return Ops::Has(_stacks, Containers(), item); }

bool PlayerInventory::IsEnoughSpace(const ItemId& item, std::int32_t quantity) {
    return Ops::IsEnoughSpace(_stacks, Containers(), item, quantity);
}

ItemInstanceId PlayerInventory::Find(const ItemId& item) { return Ops::Find(_stacks, Containers(), item); }

// --- PlayerInventoryAndChest ---

PlayerInventoryAndChest::PlayerInventoryAndChest(const PlayerInventoryAndChestNeeds& needs)
    : Keeps(needs), _shared(needs._storekeeper.GetGroup(StorekeeperMatcher::SharedContainer())) {}

const std::vector<StorekeeperEntity*>& PlayerInventoryAndChest::Carrying() {
    _carrying.clear();
    _carrying.push_back(
        &StorekeeperContextExtension::GetContainer(_storekeeper, Ops::PlayerId(_game), EContainerType::Compound));
    return _carrying;
}

// The Compound is not listed: it is built over the pockets and backpack, which are already in the
// group, and would bring their cells in a second time.
const std::vector<StorekeeperEntity*>& PlayerInventoryAndChest::Searched() {
    _searched.clear();
    for (StorekeeperEntity* container : _shared) _searched.push_back(container);
    _searched.push_back(
        &StorekeeperContextExtension::GetContainer(_storekeeper, Ops::PlayerId(_game), EContainerType::Belt));
    return _searched;
}

// Add fills the Compound, yet the refresh goes to the searched list, which holds the pockets and
// backpack themselves.
void PlayerInventoryAndChest::Refresh() { Ops::Refresh(Searched()); }

AddResult PlayerInventoryAndChest::Add(const ItemId& item, std::int32_t quantity) {
    const bool added = Ops::Add(_stacks, Carrying(), item, quantity);
    Refresh();
    return {item, added ? 0 : quantity};
}

void PlayerInventoryAndChest::Remove(const ItemId& item, std::int32_t quantity) {
    const std::int32_t rest = Ops::Remove(_stacks, Searched(), item, quantity);
    // With 10 asked and 7 in the containers, rest is 3 and only those 3 are asked of the mailbox.
    if (rest > 0) _storage.Remove(item, rest);
    Refresh();
}

std::int32_t PlayerInventoryAndChest::Count(const ItemId& item) {
    // The mailbox count joins before the clamp, so the limit applies to the total.
    return Ops::Clamp(Ops::Count(_stacks, Searched(), item) + _storage.Count(item));
}

bool PlayerInventoryAndChest::Has(const ItemId& item) {
    return Ops::Has(_stacks, Searched(), item) || _storage.Count(item) >= 1;
}

bool PlayerInventoryAndChest::IsEnoughSpace(const ItemId& item, std::int32_t quantity) {
    return Ops::IsEnoughSpace(_stacks, Carrying(), item, quantity);
}

// Has can be true while this gives the None instance, when the mailbox alone holds the item, so
// callers must check the result.
ItemInstanceId PlayerInventoryAndChest::Find(const ItemId& item) { return Ops::Find(_stacks, Searched(), item); }

bool PlayerInventoryAndChest::HasCloth(Shared::ECloth cloth) { return FindCloth(cloth) != nullptr; }

// Looks through the Compound only, so a piece worn in the Cloth or Spine container is not found.
ItemsEntity* PlayerInventoryAndChest::FindCloth(Shared::ECloth cloth) {
    for (const StorekeeperEntity* container : Carrying()) {
        for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(*container)) {
            // A cell of another model gives null here and is passed over like an empty one.
            const auto* entityCell = dynamic_cast<const Zelk::Storekeeper::CellEntityModel*>(cell.get());
            ItemsEntity* item = entityCell != nullptr ? entityCell->Entity() : nullptr;
            if (item != nullptr && item->hasCloth() && item->cloth().Item && item->cloth().Item->TypeId == cloth) {
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace Ecs::Storekeeper
