/*
 * Rebuilds a bag's slots buff when its size changes. The filter lets through owned bags and pet
 * bags, then the reaction queues removal of the bag's buffs, swaps the slots buff in the bag's
 * list and queues the buffs to be added for the same owner.
 */
#include "ui/inventory/window/BackpackSlotsBonus.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/clothes/BuffQueue.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"

#include <algorithm>
#include <memory>

namespace Ui::Organizers {

using Ecs::Shared::ECloth;
using Ecs::Umpire::EModification;

// Only BackpackSize is collected, so gaining an owner does not by itself start a rebuild.
EnlargeBackpackWhenAdvertiseIsWatchedSystem::EnlargeBackpackWhenAdvertiseIsWatchedSystem(
    const EnlargeBackpackWhenAdvertiseIsWatchedSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::BackpackSize())), Keeps(needs) {}

bool EnlargeBackpackWhenAdvertiseIsWatchedSystem::Filter(ItemsEntity* entity) {
    // React reads the owner and the size without checking again, so both must be present here.
    if (!entity->hasBackpackSize() || !entity->hasOwner() || !entity->hasCloth() || !entity->cloth().Item) return false;
    const ECloth kind = entity->cloth().Item->TypeId;
    return kind == ECloth::Bag || kind == ECloth::PetBag;
}

void EnlargeBackpackWhenAdvertiseIsWatchedSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        const InstanceId owner = item->owner().Id;
        // Queued while the list still holds the old slots buff; after the swap the old bonus could
        // no longer be found there to take off.
        Ecs::Storekeeper::QueueItemBuffs(_umpire, *item, owner, EModification::Remove, InstanceId::None(),
                                         "[EnlargeBackpackWhenAdvertiseIsWatchedSystem]");
        // An existing list is shared with the entity and edited in place; a bag without one gets a
        // new list.
        auto buffs = item->hasBuffs() && item->buffs().List
                         ? item->buffs().List
                         : std::make_shared<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>();
        const auto slots = std::find_if(buffs->begin(), buffs->end(),
                                        [](const auto& buff) { return buff && buff->Name() == SlotsBuff; });
        // Dropping the old buff keeps bonuses from piling up: going from 10 to 15 slots leaves one
        // buff of 15, not both.
        if (slots != buffs->end()) buffs->erase(slots);
        ::Storekeeper::Clothes::ClothParameter parameter;
        parameter.Type = ::Storekeeper::Clothes::EClothParameter::InventorySlots;
        parameter.Amount = static_cast<float>(item->backpackSize().Value);
        parameter.Percent = 0.0f;
        // If the provider gives no buff, the bag keeps its other buffs and has no slots bonus.
        if (auto buff = _buffs.Get(parameter)) buffs->push_back(std::move(buff));
        item->ReplaceBuffs(buffs);
        Ecs::Storekeeper::QueueItemBuffs(_umpire, *item, owner, EModification::Add, owner,
                                         "[EnlargeBackpackWhenAdvertiseIsWatchedSystem]");
    }
}

} // namespace Ui::Organizers
