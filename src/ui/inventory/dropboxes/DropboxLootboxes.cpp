/*
 * Reads the loot boxes a drop box names, either one at a time or flattened into reward rows. The
 * row builders pass over an id the table lacks, while Get throws for it, so the caller chooses
 * between a shorter row and a failure. Nothing is kept between calls: each row is a fresh copy.
 */
#include "ui/inventory/dropboxes/DropboxLootboxes.h"

#include "economy/store/assets/LootBoxDatabase.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"

namespace Ui::Dropboxes {

namespace {

void AppendItems(std::vector<Trade::LootBoxItem>& row, const Trade::ILootBoxDatabase& lootBoxes,
                 const Ecs::Lootbox::LootBoxId& id) {
    // A missing loot box leaves no gap: with boxes of 2 items, missing and 3 items, the last box's
    // items take indexes 2 to 4.
    if (const Trade::LootBoxEntry* lootBox = lootBoxes.Get(id))
        row.insert(row.end(), lootBox->Items.begin(), lootBox->Items.end());
}

} // namespace

Zelk::Storekeeper::EGrade DropboxLootboxes::GetGrade(const Trade::LootBoxEntry& lootBox,
                                                     const Zelk::Storekeeper::IItemsDatabase& items) {
    // Must stay ahead of the read below, since front() of an empty vector is undefined.
    if (lootBox.Items.empty())
        throw Platform::Exception("The loot box '" + lootBox.Id.Value() + "' has no items, so it has no grade",
                                  "Give every loot box a drop box names at least one item.");
    // Later items don't count, even when their grades differ from the first one's.
    return items.Get(Zelk::Storekeeper::ItemId(lootBox.Items.front().Item.Value())).Grade;
}

const Trade::LootBoxEntry& DropboxLootboxes::Get(const Trade::ILootBoxDatabase& lootBoxes,
                                                 const Ecs::Lootbox::LootBoxId& id, const DropboxId& dropbox) {
    const Trade::LootBoxEntry* lootBox = lootBoxes.Get(id);
    if (lootBox == nullptr)
        throw Platform::Exception("The drop box '" + dropbox.ToString() + "' names the loot box '" + id.Value() +
                                  "', which the loot box table lacks");
    // Refers to the table's own entry, so don't keep it longer than that entry lives.
    return *lootBox;
}

std::vector<Trade::LootBoxItem> DropboxLootboxes::GetGuaranteedRow(const DropboxEntry& entry,
                                                                   const Trade::ILootBoxDatabase& lootBoxes) {
    std::vector<Trade::LootBoxItem> row;
    for (const Ecs::Lootbox::LootBoxId& id : entry.GuaranteedLootboxes) AppendItems(row, lootBoxes, id);
    return row;
}

std::vector<Trade::LootBoxItem> DropboxLootboxes::GetPossibleRow(const DropboxEntry& entry,
                                                                 const Trade::ILootBoxDatabase& lootBoxes) {
    std::vector<Trade::LootBoxItem> row;
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes) AppendItems(row, lootBoxes, spin.LootboxId);
    return row;
}

} // namespace Ui::Dropboxes
