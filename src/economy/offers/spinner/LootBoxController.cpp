/*
 * Checks a loot box's keys against the trade inventory and takes them away, looking the box up
 * afresh in each call.
 */
#include "economy/offers/spinner/LootBoxController.h"

#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/IInventory.h"

namespace Ui::Offers {

bool LootBoxController::CanBeOpened(const Ecs::Lootbox::LootBoxId& id) const {
    const Trade::LootBoxEntry* entry = _lootBoxes.Get(id);
    if (entry == nullptr) return false;
    for (const Trade::LootBoxConsumableItem& key : entry->ConsumableItems) {
        // Each row is compared by itself: with 2 needed and 1 held, the box stays shut.
        if (_inventory.Count(key.Item) < key.Quantity) return false;
    }
    return true;
}

void LootBoxController::RemoveKeys(const Ecs::Lootbox::LootBoxId& id) {
    const Trade::LootBoxEntry* entry = _lootBoxes.Get(id);
    if (entry == nullptr) return;
    // Doesn't check the counts again, so callers ask CanBeOpened first.
    for (const Trade::LootBoxConsumableItem& key : entry->ConsumableItems) _inventory.Remove(key.Item, key.Quantity);
}

} // namespace Ui::Offers
