/*
 * Turns changes of an item's container into wearing and ownership. For garments,
 * ClothChangedContainerSystem sorts the frame's moved items by the kind of container they are now
 * in and passes them to BuffChangeProcessor, which uses the Owner component to decide whether
 * listeners run. For consumables, ItemChangedContainerSystem sets or clears Owner directly.
 */
#include "items/entities/clothes/ClothChangeSystems.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "services/logging/D.h"

namespace Ecs::Storekeeper {

namespace {

using ::Ecs::Shared::ECloth;
namespace Store = ::Zelk::Storekeeper;

bool IsOfType(const ItemsEntity& item, Store::EItemType type) {
    return item.hasItemType() && item.itemType().Value == type;
}

// The item's container; a missing one is skipped with an error line.
StorekeeperEntity* ContainerOf(StorekeeperContext& storekeeper, const ItemsEntity& item, std::string_view system) {
    StorekeeperEntity* container = GetEntityWithContainer(storekeeper, item.containerId().Id);
    if (container == nullptr) {
        D::Error(std::string(system), "No container " + item.containerId().Id.ToString() + " for " + item.ToString());
    }
    return container;
}

bool IsOfKind(const StorekeeperEntity& container, EContainerType type) {
    return container.hasContainerType() && container.containerType().Value == type;
}

} // namespace

void BuffChangeProcessor::Add(ItemsEntity& item, const StorekeeperEntity& container) {
    // Owner doubles as the worn flag, so a garment moved between two wearing containers runs no
    // listener a second time.
    if (item.hasOwner()) return;
    if (!container.hasOwner()) {
        D::Error("[BuffChangeProcessor]", container.ToString() + " has no owner to put " + item.ToString() + " on");
        return;
    }
    const InstanceId wearer = container.owner().Id;
    // Owner is set before the listeners run, and Remove clears it after they have run, so in both
    // directions they see the item with its owner.
    item.AddOwner(wearer);
    for (IClothChangeListener* listener : _listeners) listener->Add(item, wearer);
}

void BuffChangeProcessor::Remove(ItemsEntity& item) {
    if (!item.hasOwner()) return;
    // The id is copied out because the component it comes from is removed below.
    const InstanceId wearer = item.owner().Id;
    for (IClothChangeListener* listener : _listeners) listener->Remove(item, wearer);
    item.RemoveOwner();
}

ClothChangedContainerSystem::ClothChangedContainerSystem(const ClothChangedContainerSystemNeeds& needs,
                                                         ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ContainerId())), Keeps(needs) {}

bool ClothChangedContainerSystem::Filter(ItemsEntity* entity) {
    // The container is checked again because the item may have lost it between being collected and
    // being filtered.
    if (!entity->hasContainerId() || !IsOfType(*entity, Store::EItemType::Cloth) || !entity->hasCloth()) return false;
    const auto& cloth = entity->cloth().Item;
    return cloth && cloth->TypeId != ECloth::Bag && cloth->TypeId != ECloth::PetBag;
}

void ClothChangedContainerSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        StorekeeperEntity* container = ContainerOf(_storekeeper, *item, "[ClothChangedContainerSystem]");
        // A garment whose container cannot be found keeps its present state, worn or not.
        if (container == nullptr) continue;
        if (IsOfKind(*container, EContainerType::Cloth) || IsOfKind(*container, EContainerType::PetCloth)) {
            _putOn.emplace_back(item, container);
        } else {
            // Garments that were never worn land here too, for instance when moved between two
            // chests; Remove ignores them for lack of an Owner.
            _takeOff.push_back(item);
        }
    }
    // A garment swapped for another in one frame comes off first, so a mask bit both set stays set.
    for (ItemsEntity* item : _takeOff) _processor.Remove(*item);
    for (auto& [item, container] : _putOn) _processor.Add(*item, *container);
    // The lists are members reused between frames. Left filled, they would replay this frame's
    // items and container pointers in the next one.
    _takeOff.clear();
    _putOn.clear();
}

ItemChangedContainerSystem::ItemChangedContainerSystem(const ItemChangedContainerSystemNeeds& needs,
                                                       ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ContainerId())), Keeps(needs) {}

bool ItemChangedContainerSystem::Filter(ItemsEntity* entity) {
    return entity->hasContainerId() && IsOfType(*entity, Store::EItemType::Consumable);
}

void ItemChangedContainerSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        StorekeeperEntity* container = ContainerOf(_storekeeper, *item, "[ItemChangedContainerSystem]");
        // A missing container, another kind of container and a belt without an owner all end the
        // same way: the consumable loses its owner.
        if (container != nullptr && IsOfKind(*container, EContainerType::Belt) && container->hasOwner()) {
            // Replacing also covers a consumable moved straight from one belt to another, which
            // already carries the former owner.
            item->ReplaceOwner(container->owner().Id);
        } else {
            // An item without an owner already is as it should be.
            (void)item->TryRemoveOwner();
        }
    }
}

} // namespace Ecs::Storekeeper
