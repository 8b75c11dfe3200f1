/*
 * Reacts in batches to changes in the Storekeeper, Items and Umpire contexts: a constructor
 * chooses what is collected, Filter drops what does not apply and React does the work. Several
 * systems collect on Changed, but only ContainerRefreshSystem filters by that flag and clears it;
 * the others judge a container by different components or take it as it is. The extra stack size
 * reaches items by two ways, when an item gets its instance id and when the player's value
 * changes, and both use the same test for which items follow it.
 */
#include "items/entities/containers/ContainerUpkeepSystems.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <algorithm>
#include <memory>

namespace Ecs::Storekeeper {

namespace {

using Platform::Ecs::GroupEvent;

// Stackable resources and consumables follow the player's extra stack size; other items keep theirs.
bool FollowsPlayersStackSize(const ItemsEntity& item) {
    // The component must already be there: the two systems replace its value and never introduce
    // it, so an item made without one is left alone. The type is read only once hasItemType() has
    // confirmed it.
    return item.hasAdditionalStackSize() && item.isStackable() && item.hasItemType() &&
           (item.itemType().IsResource() || item.itemType().IsConsumable());
}

} // namespace

ContainerCreatedSystem::ContainerCreatedSystem(const ContainerCreatedSystemNeeds& needs,
                                               StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Owner())), Keeps(needs) {}

void ContainerCreatedSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // Container by container, each told to all listeners before the next; the refresh handler
        // goes the other way round.
        for (IOnContainerCreatedListener* listener : _listeners) listener->OnContainerCreated(*container);
    }
}

OnContainerRefreshSystem::OnContainerRefreshSystem(const OnContainerRefreshSystemNeeds& needs,
                                                   StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

// The handler itself passes over entities that have no Container component.
void OnContainerRefreshSystem::React(std::vector<StorekeeperEntity*>& entities) { _handler.OnRefresh(entities); }

ContainerRefreshSystem::ContainerRefreshSystem(StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())) {}

void ContainerRefreshSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        if (container->hasContainerChangedSubscribers() && container->containerChangedSubscribers().Listeners) {
            // Holds on to the list found now: if a callback puts another list into the component,
            // this walk still checks against the first.
            const auto live = container->containerChangedSubscribers().Listeners;
            // The subscribers as the call began; each is called only while it is still subscribed.
            _listeners.assign(live->begin(), live->end());
            for (IContainerChangedListener* listener : _listeners) {
                // Searching the live list comes before the call, so the pointer of a subscriber
                // that left is compared but not dereferenced. With A and B subscribed, A removing
                // B leaves B in _listeners but not in the live list, and B is skipped.
                if (listener == nullptr || std::find(live->begin(), live->end(), listener) == live->end()) continue;
                listener->OnContainerChanged(*container);
            }
            _listeners.clear();
        }
        // Cleared for containers without subscribers as well, so that their next change can raise
        // the flag anew.
        container->isChanged(false);
    }
}

SetContainerIsEmptySystem::SetContainerIsEmptySystem(StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())) {}

void SetContainerIsEmptySystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        const auto cells = Zelk::Storekeeper::ContainerCells::Visible(*container);
        // A container with no visible cells counts as empty, since all_of is true over an empty
        // range.
        container->isEmpty(std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsEmpty(); }));
    }
}

ResizeContainerSystem::ResizeContainerSystem(const ResizeContainerSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Resize())), Keeps(needs) {}

void ResizeContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        const std::int32_t newSize = container->resize().NewSize;
        // The size is copied and the request removed before resizing. Removing it afterwards would
        // also drop a new request raised while Resize runs.
        container->RemoveResize();
        _resize.Resize(*container, newSize);
    }
}

SetAdditionalStackSizeSystem::SetAdditionalStackSizeSystem(const SetAdditionalStackSizeSystemNeeds& needs,
                                                           ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ItemInstanceId())), Keeps(needs) {}

bool SetAdditionalStackSizeSystem::Filter(ItemsEntity* entity) { return FollowsPlayersStackSize(*entity); }

void SetAdditionalStackSizeSystem::React(std::vector<ItemsEntity*>& entities) {
    const UmpireEntity* player = _umpire.playerEntity();
    // Without a player or a value the items keep what they have; ChangeAdditionalStackSizeSystem
    // reaches them once the player's value changes.
    if (player == nullptr || !player->hasAdditionalStackSize()) return;
    const std::int32_t value = player->additionalStackSize().Value;
    for (ItemsEntity* item : entities) item->ReplaceAdditionalStackSize(value);
}

// The group demands two of the needed components; the item type is left to FollowsPlayersStackSize
// in React.
ChangeAdditionalStackSizeSystem::ChangeAdditionalStackSizeSystem(const ChangeAdditionalStackSizeSystemNeeds& needs,
                                                                 UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::AdditionalStackSize())), Keeps(needs),
      _stackables(needs._items.GetGroup(Platform::Ecs::Matcher().AllOf(
          {ItemsComponentsLookup::Stackable, ItemsComponentsLookup::AdditionalStackSize}))) {}

