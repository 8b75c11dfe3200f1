/*
 * Puts a crate into a slot the caller has chosen, either the first in table order that the
 * inventory holds or one named by its id, both through the same Fill.
 */
#include "economy/lootbox/LootboxFiller.h"

#include "economy/lootbox/LootboxContextExtensions.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/logging/D.h"

namespace Ecs::Lootbox {

void LootboxFiller::FillLootbox(LootboxEntity& slot) {
    for (const Trade::LootCrateEntry& row : _crates.Entries()) {
        // The crate's id text serves as its item id in the inventory.
        const Zelk::Storekeeper::ItemId crate(row.Id.Value());
        if (!_inventory.Has(crate)) continue;
        LootboxContextExtensions::Fill(slot, row);
        _inventory.Remove(crate, 1);
        // One call uses up one crate at most.
        return;
    }
}

void LootboxFiller::CreateLootbox(const LootCrateId& id, LootboxEntity& slot) {
    const Trade::LootCrateEntry* row = _crates.Get(id);
    if (row == nullptr) {
        D::Error("[LootboxFiller]", "No crate row [" + id.Value() + "]");
        return;
    }
    LootboxContextExtensions::Fill(slot, *row);
}

} // namespace Ecs::Lootbox
