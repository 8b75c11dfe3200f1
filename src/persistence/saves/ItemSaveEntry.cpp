#include "persistence/saves/keys/ItemSaveEntry.h"

#include "ecs/Items/ItemsEntity.h"

namespace Saves {

ItemSaveEntry ItemSaveEntry::Create(std::int32_t cell, Ecs::Storekeeper::EContainerType container,
                                    const ItemsEntity& item) {
    ItemSaveEntry entry;
    entry.Container = container;
    entry.Cell = cell;
    entry.Id = item.itemId().Id;
    entry.Quantity = item.quantity().Value;
    entry.Durability = item.hasDurability() ? item.durability().Value : -1.0f;
    if (item.hasAdditionalDurability()) {
        entry.AdditionalDurability = item.additionalDurability().Value;
        entry.AdditionalDurabilityMax = item.additionalDurability().Max;
    } else {
        entry.AdditionalDurability = 0.0f;
        entry.AdditionalDurabilityMax = 0.0f;
    }
    entry.Advertises = 0;
    entry.BackpackSize = item.hasBackpackSize() ? item.backpackSize().Value : -1;
    entry.IsAutoEquipProcessed = item.isAutoEquipProcessed();
    entry.IsBroken = item.isBroken();
    entry.IsRepairable = item.isRepairable();
    entry.Magazine = item.hasWeaponMagazine() ? item.weaponMagazine().Value : 0;
    if (item.hasAdditionalWeaponMagazine()) {
        entry.AdditionalMagazine = item.additionalWeaponMagazine().Value;
        entry.AdditionalMagazineMax = item.additionalWeaponMagazine().Max;
    }
    // The item's own lists, so later changes to them show in the entry until it is written.
    if (item.hasCellSettings() && item.cellSettings().List) entry.CellSettings = item.cellSettings().List;
    if (item.hasBrokenCells() && item.brokenCells().List) entry.BrokenCells = item.brokenCells().List;
    return entry;
}

} // namespace Saves
