/*
 * Works out what was taken by comparing two counts. New items reach TryAdd through the reactive
 * system; it adds their quantities to a starting amount per item id and remembers the container.
 * GetCollectedLoot later subtracts what those containers still hold.
 */
#include "progression/raids/RaidInventory.h"

#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Raids {

using ::Ecs::Storekeeper::EContainerType;

bool RaidInventoryController::IsPlayersOwn(EContainerType type) {
    switch (type) {
    case EContainerType::Pockets:
    case EContainerType::Backpack:
    case EContainerType::MeleeWeapon:
    case EContainerType::RangedWeapon:
    case EContainerType::Belt:
    case EContainerType::Spine:
    case EContainerType::Cloth:
    case EContainerType::Fists:
    case EContainerType::Virtual:
    case EContainerType::RangedAmmo:
    case EContainerType::Compound:
        return true;
    // A type not named above counts as the location's, so a new container type of the player's has
    // to be added to the list.
    default:
        return false;
    }
}

void RaidInventoryController::TryAdd(ItemsEntity& item) {
    if (!item.hasItemId() || !item.itemId().Id.HasValue() || !item.hasContainerId()) return;
    const ::Zelk::Storekeeper::ContainerId container = item.containerId().Id;
    const StorekeeperEntity* holder = GetEntityWithContainer(_storekeeper, container);
    if (holder == nullptr || !holder->hasContainerType() || IsPlayersOwn(holder->containerType().Value)) return;
    // Being a set, it has GetCollectedLoot walk a container once however many items it gave; a
    // second walk would subtract its contents twice.
    _containers.insert(static_cast<std::int32_t>(container));
    // Stacks of one id add up: 10 in one container and 5 in another start as 15. An item without a
    // quantity adds 0 but still records its id.
    _startInventory[item.itemId().Id] += item.hasQuantity() ? item.quantity().Value : 0;
}

// With 15 recorded and 4 still there, the result is 11. Ids that were not recorded are passed
// over, and an id with nothing taken stays in the map with 0.
const RaidInventoryController::Loot& RaidInventoryController::GetCollectedLoot() {
    for (const std::int32_t container : _containers) {
        for (ItemsEntity* item : GetEntitiesWithContainerId(_items, ::Zelk::Storekeeper::ContainerId(container))) {
            if (!item->hasItemId() || !item->itemId().Id.HasValue()) continue;
            auto found = _startInventory.find(item->itemId().Id);
            if (found != _startInventory.end()) found->second -= item->hasQuantity() ? item->quantity().Value : 0;
        }
    }
    return _startInventory;
}

void RaidInventoryController::Dispose() { _startInventory.clear(); }

RaidInventoryChangeSystem::RaidInventoryChangeSystem(const RaidInventoryChangeSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ItemId(), Platform::Ecs::GroupEvent::Added)), Keeps(needs) {}

void RaidInventoryChangeSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) _controller.TryAdd(*item);
}

} // namespace Ecs::Raids