bool ChangeAdditionalStackSizeSystem::Filter(UmpireEntity* entity) {
    return entity->isPlayer() && entity->hasAdditionalStackSize();
}

void ChangeAdditionalStackSizeSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities) {
        const std::int32_t value = player->additionalStackSize().Value;
        // The items are gathered into _buffer first, because the loop replaces a component that
        // the group itself matches on.
        for (ItemsEntity* item : _stackables.GetEntities(_buffer)) {
            if (FollowsPlayersStackSize(*item)) item->ReplaceAdditionalStackSize(value);
        }
        // Drops the item pointers between batches but keeps the capacity.
        _buffer.clear();
    }
}

// Groups and events pair up by position. Each of the four components is watched for both gain and
// loss, so removing an owner wakes the system just as setting one does.
ItemChangedSystem::ItemChangedSystem(const ItemChangedSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<ItemsEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{
              &items.GetGroup(ItemsMatcher::Quantity()), &items.GetGroup(ItemsMatcher::ContainerId()),
              &items.GetGroup(ItemsMatcher::Durability()), &items.GetGroup(ItemsMatcher::Owner())},
          std::vector<GroupEvent>{GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved,
                                  GroupEvent::AddedOrRemoved})),
      Keeps(needs) {}

// An item taken out of its container is collected too, through the loss of its ContainerId, and
// stops here unless it has a new one by then.
bool ItemChangedSystem::Filter(ItemsEntity* entity) { return entity->hasContainerId(); }

void ItemChangedSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        for (IEquipChangeListener* listener : _listeners) listener->OnChange(*item);
    }
}

PlayerInventoryChangedSystem::PlayerInventoryChangedSystem(const PlayerInventoryChangedSystemNeeds& needs)
    : AReactiveSystem(needs._storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs),
      _playerContainers(needs._storekeeper.GetGroup(StorekeeperMatcher::PlayerProperty())) {}

bool PlayerInventoryChangedSystem::Filter(StorekeeperEntity* entity) { return entity->isPlayerProperty(); }

float PlayerInventoryChangedSystem::StackShare(std::int32_t quantity, std::int32_t stackSize, std::int32_t additional) {
    // In 64 bits: two large sizes must not wrap to a negative capacity.
    const std::int64_t capacity = std::max<std::int64_t>(std::int64_t{stackSize} + additional, 1);
    // A quantity of 15 with stack size 20 and 10 extra gives 15 / 30 = 0.5. With both sizes 0 the
    // capacity is 1, so 15 units count as 15 stacks instead of dividing by zero.
    return static_cast<float>(quantity) / static_cast<float>(capacity);
}

// The batch only signals that something changed. The total is summed anew over all the player's
// containers, so there is no running sum to keep in step.
void PlayerInventoryChangedSystem::React(std::vector<StorekeeperEntity*>& /*entities*/) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    float total = 0.0f;
    for (StorekeeperEntity* container : _playerContainers) {
        if (!container->hasContainerType() || !container->containerType().InInventory()) continue;
        for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(*container)) {
            if (cell->IsEmpty()) continue;
            const ItemsEntity* item = GetEntityWithCellId(_items, cell->Id());
            if (item == nullptr) continue;
            // An item without a stack size is measured against the cell's extra alone, or against
            // 1 when that is lower.
            const std::int32_t stackSize = item->hasStackSize() ? item->stackSize().Value : 0;
            total += StackShare(cell->Quantity(), stackSize, cell->AdditionalStackSize());
        }
    }
    // One full cell and two half-full ones give 2.0; with nothing held the value is set to 0.
    player->ReplaceInventoryWeight(total);
}

UpdateMotorcycleSharedStorageSystem::UpdateMotorcycleSharedStorageSystem(
    const UpdateMotorcycleSharedStorageSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateMotorcycleSharedStorageSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasCells() && entity->hasContainerType() &&
           entity->containerType().Value == EContainerType::Motorcycle;
}

void UpdateMotorcycleSharedStorageSystem::React(std::vector<StorekeeperEntity*>& entities) {
    SharedEntity* motorcycle = _shared.Context().motorcycleEntity();
    // The batch is dropped when there is no Shared motorcycle; a later change of the storage
    // brings it up to date.
    if (motorcycle == nullptr) return;
    for (StorekeeperEntity* container : entities) {
        // Emptied for each container, so none carries over another's entries. ReplaceInventory
        // sets the whole list, so with several in a batch the last one stands.
        _entries.clear();
        StorekeeperContextExtension::FillSave(*container, _entries);
        motorcycle->ReplaceInventory(_entries);
    }
    _entries.clear();
}

} // namespace Ecs::Storekeeper
