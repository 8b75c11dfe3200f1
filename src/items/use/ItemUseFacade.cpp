/*
 * Answers what can be done with an item entity and carries the chosen action out. Most calls go to
 * a specialist: destruction, equipping, dismantling, the split handler or the use providers. What
 * is decided here comes from the entity's own components, which are tested for presence before
 * they are read.
 */
#include "items/use/ItemUseFacade.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/storekeeper/EContainerType.h"
#include "items/use/BlueprintsWindow.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/databases/BlueprintDatabase.h"

namespace Ecs::Storekeeper {

bool ItemUseFacade::IsUsable(const ItemsEntity& item) {
    if (!item.isEnabled() || !item.isUsable()) return false;
    // The blocked list is keyed by item id, so an item without one can't be blocked.
    return !item.hasItemId() || !ItemsContextExtension::HasInBlockedUseItems(_items, item.itemId().Id);
}

bool ItemUseFacade::IsSplitable(const ItemsEntity& item) {
    // A split moves half the stack rounded down, so 2 is the smallest quantity that gives
    // anything: 2 / 2 = 1, but 1 / 2 = 0.
    return item.isEnabled() && item.hasQuantity() && item.quantity().Value > 1;
}

bool ItemUseFacade::IsDestructible(const ItemsEntity& item) { return _destruction.IsDestructible(item); }

void ItemUseFacade::OnUse(ItemsEntity& item) {
    if (!item.isEnabled() || !item.isUsable()) return;
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Error("[ItemUseFacade]", "No player to use " + item.ToString());
        return;
    }
    // Copied before the providers run, so they all get the same character whatever a use does to
    // the player entity.
    const InstanceId character = player->id().Value;
    // Does not stop at the first match: each provider that accepts the item acts on it. Each is
    // asked just before its turn, so it sees what earlier ones did.
    for (IItemUseProvider* provider : _useProviders) {
        if (provider->IsUsable(item)) provider->OnUse(character, item);
    }
}

bool ItemUseFacade::HasRecipe(const ItemsEntity& item) {
    return item.hasItemId() && _blueprints.Find(item.itemId().Id) != nullptr;
}

void ItemUseFacade::OpenRecipe(const ItemsEntity& item) {
    // The same look-up as HasRecipe, repeated because the blueprint itself is needed. A null
    // result is logged and no window opens.
    const Blueprints::BlueprintRef blueprint = item.hasItemId() ? _blueprints.Find(item.itemId().Id) : nullptr;
    if (blueprint == nullptr) {
        D::Error("[ItemUseFacade]", "No blueprint makes " + item.ToString() + ": no recipe to open");
        return;
    }
    // The blueprint's id goes along as the window's argument, so that it opens on that recipe.
    _windowOpener.OpenWindow<Ui::Blueprints::BlueprintsWindow>(blueprint->Id,
                                                               Tarvesk::Windows::EOpenWindowType::Default);
}

void ItemUseFacade::Split(ItemsEntity& item) {
    // An item outside any cell has nothing to split, and the call quietly does nothing.
    if (!item.hasCellId()) return;
    _splitHandler.Process(item.cellId().Id);
}

void ItemUseFacade::Destroy(ItemsEntity& item) { _destruction.Destroy(item); }

bool ItemUseFacade::IsEquippable(const ItemsEntity& item) { return _itemEquip.IsEquippable(item); }

void ItemUseFacade::Equip(ItemsEntity& item) { _itemEquip.Equip(item); }

bool ItemUseFacade::CanUnequip() { return _itemEquip.CanUnequip(); }

void ItemUseFacade::Unequip(ItemsEntity& item) { _itemEquip.Unequip(item); }

// Only pockets and backpack count as inventory. An item without a container type is in neither.
bool ItemUseFacade::IsInInventory(const ItemsEntity& item) {
    if (!item.hasContainerType()) return false;
    const EContainerType type = item.containerType().Value;
    return type == EContainerType::Pockets || type == EContainerType::Backpack;
}

bool ItemUseFacade::IsDismantable(const ItemsEntity& item) {
    return item.isBroken() && _itemDismantle.IsDismantable(item) && IsInInventory(item);
}

// The counterpart of IsDismantable: for a broken item in the inventory, the dismantler's answer
// decides which of the two holds. Both are false for an item that is whole or lies elsewhere.
bool ItemUseFacade::NonSeparable(const ItemsEntity& item) {
    return item.isBroken() && !_itemDismantle.IsDismantable(item) && IsInInventory(item);
}

bool ItemUseFacade::IsRepairable(const ItemsEntity& item) { return _itemDismantle.IsRepairable(item); }

// Having an owner component is the whole test; who the owner is doesn't matter here.
bool ItemUseFacade::IsEquipped(const ItemsEntity& item) { return item.hasOwner(); }

std::pair<bool, bool> ItemUseFacade::IsPetItemAndPetOnSameLocation(const ItemsEntity& item) {
    return _itemEquip.IsPetItemAndPetOnSameLocation(item);
}

void ItemUseFacade::Dismantle(ItemsEntity& item) { _itemDismantle.Dismantle(item); }

} // namespace Ecs::Storekeeper
