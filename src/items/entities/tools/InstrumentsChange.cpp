/*
 * Applies and withdraws the effects of tools and bags as they change containers. The reactive
 * system sorts moved items into the modificator's two queues, and one processing pass then works
 * through them, withdrawals first. The item's Owner is the shared record of whose effects are on.
 * The buffs listener turns each call into queued buff changes for that character.
 */
#include "items/entities/tools/InstrumentsChange.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/clothes/BuffQueue.h"

namespace Storekeeper::Tools {

template <class TListener>
void AItemModificator<TListener>::ProcessRemoveAndAddItemsOrderly() {
    for (const Queued& queued : _removeList) {
        ItemsEntity& item = *queued.entity;
        // No owner means no effects are on, so queuing a removal for such an item does nothing.
        if (queued.Gone() || !item.hasOwner()) continue;
        // Taken by value because the owner component is removed below. Listeners run before that,
        // so the item still has its owner during Remove, as it does during Add.
        const InstanceId owner = item.owner().Id;
        for (TListener* listener : _modificators) listener->Remove(item, owner);
        item.RemoveOwner();
    }
    // Cleared only after the loop. If a listener throws, the queue stays, and items already
    // finished are skipped next time because their owner is gone.
    _removeList.clear();
    for (const Queued& queued : _addList) {
        ItemsEntity& item = *queued.entity;
        // An item that already has an owner is skipped, so its effects are not applied twice.
        if (queued.Gone() || item.hasOwner() || !item.hasContainerId()) continue;
        // The container is looked up now, not when the item was queued, so the owner comes from
        // where the item is at this moment.
        const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item.containerId().Id);
        if (container == nullptr || !container->hasOwner()) continue;
        const InstanceId owner = container->owner().Id;
        item.AddOwner(owner);
        for (TListener* listener : _modificators) listener->Add(item, owner);
    }
    _addList.clear();
}

// The member template is defined in this source file, so it must be instantiated here; another
// listener type needs its own line.
template class AItemModificator<Ecs::Storekeeper::IInstrumentsChangeListener>;

void InstrumentsBuffsChange::Add(ItemsEntity& item, InstanceId agent) {
    Ecs::Storekeeper::QueueItemBuffs(_umpire, item, agent, Ecs::Umpire::EModification::Add, agent,
                                     "[InstrumentsBuffsChange]");
}

void InstrumentsBuffsChange::Remove(ItemsEntity& item, InstanceId agent) {
    // Takes the same route as Add, but passes None as the last id where Add passes the agent.
    Ecs::Storekeeper::QueueItemBuffs(_umpire, item, agent, Ecs::Umpire::EModification::Remove, InstanceId::None(),
                                     "[InstrumentsBuffsChange]");
}

InstrumentsContainerChangedSystem::InstrumentsContainerChangedSystem(
    const InstrumentsContainerChangedSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ContainerId())), Keeps(needs) {}

bool InstrumentsContainerChangedSystem::Filter(ItemsEntity* entity) {
    // React reads the container id without a check, so items that lack one must be dropped here.
    if (!entity->hasContainerId()) return false;
    if (entity->hasTool()) return true;
    // Of clothes only the two bag kinds pass, and the Item pointer is tested before its TypeId is
    // read.
    if (!entity->hasCloth() || !entity->cloth().Item) return false;
    const Ecs::Shared::ECloth kind = entity->cloth().Item->TypeId;
    return kind == Ecs::Shared::ECloth::Bag || kind == Ecs::Shared::ECloth::PetBag;
}

void InstrumentsContainerChangedSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item->containerId().Id);
        // A container that is not found or has no type counts as off the spine, which queues a
        // withdrawal.
        const bool onSpine = container != nullptr && container->hasContainerType() &&
                             container->containerType().Value == Ecs::Storekeeper::EContainerType::Spine;
        if (onSpine) {
            _modificators.Add(*item);
        } else {
            _modificators.Remove(*item);
        }
    }
    // Runs once after the whole batch: when one bag replaces another, the old one's effects go
    // before the new one's arrive, whatever their order in the list.
    _modificators.ProcessRemoveAndAddItemsOrderly();
}

} // namespace Storekeeper::Tools
